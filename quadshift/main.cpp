// SPDX-License-Identifier: MIT
#include "application.h"
#include "windows.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("quadshift"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quadshift.svg")));
    forms::Application application;
    quadshift::Windows windows(application);
    return app.exec();
}
