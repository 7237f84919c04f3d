// SPDX-License-Identifier: MIT
#include "application.h"
#include "heldkeys.h"
#include "programicon.h"
#include "translation.h"
#include "windows.h"

#include <QApplication>

// Makes QApplication first, as widgets need it, sets the language before the windows' constructors
// look up their texts with tr, then runs the event loop and returns its status.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("quadshift"));
    windowing::useDesktopLanguage(QStringLiteral("quadshift"));
    QApplication::setWindowIcon(windowing::programIcon(QStringLiteral("quadshift")));
    forms::Application application;
    quadshift::Windows windows(application);
    const int status = app.exec();
    windowing::awaitHeldKeys();
    return status;
}
