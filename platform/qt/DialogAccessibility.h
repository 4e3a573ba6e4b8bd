// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace lotto {

// Offers every window of this window's class to screen readers as a dialog,
// which they announce with its caption; a plain top-level widget reaches them
// as a pane. Installs one accessibility factory for the whole program the
// first time it is called.
void AnnounceAsDialog(const QWidget& window);

}  // namespace lotto
