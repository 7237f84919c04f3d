#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""translations_test.py LUPDATE TS... -- FOLDER...: every text the folders' sources mark for
translation is in each translation file, and no Japanese text is left unmarked, so that
none is missed when the programs are translated."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

# What the code writes in Japanese that is not read by a person: the design fonts' names,
# which are looked up, and the full-width characters a typed number may hold.
NOT_TEXTS = {"ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝", "HG行書体", "０１２３４５６７８９＋－\\u2212．，ｅＥ\\u3000"}
MARKS = ("tr(", "translate(", "QT_TRANSLATE_NOOP(", "QT_TR_NOOP(")
JAPANESE_LITERAL = re.compile(r'u?"([^"]*[\u3000-\u9fff\uff00-\uffef][^"]*)"')


def texts(ts_file):
    root = ElementTree.parse(ts_file).getroot()
    return {(context.findtext("name"), message.findtext("source"))
            for context in root.iter("context") for message in context.iter("message")}


def sources(folders):
    for folder in folders:
        for name in sorted(os.listdir(folder)):
            if name.endswith((".cpp", ".h")):
                yield os.path.join(folder, name)


class Translations(unittest.TestCase):
    lupdate = None
    ts_files = []
    folders = []

    def test_every_marked_text_is_in_each_file(self):
        with tempfile.TemporaryDirectory() as scratch:
            for ts_file in self.ts_files:
                fresh = os.path.join(scratch, os.path.basename(ts_file))
                shutil.copy(ts_file, fresh)
                subprocess.run([self.lupdate, "-silent", "-source-language", "ja", "-no-obsolete",
                                "-locations", "none", *self.folders, "-ts", fresh],
                               check=True, timeout=60, stdout=subprocess.DEVNULL)
                missing = texts(fresh) - texts(ts_file)
                self.assertFalse(missing, "%s lacks %s: build the target update_translations"
                                 % (ts_file, sorted(missing)))

    def test_no_japanese_text_is_left_unmarked(self):
        unmarked = []
        for path in sources(self.folders):
            previous = ""
            for number, line in enumerate(open(path, encoding="utf-8"), 1):
                code = line.split("//")[0]
                for literal in JAPANESE_LITERAL.findall(code):
                    if literal not in NOT_TEXTS and not any(m in previous + code for m in MARKS):
                        unmarked.append("%s:%d: %s" % (path, number, literal))
                previous = code
        self.assertFalse(unmarked, "texts not through tr():\n" + "\n".join(unmarked))


if __name__ == "__main__":
    arguments = sys.argv[1:]
    split = arguments.index("--")
    Translations.lupdate = arguments[0]
    Translations.ts_files = arguments[1:split]
    Translations.folders = arguments[split + 1:]
    del sys.argv[1:]
    unittest.main(verbosity=2)
