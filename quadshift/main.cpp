// SPDX-License-Identifier: MIT
#include "application.h"
#include "fontconfiguration.h"
#include "programicon.h"
#include "windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    windowing::FontConfiguration fonts; // read while the application starts
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("quadshift"));
    QApplication::setWindowIcon(windowing::programIcon(QStringLiteral("quadshift")));
    fonts.wait();
    forms::Application application;
    quadshift::Windows windows(application);
    return app.exec();
}
