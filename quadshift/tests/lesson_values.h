// SPDX-License-Identifier: MIT
#pragma once

#include "test_colours.h"

#include <QColor>
#include <QString>

// What the pupil meets of the lesson, written out once for every test of quadshift: the
// tests compare the program with these, never with the program's own values. The Python
// tests read it too (lesson_values.py): keep the numbers as `constexpr double` lines and
// the texts as `inline const QString` lines of one plain QStringLiteral each.
namespace quadshift::lessonValues {

// The x range a graph window opens on.
constexpr double openingXMin = -12;
constexpr double openingXMax = 12;

// What a press of ▲ or ▼ adds or takes away, and a box's text after one press from the
// "0" it opens with.
constexpr double step = 0.5;
inline const QString oneStepUp = QStringLiteral("0.5");
inline const QString oneStepDown = QStringLiteral("-0.5");

// The windows' captions, which the window manager shows in their title bars.
inline const QString titleCaption = QStringLiteral("Index0 ver.Tovanel");
inline const QString form1Caption = QStringLiteral("y=ax^2+b ver.Tovanel");
inline const QString form2Caption = QStringLiteral("y=(x-b)^2 ver.Tovanel");
inline const QString form4Caption = QStringLiteral("Form4");

// The controls' captions.
inline const QString heading = QStringLiteral("グラフの比較");
inline const QString backToTitle = QStringLiteral("タイトルに戻る");
inline const QString graphSwitch = QStringLiteral("グラフをかく");
inline const QString start = QStringLiteral("スタート");
inline const QString advanced = QStringLiteral("発展");
inline const QString question = QStringLiteral("と何を比較しますか");

// The fonts the layouts name.
inline const QString gothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString mincho = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString gyosho = QStringLiteral("HG行書体");

// What a screen reader reads: the windows, the formulas and the title's rows in words.
inline const QString titleWindow = QStringLiteral("放物線の平行移動");
inline const QString baseFormula = QStringLiteral("y イコール x の2乗");
inline const QString firstRow = QStringLiteral("y イコール x の2乗 プラス 3 と比較する");
inline const QString secondRow = QStringLiteral("y イコール かっこ x マイナス 2 かっこ閉じ の2乗 と比較する");
inline const QString form1Formula = QStringLiteral("y イコール x の2乗 プラス b");
inline const QString form2Formula = QStringLiteral("y イコール かっこ x マイナス b かっこ閉じ の2乗");
inline const QString form4Formula = QStringLiteral("y イコール かっこ x マイナス p かっこ閉じ の2乗 プラス q");
// What a graph window says when its key brings back the first view.
inline const QString firstViewBack = QStringLiteral("最初の表示に戻しました");
// A graph window is read as its compared formula's graph (%1).
inline const QString graphWindowName = QStringLiteral("%1 のグラフ");
inline QString graphWindow(const QString& formula)
{
    return graphWindowName.arg(formula);
}
// A stepper's buttons by what they do to its value (%1, by %2): "b を 0.5 増やす".
inline const QString stepUpName = QStringLiteral("%1 を %2 増やす");
inline const QString stepDownName = QStringLiteral("%1 を %2 減らす");
inline QString stepUpButton(const QString& letter)
{
    return stepUpName.arg(letter, oneStepUp);
}
inline QString stepDownButton(const QString& letter)
{
    return stepDownName.arg(letter, oneStepUp);
}

// The colours the tests look for, by what is drawn with them.
inline const QColor& paper = testColours::white;
inline const QColor& baseCurve = testColours::black;
inline const QColor& comparedCurve = testColours::red;
inline const QColor& chosenRow = testColours::green;
inline const QColor titleButton(0xC0, 0xFF, 0xC0);

} // namespace quadshift::lessonValues
