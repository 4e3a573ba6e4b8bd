// SPDX-License-Identifier: MIT
#include "frmAbout.h"

#include "DialogAccessibility.h"
#include "FixedWindow.h"
#include "FormControls.h"
#include "FormFonts.h"
#include "Twips.h"
#include "WindowIcons.h"

#include <QLabel>

namespace lotto {

frmAbout::frmAbout(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    MakeFixedWindow(*this, tr("About Lotto Ballix"), 4680, 4185);
    AnnounceAsDialog(*this);
    setWindowIcon(HelpIcon());
    setFont(FormFont(kVerdanaFace, 9.75));
    // A fixed white background, so a fixed dark text on it.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);

    CreateControls();
    NameControls();
}

void frmAbout::CreateControls()
{
    // Created in tab order, which is also the focus chain's order.
    const QFont heading = FormFont(kVerdanaFace, 9.75, {.underline = true});
    Label1 = AddLabel(QStringLiteral("Label1"), tr("Description"), 120, 240, 1215, 255);
    Label1->setFont(heading);
    Label2 = AddLabel(QStringLiteral("Label2"), tr("Credits"), 120, 2280, 1215, 255);
    Label2->setFont(heading);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(QPixmap(QStringLiteral(":/lotto/face.png")));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The system's window colour behind the picture; Qt pairs it with the
    // window-text colour in front.
    Picture1->setBackgroundRole(QPalette::Base);
    Picture1->setAutoFillBackground(true);
    // A picture box is a tab stop, though it shows no focus.
    Picture1->setFocusPolicy(Qt::StrongFocus);
    PlaceByTwips(*Picture1, 120, 3000, 855, 1095);

    Label3 = AddLabel(QStringLiteral("Label3"),
                      tr("This is a simple lotto number generator. Click on the "
                         "\"Generate\" button and the program creates a 100 sets of "
                         "lotto numbers which you can then save and play yourself or "
                         "match the up with the winning lotto numbers. "),
                      120, 600, 4095, 1575);
    Label4 = AddLabel(QStringLiteral("Label4"), tr("Programmed by the Ballix team"), 120, 2640,
                      3375, 495);

    // The picture box covers the foot of the credit label, below its one line.
    Picture1->raise();
}

void frmAbout::NameControls()
{
    // A screen reader speaks the labels' captions; each heading names the
    // text below it, and the picture, the window's one tab stop, says what it shows.
    Label1->setBuddy(Label3);
    Label2->setBuddy(Label4);
    Picture1->setAccessibleName(tr("Drawing of a face"));
}

QLabel* frmAbout::AddLabel(const QString& name, const QString& caption, int left, int top,
                           int width, int height)
{
    QLabel* label =
        CreateLabel(this, name, caption, Qt::AlignLeft | Qt::AlignTop, left, top, width, height);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    return label;
}

}  // namespace lotto
