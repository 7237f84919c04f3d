// SPDX-License-Identifier: MIT
#include "application.h"
#include "balldrop_form1.h"
#include "heldkeys.h"
#include "programicon.h"
#include "translation.h"

#include <QApplication>

// Starts Qt, opens the falling-ball window and returns the event loop's status, waiting on
// windowing::awaitHeldKeys() before the window object is destroyed.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("balldrop"));
    // Must come before Form1, whose constructor translates its captions as it runs.
    windowing::useDesktopLanguage(QStringLiteral("balldrop"));
    QApplication::setWindowIcon(windowing::programIcon(QStringLiteral("balldrop")));
    forms::Application application;
    balldrop::Form1 form1(application);
    form1.ShowWindow();
    const int status = app.exec();
    windowing::awaitHeldKeys();
    return status;
}
