// SPDX-License-Identifier: MIT
#pragma once

#include "Number.h"
#include "PrintService.h"

#include <QSizeF>
#include <QStringList>

#include <vector>

namespace lotto {

// The pages that print the sets on paper with the given printable size, in
// points: the heading (the title, then notes) and the rows as the engine lays
// them out, each kind of text in its look; the bonus bold and red as in the
// window, and marked. Empty when the paper cannot hold a single row.
std::vector<PrintPage> SetsPrintout(const SetTable& sets, const QStringList& heading,
                                    QSizeF printable);

}  // namespace lotto
