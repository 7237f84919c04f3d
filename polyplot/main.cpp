// SPDX-License-Identifier: MIT
#include "program.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("polyplot"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/polyplot.svg")));
    screen::Screen screen;
    screen.setWindowTitle(QStringLiteral("多項式のグラフ"));
    screen.showFitted();
    return polyplot::Program(screen).run();
}
