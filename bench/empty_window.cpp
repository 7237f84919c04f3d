// SPDX-License-Identifier: MIT
// The yardstick of the start-up benchmark: an empty Qt Widgets window, shown, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    return app.exec();
}
