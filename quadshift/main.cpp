#include "quadshift_program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    quadshift::Program program;
    return app.exec();
}
