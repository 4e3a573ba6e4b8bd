// SPDX-License-Identifier: MIT
#include "GeneratePage.h"

#include "Conversions.h"
#include "FormColours.h"
#include "FormControls.h"
#include "FormFonts.h"
#include "ListLineFit.h"
#include "NumberBox.h"
#include "ReadOnlyAccessibility.h"
#include "SetLine.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lotto {

// Builds a page with a list of lines, a row of read-only boxes and a button, and leaves decisions
// to its owner. The controls are created first and named for screen readers second, since naming
// uses the pointers that creation fills in. Text comes in through the Add, Show and Clear methods;
// a changed selection or a click goes out as a signal. The page never fills its boxes from the
// list itself: it reports a position and waits for a set.
GeneratePage::GeneratePage(QWidget* parent) : QWidget(parent)
{
    CreateControls();
    NameControls();
}

void GeneratePage::CreateControls()
{
    Label2 = CreateBonusLabel(this, QStringLiteral("Label2"));

    for (std::size_t i = 0; i < textNums.size(); ++i) {
        // The page's font for now; the box's own comes after the first paint,
        // or with its first number if that is sooner.
        QLineEdit* box =
            CreateNumberBox(this, QStringLiteral("textNums(%1)").arg(i),
                            840 + kNumberBoxStepTwips * static_cast<int>(i), 1020, font());
        box->setReadOnly(true);
        // They only show a set: spoken as read-only, not as boxes to type in.
        ReportReadOnlyState(*box);
        connect(box, &QLineEdit::textChanged, this, &GeneratePage::SetBoxFonts);
        textNums[i] = box;
    }
    ShowOnWhite(*textNums.back(), kBonusNumberRed);

    lstNums = new QListWidget(this);
    lstNums->setObjectName(QStringLiteral("lstNums"));
    lstNums->setFont(FormFont(kVerdanaFace, 9.75, {.bold = true}));
    lstNums->setSelectionMode(QAbstractItemView::SingleSelection);
    lstNums->setSortingEnabled(false);
    lstNums->setUniformItemSizes(true);
    // Like a classic list box: lines wider than the list are cut at its edge.
    lstNums->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstNums->setTextElideMode(Qt::ElideNone);
    PlaceByTwips(*lstNums, 840, 1680, 3615, 6060);
    connect(lstNums, &QListWidget::itemSelectionChanged, this,
            [this] { emit lineSelected(ListIndex()); });

    cmdGen =
        CreateCommandButton(this, QStringLiteral("cmdGen"), tr("Generate!"), 2040, 7920, 1335, 495);
    connect(cmdGen, &QPushButton::clicked, this, &GeneratePage::generateClicked);
}

void GeneratePage::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (firstPaintDone_)
        return;
    firstPaintDone_ = true;
    // Each face and size loads a font through fontconfig, which the first
    // paint of an empty list and empty boxes does without. Right after it,
    // before anyone can click, the list and the boxes get ready for their text.
    QMetaObject::invokeMethod(
        this,
        [this] {
            FitLines();
            SetBoxFonts();
        },
        Qt::QueuedConnection);
}

void GeneratePage::FitLines()
{
    if (linesFitted_)
        return;
    linesFitted_ = true;
    // Every number takes two digits of the same width: a line of 8s is as
    // wide as any other.
    FitLinesBesideScrollBar(*lstNums, QString::fromStdString(SetLine(Set{88, 88, 88, 88, 88, 88})));
}

void GeneratePage::SetBoxFonts()
{
    // All together, so that they stay alike.
    if (boxFontsSet_)
        return;
    boxFontsSet_ = true;
    const QFont boxFont = FormFont(kVerdanaFace, 12, {.bold = true});
    for (QLineEdit* box : textNums)
        box->setFont(boxFont);
}

void GeneratePage::NameControls()
{
    // What a screen reader speaks for each control; the buttons and the label
    // speak their own captions.
    for (std::size_t i = 0; i + 1 < textNums.size(); ++i)
        textNums[i]->setAccessibleName(tr("Number %1").arg(i + 1));
    textNums.back()->setAccessibleName(tr("Bonus number"));
    Label2->setBuddy(textNums.back());
    lstNums->setAccessibleName(tr("Generated sets"));
    lstNums->setAccessibleDescription(tr("Select a set to show its numbers"));
    cmdGen->setAccessibleDescription(tr("Draws %1 sets of six numbers").arg(kSetCount));
}

void GeneratePage::AddLines(const std::vector<std::string>& lines)
{
    // Where the lines come before the window's first paint, as when a file
    // is opened at start.
    FitLines();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        texts.append(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
    lstNums->addItems(texts);
}

void GeneratePage::ClearLines()
{
    // If a line is selected, clearing drops the selection too, so lineSelected(-1) can be emitted
    // during this call.
    lstNums->clear();
}

std::vector<std::string> GeneratePage::Lines() const
{
    const int count = lstNums->count();
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        lines.push_back(lstNums->item(i)->text().toStdString());
    return lines;
}

// Box i takes the set's element i, so the bonus has to be the set's last element to land in the
// red box.
void GeneratePage::ShowSet(const Set& set)
{
    for (std::size_t i = 0; i < textNums.size(); ++i)
        textNums[i]->setText(QString::fromStdString(DecimalText(set[i])));
}

void GeneratePage::ClearNumbers()
{
    for (QLineEdit* box : textNums)
        box->clear();
}

void GeneratePage::EnableGenerate(bool enabled)
{
    cmdGen->setEnabled(enabled);
    // Disabled, the button says what brings it back.
    cmdGen->setToolTip(enabled ? QString() : tr("File > New Lotto Sets starts a new run"));
}

QList<QWidget*> GeneratePage::TabOrder() const
{
    QList<QWidget*> order{lstNums};
    for (auto box = textNums.rbegin(); box != textNums.rend(); ++box)
        order.append(*box);
    order.append(cmdGen);
    return order;
}

int GeneratePage::ListIndex() const
{
    const QList<QListWidgetItem*> selected = lstNums->selectedItems();
    // Asks for the selection, not the current row, since a list can have a current row with
    // nothing selected. In single selection mode the first item is the only one.
    return selected.isEmpty() ? -1 : lstNums->row(selected.front());
}

}  // namespace lotto
