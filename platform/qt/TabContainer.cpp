// SPDX-License-Identifier: MIT
#include "TabContainer.h"

#include <QApplication>
#include <QEvent>
#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include <utility>

namespace lotto {
namespace {

// Every tab as high as the strip, whatever the style would pick.
class FixedHeightTabBar final : public QTabBar {
public:
    FixedHeightTabBar(int height, QWidget* parent) : QTabBar(parent), height_(height) {}

protected:
    QSize tabSizeHint(int index) const override
    {
        return {QTabBar::tabSizeHint(index).width(), height_};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

private:
    int height_;
};

}  // namespace

TabContainer::TabContainer(int stripHeight, QWidget* parent)
    : QWidget(parent), stripHeight_(stripHeight), strip_(new FixedHeightTabBar(stripHeight, this))
{
    strip_->setDrawBase(false);
    strip_->setExpanding(false);
    strip_->setUsesScrollButtons(false);
    strip_->setFocusPolicy(Qt::TabFocus);
    UseButtonFace();
    qApp->installEventFilter(this);
    connect(strip_, &QTabBar::currentChanged, this, &TabContainer::ShowCurrentPage);
    CreatePageKeys();
}

void TabContainer::AddPage(QWidget* page, const QString& caption)
{
    page->setParent(this);
    page->setGeometry(rect());
    // A screen reader names the page a control stands on by its caption.
    page->setAccessibleName(caption);
    pages_.push_back(page);
    // The strip stays above the pages, which reach up under it.
    strip_->raise();
    strip_->addTab(caption);
    ShowCurrentPage();
}

int TabContainer::CurrentIndex() const
{
    return strip_->currentIndex();
}

void TabContainer::SetCurrentIndex(int index)
{
    strip_->setCurrentIndex(index);
}

QWidget* TabContainer::Page(int index) const
{
    return pages_.at(static_cast<std::size_t>(index));
}

int TabContainer::PageCount() const
{
    return static_cast<int>(pages_.size());
}

void TabContainer::ShowCurrentPage()
{
    const int current = strip_->currentIndex();
    // Show the new page before hiding the old one, so the focus of a hidden
    // control moves on to a control that can take it.
    for (int i = 0; i < PageCount(); ++i) {
        if (i == current)
            pages_[static_cast<std::size_t>(i)]->show();
    }
    for (int i = 0; i < PageCount(); ++i) {
        if (i != current)
            pages_[static_cast<std::size_t>(i)]->hide();
    }
}

void TabContainer::CreatePageKeys()
{
    // Shortcuts rather than key presses, so that a control on a page that
    // has a use of its own for a key (the list pages down on Ctrl+PageDown)
    // does not keep it from the container.
    const std::pair<QKeyCombination, int> keys[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { StepPage(step); });
    }
}

void TabContainer::StepPage(int step)
{
    if (PageCount() > 0)
        SetCurrentIndex((CurrentIndex() + step + PageCount()) % PageCount());
}

void TabContainer::UseButtonFace()
{
    // Pages and tabs are button-face surfaces in the desktop's colours,
    // whatever the window around them fixes: the face colour is their window
    // colour, with the text colour that goes with it. Every role is set
    // here, so none is taken over from the window.
    QPalette face = QApplication::palette(this);
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = static_cast<QPalette::ColorGroup>(g);
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = static_cast<QPalette::ColorRole>(r);
            face.setColor(group, role, face.color(group, role));
        }
        face.setColor(group, QPalette::Window, face.color(group, QPalette::Button));
        face.setColor(group, QPalette::WindowText, face.color(group, QPalette::ButtonText));
    }
    setPalette(face);
}

bool TabContainer::eventFilter(QObject* watched, QEvent* event)
{
    // The application hears of a new desktop palette; a widget whose colours
    // are all set hears nothing by itself.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        UseButtonFace();
    return QWidget::eventFilter(watched, event);
}

void TabContainer::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, stripHeight_ - 1, 0, 0);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = strip_->sizeHint();
    frame.tabBarRect = strip_->geometry();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
    // The style may shade the page; within its frame the page is the face
    // colour itself, the colour the selected tab is drawn in.
    const int inset = frame.lineWidth;
    painter.fillRect(frame.rect.adjusted(inset, inset, -inset, -inset), palette().button());
}

void TabContainer::resizeEvent(QResizeEvent*)
{
    strip_->setGeometry(0, 0, width(), stripHeight_);
    for (QWidget* page : pages_)
        page->setGeometry(rect());
}

}  // namespace lotto
