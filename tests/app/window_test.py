#!/usr/bin/env python3
"""Starts the real game, named by the first argument, on an X server of its own."""

import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

GAME = sys.argv.pop(1)
PATIENCE_SECONDS = 120
# An empty or one-colour window has one or two; a drawn picture has smooth edges.
COLOURS_OF_A_DRAWN_FRAME = 50


def count_colours(xwd_path):
    """In the screen dump that Xvfb keeps: a header, 12 bytes for each entry of a colour map, then the pixels."""
    dump = xwd_path.read_bytes()
    header = struct.unpack(">25I", dump[:100])
    return len(set(memoryview(dump[header[0] + 12 * header[19]:]).cast("I")))


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        hidden = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")
        self.environment = {name: value for name, value in os.environ.items() if name not in hidden}
        self.environment |= {"SDL_AUDIODRIVER": "none", "XDG_DATA_HOME": str(self.folder / "data"),
                             "XDG_CACHE_HOME": str(self.folder / "cache")}

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", "-fbdir", self.folder,
                             "-nolisten", "tcp"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        return self.folder / "Xvfb_screen0"

    def assert_refused(self, flags, reason):
        game = subprocess.run([GAME, *flags], env=self.environment, text=True, capture_output=True,
                              timeout=PATIENCE_SECONDS)
        self.assertEqual(game.returncode, 1)
        self.assertRegex(game.stderr, rf"\Awhiskerway: .*{reason}.*\n\Z")

    def test_draws_without_a_sound_device_keeps_a_second_copy_out_and_ends_cleanly(self):
        screen = self.start_display()
        game = self.start([GAME])
        deadline = time.monotonic() + PATIENCE_SECONDS
        while count_colours(screen) < COLOURS_OF_A_DRAWN_FRAME:
            self.assertIsNone(game.poll(), "the game ended before it drew")
            self.assertLess(time.monotonic(), deadline, "the game never drew")
            time.sleep(0.1)

        self.assertTrue((self.folder / "data/whiskerway/preferences.db").exists())
        self.assert_refused([], "in use by another copy")
        game.terminate()
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)

    def test_says_in_one_line_why_it_cannot_start(self):
        self.assert_refused([], "no display")
        self.assert_refused(["--size", "720"], "not a size")
        self.assert_refused(["--save-dir", "/dev/null/save"], "cannot write")
        self.assert_refused(["--fly"], "--fly")


if __name__ == "__main__":
    unittest.main()
