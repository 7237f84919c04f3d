# SPDX-License-Identifier: MIT
"""A desktop a blind pupil uses: Xvfb with openbox, the accessibility bus, Orca in Japanese,
and speech-dispatcher whose one output module writes each utterance as a line to a file
instead of sounding it. The program under test is driven by keys (xdotool); the tests read
what Orca had spoken.

Run inside a private session bus (run-with-orca)."""

import functools
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import processes
from processes import PATIENCE  # seconds for any one thing to happen

# What the output module runs for each utterance: speech-dispatcher gives the text as
# $DATA, quoted for the shell.
RECORDER_MODULE = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {speech}"
GenericDelimiters ""
GenericMaxChunkLength 100000
GenericLanguage "ja" "ja" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ja" "MALE1" "ja"
AddVoice "en" "MALE1" "en"
DefaultVoice "ja"
"""

# As Debian's own configuration, but with the recorder as the only module and no sound card.
SPEECHD_CONF = """\
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
"""

# Orca as a pupil would have it, less the echo of every key, which would bury the speech
# the tests look for.
ORCA_SETTINGS = """\
{"general": {"enableSpeech": true, "enableKeyEcho": false, "enableEchoByCharacter": false,
             "enableEchoByWord": false, "enableEchoBySentence": false,
             "enableBraille": false, "enableTutorialMessages": false,
             "activeProfile": ["Default", "default"], "startingProfile": ["Default", "default"]},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
"""


def wait_until(what, condition, limit=PATIENCE):
    """condition()'s first true value, asked every 50 ms for at most limit seconds."""
    end = time.monotonic() + limit
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f'{what}: not within {limit} s')
        time.sleep(0.05)


class SpeakingDesktop:
    """Starts everything in order, ends each by its id in the opposite order."""

    def __init__(self):
        self.scratch = tempfile.mkdtemp(prefix='speaking-desktop-')
        self.speech_file = os.path.join(self.scratch, 'speech.txt')
        self.processes = []  # (name, Popen), in starting order
        self.env = dict(os.environ)

    # ---- starting

    def start(self):
        try:
            self._start_display()
            self._start_accessibility_bus()
            self._start_speech()
            self._start_orca()
        except BaseException:
            self.stop()
            raise

    def _spawn(self, name, args, **kwargs):
        log = open(os.path.join(self.scratch, name + '.log'), 'w')
        process = subprocess.Popen(args, env=self.env, stdout=log, stderr=subprocess.STDOUT,
                                   **kwargs)
        log.close()
        self.processes.append((name, process))
        return process

    def _start_display(self):
        self.env['DISPLAY'] = processes.x_display(functools.partial(self._spawn, 'xvfb'))
        self.env['XDG_RUNTIME_DIR'] = self.scratch
        self.env['HOME'] = self.scratch
        self.env.pop('NO_AT_BRIDGE', None)
        self._spawn('openbox', ['openbox'])
        try:
            wait_until('openbox managing the screen',
                       lambda: subprocess.run(['wmctrl', '-m'], env=self.env,
                                              capture_output=True).returncode == 0)
        except AssertionError as error:
            raise AssertionError(f'{error} on {self.env["DISPLAY"]}: {self.log("openbox")}; '
                                 f'the server wrote: {self.log("xvfb")}') from None

    def _bus_has(self, bus_option, name):
        reply = subprocess.run(
            ['dbus-send', bus_option, '--print-reply=literal', '--dest=org.freedesktop.DBus',
             '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner', 'string:' + name],
            env=self.env, capture_output=True, text=True)
        return reply.stdout.strip().endswith('true')

    def _start_accessibility_bus(self):
        self._spawn('at-spi-bus', ['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'])
        wait_until('accessibility bus', lambda: self._bus_has('--session', 'org.a11y.Bus'))
        address = subprocess.run(
            ['dbus-send', '--session', '--print-reply=literal', '--reply-timeout=5000',
             '--dest=org.a11y.Bus', '/org/a11y/bus', 'org.a11y.Bus.GetAddress'],
            env=self.env, capture_output=True, text=True, check=True).stdout.strip()
        self._spawn('registry', ['/usr/libexec/at-spi2-registryd'])
        wait_until('accessibility registry',
                   lambda: self._bus_has('--bus=' + address, 'org.a11y.atspi.Registry'))

    def _start_speech(self):
        conf = os.path.join(self.scratch, 'speechd')
        os.makedirs(os.path.join(conf, 'modules'))
        with open(os.path.join(conf, 'speechd.conf'), 'w') as f:
            f.write(SPEECHD_CONF)
        with open(os.path.join(conf, 'modules', 'recorder.conf'), 'w') as f:
            f.write(RECORDER_MODULE.format(speech=self.speech_file))
        socket = os.path.join(self.scratch, 'speechd.sock')
        self._spawn('speech-dispatcher',
                    ['speech-dispatcher', '-s', '-t', '0', '-c', 'unix_socket', '-S', socket,
                     '-C', conf, '-L', self.scratch])
        wait_until('speech-dispatcher', lambda: os.path.exists(socket))
        self.env['SPEECHD_ADDRESS'] = 'unix_socket:' + socket

    def _japanese(self):
        """Sets the environment to Japanese, making the locale if the system lacks it."""
        have = subprocess.run(['locale', '-a'], capture_output=True, text=True).stdout.split()
        if 'ja_JP.utf8' not in have:
            locales = os.path.join(self.scratch, 'locales')
            os.makedirs(locales)
            subprocess.run(['localedef', '-i', 'ja_JP', '-f', 'UTF-8',
                            os.path.join(locales, 'ja_JP.UTF-8')],
                           check=True, capture_output=True, timeout=60)
            self.env['LOCPATH'] = locales
        self.env.update(LANG='ja_JP.UTF-8', LANGUAGE='ja', LC_ALL='ja_JP.UTF-8')

    def _start_orca(self):
        self._japanese()
        prefs = os.path.join(self.scratch, 'orca')
        os.makedirs(prefs)
        with open(os.path.join(prefs, 'user-settings.conf'), 'w') as f:
            f.write(ORCA_SETTINGS)
        # In a process namespace of its own, where it sees no other Orca of the same user
        # (it would refuse to start) and which ends with it.
        args = ['unshare', '--pid', '--fork', '--mount-proc', '--kill-child',
                'orca', '--user-prefs', prefs]
        if os.environ.get('ORCA_DEBUG'):
            args += ['--debug-file', os.path.join(self.scratch, 'orca-debug.txt')]
        self._spawn('orca', args)
        # Orca says that it runs once it listens.
        wait_until('Orca starting', lambda: self.spoken(), limit=30)

    def log(self, name):
        """What the process of that name wrote."""
        with open(os.path.join(self.scratch, name + '.log'), errors='replace') as f:
            return f.read()

    # ---- the program

    def launch(self, program, *args):
        """Starts the program with Qt's bridge on; it is ended with the rest."""
        env = dict(self.env, QT_QPA_PLATFORM='xcb', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1')
        log = open(os.path.join(self.scratch, 'program.log'), 'w')
        process = subprocess.Popen([program, *args], env=env, stdout=log,
                                   stderr=subprocess.STDOUT)
        log.close()
        self.processes.append(('program', process))
        return process

    def point_at(self, obj):
        """Moves the mouse to the middle of obj, an accessible object (atspi_tree)."""
        import atspi_tree
        box = obj.get_extents(atspi_tree.Atspi.CoordType.SCREEN)
        self.xdotool('mousemove', str(box.x + box.width // 2), str(box.y + box.height // 2))

    def xdotool(self, *args):
        subprocess.run(['xdotool', *args], env=self.env, check=True, timeout=PATIENCE)

    def keys(self, *names):
        """Types each key (xdotool's names) into the window with the focus."""
        for name in names:
            subprocess.run(['xdotool', 'key', '--clearmodifiers', name], env=self.env,
                           check=True, timeout=PATIENCE)

    def type_text(self, text):
        subprocess.run(['xdotool', 'type', '--delay', '20', '--', text], env=self.env, check=True,
                       timeout=PATIENCE)

    # ---- what was spoken

    def spoken(self):
        """Every utterance so far, in order."""
        try:
            with open(self.speech_file, encoding='utf-8', errors='replace') as f:
                # Orca ends an utterance with a full stop for the pause, which
                # speech-dispatcher's symbols read as a word; blanks as single ones.
                return [re.sub(r' ピリオド$', '', ' '.join(line.split()))
                        for line in f.read().splitlines()]
        except FileNotFoundError:
            return []

    def mark(self):
        """A place in the speech: what comes after it is spoken from now on."""
        return len(self.spoken())

    def since(self, mark):
        return self.spoken()[mark:]

    def wait_for_speech(self, mark, pattern, limit=PATIENCE):
        """The utterances since mark up to the first that matches pattern (a regular
        expression searched in each), waiting for at most limit seconds."""
        regex = re.compile(pattern)

        def found():
            said = self.since(mark)
            for i, line in enumerate(said):
                if regex.search(line):
                    return said[:i + 1]
            return None

        try:
            return wait_until(f'speech {pattern!r}', found, limit)
        except AssertionError as error:
            raise AssertionError(f'{error}; spoken since: {self.since(mark)}') from None

    def quiet(self, seconds=1.0, limit=PATIENCE):
        """Waits until nothing new has been spoken for seconds; returns all since then."""
        end = time.monotonic() + limit
        count, since = self.mark(), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.05)
            now = self.mark()
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= seconds:
                return
        raise AssertionError(f'speech did not stop within {limit} s')

    # ---- ending

    def stop(self):
        for _, process in reversed(self.processes):
            processes.end(process, patience=3)
        self.processes.clear()
        if os.environ.get('KEEP_SPEAKING_DESKTOP'):
            print('scratch kept in', self.scratch, file=sys.stderr)
        else:
            shutil.rmtree(self.scratch, ignore_errors=True)


class SpeechCase(unittest.TestCase):
    """Each test gets a fresh desktop with Orca and the program started on it."""

    program = None  # the program's path, from the command line

    def setUp(self):
        self.desktop = SpeakingDesktop()
        self.desktop.start()
        self.addCleanup(self.desktop.stop)

    def start_program(self, first_speech, *args):
        """Starts the program and waits until Orca has said first_speech (a pattern)."""
        mark = self.desktop.mark()
        self.process = self.desktop.launch(self.program, *args)
        try:
            return self.desktop.wait_for_speech(mark, first_speech, limit=20)
        except AssertionError as error:
            raise AssertionError(f'{error}\nthe program wrote: {self.desktop.log("program")}'
                                 f'\nOrca wrote: {self.desktop.log("orca")[-2000:]}') from None

    def step(self, keys, pattern, limit=PATIENCE, settle=0.4):
        """Types keys, waits for an utterance matching pattern and then until Orca has
        been quiet for settle seconds, and returns all it said."""
        mark = self.desktop.mark()
        self.desktop.keys(*keys)
        self.desktop.wait_for_speech(mark, pattern, limit)
        self.desktop.quiet(settle)
        return self.desktop.since(mark)

    def assertSaysOnce(self, keys, utterance, settle=0.5):
        """Types keys; Orca must say utterance, as a whole line, and then nothing more
        like it until it has been quiet for settle seconds. Returns all it said."""
        mark = self.desktop.mark()
        self.desktop.keys(*keys)
        self.desktop.wait_for_speech(mark, '^' + re.escape(utterance) + '$')
        self.desktop.quiet(settle)
        said = self.desktop.since(mark)
        self.assertEqual(said.count(utterance), 1, f'{keys}: {said}')
        return said

    def assertSaysNothingLike(self, keys, pattern, settle=0.5):
        """Types keys; until Orca has been quiet for settle seconds, nothing it says may
        match pattern."""
        mark = self.desktop.mark()
        self.desktop.keys(*keys)
        time.sleep(settle)
        self.desktop.quiet(settle)
        said = self.desktop.since(mark)
        self.assertFalse([line for line in said if re.search(pattern, line)], f'{keys}: {said}')
        return said


def main():
    SpeechCase.program = sys.argv.pop(1)
    # A terminating signal ends the test run the ordinary way, so that every cleanup runs.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    unittest.main(verbosity=2)
