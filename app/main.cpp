#include "Program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    lotto::SetApplicationIdentity();
    lotto::Program program;
    return QApplication::exec();
}
