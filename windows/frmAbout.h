// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;

namespace lotto {

// What the program is, who wrote it, and a small drawing of a face. The
// window only shows; it handles no events and has no buttons, and the user
// closes it with its close button.
class frmAbout : public QWidget {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

private:
    void CreateControls();
    void NameControls();
    QLabel* AddLabel(const QString& name, const QString& caption, int left, int top, int width,
                     int height);

    // The headings "Description" and "Credits", each the buddy of the text
    // below it: the description and the credits.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
};

}  // namespace lotto
