// SPDX-License-Identifier: MIT
// The tests of what only Qt's Windows platform does: started with
// "-platform windows", under Wine on a display of its own.
#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lotto Ballix"));
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
        std::fprintf(stderr, "these tests need Qt's Windows platform (-platform windows), not %s\n",
                     qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
