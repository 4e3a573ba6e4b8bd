// SPDX-License-Identifier: MIT
#include "NoDisplayReport.h"
#include "Program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    lotto::NoDisplayReport noDisplay;
    QApplication application(argc, argv);
    noDisplay.Release();
    lotto::SetApplicationIdentity();
    lotto::Program program;
    return QApplication::exec();
}
