#include "MatchPage.h"

#include "FormFonts.h"
#include "NumberBox.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lotto {

MatchPage::MatchPage(QWidget* parent) : QWidget(parent)
{
    CreateControls();
}

void MatchPage::CreateControls()
{
    const QString sansSerif = QStringLiteral("MS Sans Serif");

    Label1 = new QLabel(QStringLiteral("Bonus"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(FormFont(sansSerif, 8.25));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setTextFormat(Qt::PlainText);
    PlaceByTwips(*Label1, 3720, 720, 735, 255);

    const QFont boxFont = FormFont(sansSerif, 12, {.bold = true});
    for (std::size_t i = 0; i < txtWinNums.size(); ++i) {
        QLineEdit* box = CreateNumberBox(this, QStringLiteral("txtWinNums(%1)").arg(i),
                                         240 + 600 * static_cast<int>(i), 960, boxFont);
        box->setMaxLength(2);
        // Boxes 1 to 5 open one after the other; the first and the bonus are open from the start.
        box->setReadOnly(i >= 1 && i <= 5);
        txtWinNums[i] = box;
    }

    cmdSearch = new QPushButton(QStringLiteral("Search"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setAutoDefault(false);
    cmdSearch->setFont(QApplication::font(cmdSearch));
    PlaceByTwips(*cmdSearch, 3240, 1680, 1095, 495);
    connect(cmdSearch, &QPushButton::clicked, this, &MatchPage::searchClicked);

    lblResults = new QLabel(QStringLiteral("Search Results"), this);
    lblResults->setObjectName(QStringLiteral("lblResults"));
    lblResults->setFont(FormFont(sansSerif, 12, {.bold = true, .underline = true}));
    lblResults->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblResults->setTextFormat(Qt::PlainText);
    PlaceByTwips(*lblResults, 120, 2160, 3735, 375);

    txtResults = new QPlainTextEdit(this);
    txtResults->setObjectName(QStringLiteral("txtResults"));
    txtResults->setFont(FormFont(sansSerif, 9.75));
    txtResults->setReadOnly(true);
    txtResults->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtResults->setTabChangesFocus(true);
    txtResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResults->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    PlaceByTwips(*txtResults, 120, 2520, 4935, 6135);
}

void MatchPage::ClearReport()
{
    txtResults->clear();
}

}  // namespace lotto
