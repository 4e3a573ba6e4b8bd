// SPDX-License-Identifier: MIT
#include "ProgramEnd.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace lotto {
namespace {

TEST(QtProgramEnd, ClosesEveryWindowAndLeavesTheEventLoop)
{
    QWidget main;
    QWidget other;
    main.show();
    other.show();
    QtProgramEnd end;
    QTimer::singleShot(0, &main, [&end] { end.End(); });
    QTimer guard;  // a broken End() must fail the test, not hang it
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &main, [] { QCoreApplication::exit(99); });
    guard.start(10000);

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(other.isVisible());
}

}  // namespace
}  // namespace lotto
