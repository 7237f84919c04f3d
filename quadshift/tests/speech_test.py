#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What Orca says to a pupil who uses quadshift by keyboard alone."""

import re
import time

import atspi_tree
from lesson_values import NUMBERS, TEXTS, graph_window, step_up_button
from speaking_desktop import SpeechCase, main

FIRST_ROW = TEXTS['firstRow']
SECOND_ROW = TEXTS['secondRow']
TITLE = TEXTS['titleWindow'] + ' フレーム'
QUESTION = TEXTS['baseFormula'] + ' ' + TEXTS['question']
START = TEXTS['start'] + ' プッシュボタン'
BACK = TEXTS['backToTitle'] + ' プッシュボタン'
# speech-dispatcher hands "0.5" on as "0 .5", so the buttons' names are heard so, and the
# announcements below are written out as they are heard.
STEP_UP_HEARD = '{} を 0 .5 増やす プッシュボタン'
STEP_DOWN_HEARD = '{} を 0 .5 減らす プッシュボタン'


class Quadshift(SpeechCase):
    def open_first_graph(self, choosing_rows=True):
        said = self.start_program('チェックボックス')
        self.assertEqual(said[-3:], [TITLE, QUESTION, FIRST_ROW + ' チェックボックス not checked'])
        self.assertSaysOnce(['space'], '通知 選んだのは ' + FIRST_ROW)
        self.step(['Tab'], 'チェックボックス')
        if not choosing_rows:
            self.step(['Tab'], START)
            self.step(['space'], '^0 selected$')
            return
        self.assertSaysOnce(['space'], '通知 選んだのは ' + SECOND_ROW)
        # Unticking the chosen row chooses the other one.
        self.assertSaysOnce(['space'], '通知 選んだのは ' + FIRST_ROW)
        self.step(['Tab'], START)
        said = self.step(['space'], '^0 selected$')
        self.assertIn(graph_window(TEXTS['form1Formula']) + ' フレーム', said)
        self.assertEqual(said[-2:], ['b テキスト', '0 selected'])

    def test_each_step_of_b_is_spoken_once_where_the_focus_is(self):
        self.open_first_graph()
        # In the box
        self.assertSaysOnce(['Up'], '通知 b は 0 .5')
        self.assertSaysOnce(['Prior'], '通知 b は 1')
        self.assertSaysOnce(['Down'], '通知 b は 0 .5')
        self.assertSaysOnce(['Next'], '通知 b は 0')
        self.assertSaysOnce(['Next'], '通知 b は マイナス 0 .5')
        # Orca's review keys reach Orca and step nothing.
        self.assertSaysNothingLike(['KP_Up', 'KP_Down', 'KP_Prior', 'KP_Next'], '通知')
        self.assertSaysOnce(['Up'], '通知 b は 0')
        # A typed value, drawn by Return, and the box read whole when it gets the focus.
        for typed, heard in [('2.5', '2 .5'), ('-1', 'マイナス 1'), ('10.5', '10 .5')]:
            self.desktop.keys('ctrl+a')
            self.desktop.type_text(typed)
            self.assertSaysOnce(['Return'], '通知 b は ' + heard)
            self.step(['Tab'], 'プッシュボタン')
            said = self.step(['shift+Tab'], '^' + heard + ' selected$')
            self.assertIn('b テキスト', said)
        # The buttons, by Space and Return, with the focus staying on them.
        self.step(['Tab'], STEP_UP_HEARD.format('b'))
        said = self.assertSaysOnce(['space'], '通知 b は 11')
        self.assertEqual(said, ['通知 b は 11'])
        self.assertSaysOnce(['Return'], '通知 b は 11 .5')
        self.step(['Tab'], STEP_DOWN_HEARD.format('b'))
        self.assertSaysOnce(['space'], '通知 b は 11')

    def test_the_first_view_is_told_back(self):
        self.open_first_graph(choosing_rows=False)
        self.step(['Tab'], 'b を 0 .5 増やす プッシュボタン')
        self.assertSaysOnce(['Home'], '通知 最初の表示に戻しました')
        # The keypad's Home is a review key of Orca's.
        self.assertSaysNothingLike(['KP_Home'], '通知')
        self.step(['shift+Tab'], '^0 selected$')
        self.assertSaysOnce(['ctrl+Home'], '通知 最初の表示に戻しました')

    def test_the_advanced_window_tells_p_and_q_held_and_wheeled(self):
        self.open_first_graph(choosing_rows=False)
        self.step(['shift+Tab'], BACK)
        # The title window reads itself again, not the last thing it told.
        self.assertEqual(self.step(['space'], START), [TITLE, QUESTION, START])
        self.step(['Tab'], TEXTS['advanced'] + ' プッシュボタン')
        said = self.step(['space'], BACK)
        self.assertIn(graph_window(TEXTS['form4Formula']) + ' フレーム', said)
        self.step(['Tab'], STEP_UP_HEARD.format('p'))
        self.assertSaysOnce(['space'], '通知 p は 0 .5')
        self.step(['Tab'], '^0 .5 selected$')
        self.assertSaysOnce(['Down'], '通知 p は 0')
        self.step(['Tab', 'Tab'], '^0 selected$')
        self.assertSaysOnce(['Up'], '通知 q は 0 .5')
        # A held ▲ of q repeats every 100 ms, faster than speech: the values told only
        # rise, none is an old one (Orca, reading a notification late, may say the newest
        # twice), and the last is the value the box holds.
        app = atspi_tree.application(self.process.pid)
        self.desktop.point_at(atspi_tree.find(app, 'push button', step_up_button('q')))
        mark = self.desktop.mark()
        self.desktop.xdotool('mousedown', '1')
        time.sleep(1.2)
        self.desktop.xdotool('mouseup', '1')
        self.desktop.quiet(0.8)
        told = [line for line in self.desktop.since(mark) if line.startswith('通知')]
        steps = [float(re.sub(r' \.', '.', line.split(' は ')[1])) for line in told]
        self.assertGreaterEqual(len(set(steps)), 4, told)
        self.assertEqual(steps, sorted(steps), told)
        top = float(atspi_tree.text(atspi_tree.find(app, 'text', 'q')))
        self.assertGreaterEqual(top, 3, told)
        self.assertEqual(steps[-1], top, told)
        # A wheel notch over the stepper steps once, down.
        mark = self.desktop.mark()
        self.desktop.xdotool('click', '5')
        heard = str(top - NUMBERS['step']).replace('.0', '').replace('.', ' .')
        self.desktop.wait_for_speech(mark, '^通知 q は ' + re.escape(heard) + '$')
        self.desktop.quiet(0.8)
        self.assertEqual([line for line in self.desktop.since(mark) if line.startswith('通知')],
                         ['通知 q は ' + heard])

    def test_picture_copied_where_the_focus_is(self):
        self.open_first_graph(choosing_rows=False)
        self.assertSaysOnce(['ctrl+shift+c'], '通知 図をコピーしました')


if __name__ == '__main__':
    main()
