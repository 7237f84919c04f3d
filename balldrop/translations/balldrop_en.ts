<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>balldrop::Form1</name>
    <message>
        <source>目盛り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>あり</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なし</source>
        <comment>no scale</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すべて</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前半のみ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なし</source>
        <comment>no rows</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボールの跡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>残す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>残さない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>□秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;ボール落下&#x3000; (１秒毎)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;ボール落下&#x3000; (２秒毎)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>４．関数(r.Salvi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>斜塔の上からボールを落とす人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボールを見上げる子ども</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a frame&apos;s title and its chosen option</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再開</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>半分の速さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ふつうの速さ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>balldrop::fall</name>
    <message>
        <source>%1秒%2ｍ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1秒</source>
        <comment>whole seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1秒</source>
        <comment>the time to the tick</comment>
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
