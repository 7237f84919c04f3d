#include "program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    screen::Screen screen;
    screen.setWindowTitle(QStringLiteral("polyplot"));
    screen.show();
    return polyplot::Program(screen).run();
}
