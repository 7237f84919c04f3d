# SPDX-License-Identifier: MIT
"""The texts of the lesson for polyplot's Python tests, as lesson_values.h writes them out
for the others: the window's title, the rows of the introduction, the prompt and the key
menu, and what a reader is told of a curve."""

TITLE = '多項式のグラフ'
INTRODUCTION = ['このシミュレーションは、１次関数から４次関数までのグラフを',
                '表示することができます。',
                '４次から次数の高い順に係数を「，」で区切って入力して下さい。',
                '例えば、ｙ＝２ｘ＋１の時は、0,0,0,2,1 入力します。',
                'キーを押して下さい。']
PROMPT = '係数を高い次数から順に入力して下さい。（例 0,1,0,-9,0）'
MENU = ['キーを', '押して', '下さい。', '(終了:1)', '(消去:9)']


def drawn(curve):
    """What a screen reader is told of a curve drawn, given the curve in words."""
    return curve + ' を描きました'
