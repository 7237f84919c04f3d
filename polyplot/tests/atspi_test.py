#!/usr/bin/python3
"""polyplot as a screen reader reads it, through the accessibility bus."""

from atspi_tree import children, find
from program_case import ProgramCase, main


class Polyplot(ProgramCase):
    def test_one_window(self):
        self.assertEqual(self.app.get_name(), 'polyplot')
        window = find(self.app, 'filler', '多項式のグラフ')
        self.assertEqual(children(self.app), [window])


if __name__ == '__main__':
    main()
