// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace lotto {

// An empty window captioned "Help": no controls and no text. It handles no
// events; the user closes it with its close button.
class frmHelp : public QWidget {
    Q_OBJECT

public:
    explicit frmHelp(QWidget* parent = nullptr);
};

}  // namespace lotto
