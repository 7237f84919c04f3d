// SPDX-License-Identifier: MIT
#include "application.h"
#include "balldrop_form1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("balldrop"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/balldrop.svg")));
    forms::Application application;
    balldrop::Form1 form1(application);
    form1.ShowWindow();
    return app.exec();
}
