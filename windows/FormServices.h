// SPDX-License-Identifier: MIT
#pragma once

#include "CommonDialog.h"
#include "MessageBoxService.h"
#include "PrintService.h"
#include "ProgramEnd.h"
#include "RandomSource.h"

class QSettings;

namespace lotto {

// What the main window needs from outside itself. The program passes the
// real services; window tests pass scripted ones.
struct FormServices {
    RandomSource& random;
    MessageBoxService& messages;
    ProgramEnd& programEnd;
    CommonDialog& cmDiag;
    PrintService& printer;
    // Where choices stay between runs.
    QSettings& settings;
};

}  // namespace lotto
