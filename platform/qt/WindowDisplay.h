#pragma once

class QWidget;

namespace lotto {

// Shows another window modally over the main window. Behind an interface so
// window tests can choose how windows are shown.
class WindowDisplay {
public:
    virtual ~WindowDisplay() = default;

    // Shows the window with the owner as its owner and returns when the
    // window has closed. Meanwhile the owner, and every other window of the
    // program, takes no input.
    virtual void ShowModal(QWidget& window, QWidget& owner) = 0;
};

class QtWindowDisplay final : public WindowDisplay {
public:
    void ShowModal(QWidget& window, QWidget& owner) override;
};

}  // namespace lotto
