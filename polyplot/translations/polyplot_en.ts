<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>main</name>
    <message>
        <source>多項式のグラフ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>polyplot::Program</name>
    <message>
        <source>係数を高い次数から順に入力して下さい。（例 0,1,0,-9,0）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を描きました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このシミュレーションは、１次関数から４次関数までのグラフを</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示することができます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>４次から次数の高い順に係数を「，」で区切って入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例えば、ｙ＝２ｘ＋１の時は、0,0,0,2,1 入力します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キーを押して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ｙ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ｏ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ｘ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キーを</source>
        <extracomment>The key menu, a row each, in the margin left of the grid: eight columns at most.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>押して</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(終了:1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(消去:9)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>polyplot::curveText</name>
    <message>
        <source>%1x の%2乗</source>
        <extracomment>A term: its factor (none for 1), then x to the power %2.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>screen::Screen</name>
    <message>
        <source>「%1」は受け付けられません。</source>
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
