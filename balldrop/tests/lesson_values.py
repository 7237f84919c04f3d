# SPDX-License-Identifier: MIT
"""The lesson's values as balldrop's tests expect them, read from lesson_values.h beside
this file, where they are written out once for the tests of both languages: its numbers
by name, and the row printed at each whole second."""

import os
import re

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "lesson_values.h"), encoding="utf-8") as table:
    _TABLE = table.read()

NUMBERS = {name: int(value) for name, value in re.findall(r"inline constexpr int (\w+) = (\d+);", _TABLE)}
ROWS = re.findall(r'"([^"]*)"', re.search(r"rows = \{(.*?)\};", _TABLE, re.S).group(1))
