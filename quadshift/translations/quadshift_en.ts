<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>LessonValue</name>
    <message>
        <source>%1 は %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quadshift::Form1</name>
    <message>
        <source>y=ax^2+b ver.Tovanel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y イコール x の2乗 プラス b のグラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y=x^2+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y イコール x の2乗 プラス b</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quadshift::Form2</name>
    <message>
        <source>y=(x-b)^2 ver.Tovanel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y イコール かっこ x マイナス b かっこ閉じ の2乗 のグラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y=(x-   )^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y イコール かっこ x マイナス b かっこ閉じ の2乗</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quadshift::Form3</name>
    <message>
        <source>y=x^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>と何を比較しますか</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>発展</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index0 ver.Tovanel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y イコール x の2乗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放物線の平行移動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y イコール x の2乗 と何を比較しますか</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選んだのは %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y=x^2 +3 と比較する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y イコール x の2乗 プラス 3 と比較する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y=(x-2)^2 と比較する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y イコール かっこ x マイナス 2 かっこ閉じ の2乗 と比較する</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quadshift::Form4</name>
    <message>
        <source>Form4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y イコール かっこ x マイナス p かっこ閉じ の2乗 プラス q のグラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y=(x-    )^2+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y イコール かっこ x マイナス p かっこ閉じ の2乗 プラス q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quadshift::GraphWindow</name>
    <message>
        <source>グラフの比較</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイトルに戻る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グラフをかく</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y=x^2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を %2 増やす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を %2 減らす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y イコール x の2乗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最初の表示に戻しました</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quadshift::ShiftWindow</name>
    <message>
        <source>▲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>windowing</name>
    <message>
        <source>図をコピーしました</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
