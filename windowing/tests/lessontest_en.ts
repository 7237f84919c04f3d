<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>windowing</name>
    <message>
        <source>図をコピーしました</source>
        <translation>Picture copied</translation>
    </message>
</context>
</TS>
