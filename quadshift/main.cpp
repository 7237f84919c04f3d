// SPDX-License-Identifier: MIT
#include "application.h"
#include "heldkeys.h"
#include "programicon.h"
#include "startahead.h"
#include "windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    windowing::StartAhead ahead; // fetched while the application starts
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("quadshift"));
    QApplication::setWindowIcon(windowing::programIcon(QStringLiteral("quadshift")));
    ahead.finish();
    forms::Application application;
    quadshift::Windows windows(application);
    const int status = app.exec();
    windowing::awaitHeldKeys();
    return status;
}
