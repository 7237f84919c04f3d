#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""manpages_test.py SOURCE_DIR: each manual page's NAME line reads whole as whatis and
apropos show it, and each page lists among its keys the ones every window takes (the
zoom and full-screen keys, the picture copy) and the program's own keys."""

import os
import re
import subprocess
import sys
import unittest

SOURCE = sys.argv.pop(1) if len(sys.argv) > 1 else os.getcwd()
PAGES = os.path.join(SOURCE, "packaging", "man")

# What whatis shows for each page, written out: lexgrog drops what it cannot render.
WHATIS = {
    "quadshift.1": "quadshift - compare the graph of y = x² with translated parabolas",
    "balldrop.1": "balldrop - watch a ball fall and its distance grow as 5t² metres",
    "polyplot.1": "polyplot - draw the graphs of polynomials of degree at most four",
    "ja/quadshift.1": "quadshift - y = x² のグラフと平行移動した放物線を比べる",
    "ja/balldrop.1": "balldrop - 落ちるボールで、落ちる距離が 5t² メートルで増えることを見る",
    "ja/polyplot.1": "polyplot - 4 次までの多項式のグラフをかく",
}

# How a page writes a key the code names; a key the code takes that is missing here
# fails the test, so that a new key is not left out of the pages.
DISPLAY_KEYS = {
    "F11": "F11",
    "Escape": "Esc",
    "Plus": "Ctrl++",
    "Equal": "Ctrl+=",
    "Semicolon": "Ctrl+;",
    "Minus": "Ctrl+-",
    "0": "Ctrl+0",
}
PROGRAM_KEYS = {"P": "P", "Pause": "Pause", "Period": ".", "H": "H"}
PICTURE_COPY = "Ctrl+Shift+C"


def source(path):
    with open(os.path.join(SOURCE, path), encoding="utf-8") as file:
        return file.read()


def keys_named(code):
    return re.findall(r"Qt::Key_(\w+)", code)


def display_keys():
    code = source("windowing/displaykeys.cpp")
    body = code[code.index("DisplayKey displayKey("):code.index("bool takeDisplayKey(")]
    return keys_named(body)


def balldrop_keys():
    code = source("balldrop/balldrop_form1.cpp")
    return [key for listed in re.findall(r"AddKey\(\{([^}]*)\}", code) for key in keys_named(listed)]


def key_tags(page):
    """The keys a page's KEYS section lists: the tags of its items, as they read."""
    lines = source(os.path.join("packaging", "man", page)).splitlines()
    start = next(i for i, line in enumerate(lines) if line in (".SH KEYS", ".SH キー"))
    end = next(i for i in range(start + 1, len(lines)) if lines[i].startswith(".SH "))
    tags = set()
    for i in range(start, end):
        if lines[i] == ".TP":
            tag = re.sub(r"^\.BI? ", "", lines[i + 1])
            tag = re.sub(r"\\f[BIRP]", "", tag).replace("\\-", "-").replace("\\~", " ").replace("\\:", "")
            tags.update(key.strip() for key in re.split(r"[,、]", tag))
    return tags


class NameLines(unittest.TestCase):
    def test_whatis_reads_each_name_line_whole(self):
        for page, expected in WHATIS.items():
            with self.subTest(page=page):
                path = os.path.join(PAGES, page)
                output = subprocess.run(["lexgrog", path], capture_output=True, text=True, timeout=30,
                                        env=dict(os.environ, LC_ALL="C.UTF-8")).stdout
                self.assertEqual(output.strip(), f'{path}: "{expected}"')


class Keys(unittest.TestCase):
    def assertListsKeys(self, page, keys):
        tags = key_tags(page)
        missing = sorted(key for key in keys if key not in tags)
        self.assertFalse(missing, f"{page} lists no {missing} among its keys {sorted(tags)}")

    def test_the_pages_know_every_key_the_code_takes(self):
        self.assertTrue(display_keys())
        self.assertTrue(balldrop_keys())
        self.assertFalse(set(display_keys()) - DISPLAY_KEYS.keys(), "a display key the pages do not name")
        self.assertFalse(set(balldrop_keys()) - PROGRAM_KEYS.keys(), "a balldrop key the pages do not name")
        self.assertIn("Qt::CTRL | Qt::SHIFT | Qt::Key_C", source("windowing/picturecopy.cpp"))

    def test_every_page_lists_the_display_keys_and_the_picture_copy(self):
        keys = [DISPLAY_KEYS[key] for key in display_keys() if key in DISPLAY_KEYS] + [PICTURE_COPY]
        for page in WHATIS:
            with self.subTest(page=page):
                self.assertListsKeys(page, keys)

    def test_balldrop_pages_list_its_own_keys(self):
        keys = [PROGRAM_KEYS[key] for key in balldrop_keys() if key in PROGRAM_KEYS]
        for page in ("balldrop.1", "ja/balldrop.1"):
            with self.subTest(page=page):
                self.assertListsKeys(page, keys)


if __name__ == "__main__":
    unittest.main()
