// SPDX-License-Identifier: MIT
// The start-up benchmark's fair yardstick: a Qt Widgets window showing one line of Japanese
// in IPAPGothic, the face the programs draw most of their text in, and nothing else.
#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel line(QStringLiteral("放物線のグラフを比べる"));
    line.setFont(QFont(QStringLiteral("IPAPGothic"), 14));
    line.show();
    return app.exec();
}
