// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <vector>

class QTabBar;

namespace lotto {

// A tab container whose pages share the container's own coordinates: a
// control placed at (x, y) on a page sits at (x, y) from the container's
// top-left corner, tab strip included. Only the current page is shown, so
// the controls of the others are out of sight and out of the tab order.
// Ctrl+Tab and Ctrl+Shift+Tab (and Ctrl+PageDown/PageUp) switch pages from
// any control in the container.
class TabContainer : public QWidget {
    Q_OBJECT

public:
    TabContainer(int stripHeight, QWidget* parent);

    // Takes the page, makes it as wide and high as the container and adds its
    // tab at the end.
    void AddPage(QWidget* page, const QString& caption);

    int CurrentIndex() const;
    void SetCurrentIndex(int index);
    QWidget* Page(int index) const;
    int PageCount() const;
    QTabBar* Strip() const { return strip_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UseButtonFace();
    void CreatePageKeys();
    void StepPage(int step);
    void ShowCurrentPage();

    int stripHeight_;
    QTabBar* strip_;
    std::vector<QWidget*> pages_;
};

}  // namespace lotto
