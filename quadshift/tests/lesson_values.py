# SPDX-License-Identifier: MIT
"""The lesson's values as quadshift's tests expect them, read from lesson_values.h beside
this file, where they are written out once for the tests of both languages: its numbers
and its texts by name, and the names made of them."""

import os
import re

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "lesson_values.h"), encoding="utf-8") as table:
    _TABLE = table.read()

NUMBERS = {name: float(value) for name, value in re.findall(r"constexpr double (\w+) = (-?[\d.]+);", _TABLE)}
TEXTS = dict(re.findall(r'inline const QString (\w+) = QStringLiteral\("([^"]*)"\);', _TABLE))


def graph_window(formula):
    """A graph window's name, given its compared formula."""
    return TEXTS["graphWindowName"].replace("%1", formula)


def step_up_button(letter):
    return TEXTS["stepUpName"].replace("%1", letter).replace("%2", TEXTS["oneStepUp"])


def step_down_button(letter):
    return TEXTS["stepDownName"].replace("%1", letter).replace("%2", TEXTS["oneStepUp"])
