// SPDX-License-Identifier: MIT
#include "heldkeys.h"
#include "program.h"
#include "programicon.h"
#include "translation.h"

#include <QApplication>

// Runs the plotter on one window and returns its status as the exit code, once awaitHeldKeys has
// returned. The QApplication comes first because Qt needs it before any widget is made.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("polyplot"));
    windowing::useDesktopLanguage(QStringLiteral("polyplot"));
    QApplication::setWindowIcon(windowing::programIcon(QStringLiteral("polyplot")));
    screen::Screen screen;
    screen.setWindowTitle(QCoreApplication::translate("main", "多項式のグラフ"));
    screen.showFitted();
    const int status = polyplot::Program(screen).run();
    windowing::awaitHeldKeys();
    return status;
}
