#include "GeneratePage.h"

#include "Conversions.h"
#include "FormFonts.h"
#include "NumberBox.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lotto {

GeneratePage::GeneratePage(QWidget* parent) : QWidget(parent)
{
    CreateControls();
    NameControls();
}

void GeneratePage::CreateControls()
{
    Label2 = new QLabel(QStringLiteral("Bonus"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(FormFont(QStringLiteral("MS Sans Serif"), 8.25));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setTextFormat(Qt::PlainText);
    PlaceByTwips(*Label2, 3720, 720, 735, 255);

    const QFont boxFont = FormFont(QStringLiteral("Verdana"), 12, {.bold = true});
    for (std::size_t i = 0; i < textNums.size(); ++i) {
        QLineEdit* box = CreateNumberBox(this, QStringLiteral("textNums(%1)").arg(i),
                                         840 + 600 * static_cast<int>(i), 1020, boxFont);
        box->setReadOnly(true);
        textNums[i] = box;
    }
    QPalette bonus = textNums[5]->palette();
    bonus.setColor(QPalette::Text, QColor(255, 0, 0));
    bonus.setColor(QPalette::Base, Qt::white);
    textNums[5]->setPalette(bonus);

    lstNums = new QListWidget(this);
    lstNums->setObjectName(QStringLiteral("lstNums"));
    lstNums->setFont(FormFont(QStringLiteral("Verdana"), 9.75, {.bold = true}));
    lstNums->setSelectionMode(QAbstractItemView::SingleSelection);
    lstNums->setSortingEnabled(false);
    lstNums->setUniformItemSizes(true);
    // Like a classic list box: lines wider than the list are cut at its edge.
    lstNums->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstNums->setTextElideMode(Qt::ElideNone);
    PlaceByTwips(*lstNums, 840, 1680, 3615, 6060);
    connect(lstNums, &QListWidget::itemSelectionChanged, this,
            [this] { emit lineSelected(ListIndex()); });

    cmdGen = new QPushButton(QStringLiteral("Generate!"), this);
    cmdGen->setObjectName(QStringLiteral("cmdGen"));
    cmdGen->setAutoDefault(false);
    cmdGen->setFont(QApplication::font(cmdGen));
    PlaceByTwips(*cmdGen, 2040, 7920, 1335, 495);
    connect(cmdGen, &QPushButton::clicked, this, &GeneratePage::generateClicked);
}

void GeneratePage::NameControls()
{
    // What a screen reader speaks for each control; the buttons and the label
    // speak their own captions.
    for (std::size_t i = 0; i + 1 < textNums.size(); ++i)
        textNums[i]->setAccessibleName(QStringLiteral("Number %1").arg(i + 1));
    textNums.back()->setAccessibleName(QStringLiteral("Bonus number"));
    Label2->setBuddy(textNums.back());
    lstNums->setAccessibleName(QStringLiteral("Generated sets"));
    lstNums->setAccessibleDescription(QStringLiteral("Select a set to show its numbers"));
    cmdGen->setAccessibleDescription(QStringLiteral("Draws %1 sets of six numbers").arg(kSetCount));
}

void GeneratePage::AddLines(const std::vector<std::string>& lines)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        texts.append(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
    lstNums->addItems(texts);
}

void GeneratePage::ClearLines()
{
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

int GeneratePage::ListIndex() const
{
    const QList<QListWidgetItem*> selected = lstNums->selectedItems();
    return selected.isEmpty() ? -1 : lstNums->row(selected.front());
}

}  // namespace lotto
