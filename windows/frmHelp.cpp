// SPDX-License-Identifier: MIT
#include "frmHelp.h"

#include "DialogAccessibility.h"
#include "FixedWindow.h"
#include "WindowIcons.h"

namespace lotto {

frmHelp::frmHelp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmHelp"));
    MakeFixedWindow(*this, tr("Help"), 4680, 3030);
    AnnounceAsDialog(*this);
    setWindowIcon(HelpIcon());
}

}  // namespace lotto
