#include "frmHelp.h"

#include "FixedWindow.h"
#include "WindowIcons.h"

namespace lotto {

frmHelp::frmHelp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmHelp"));
    MakeFixedWindow(*this, QStringLiteral("Help"), 4680, 3030);
    setWindowIcon(HelpIcon());
}

}  // namespace lotto
