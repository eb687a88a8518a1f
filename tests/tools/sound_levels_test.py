#!/usr/bin/env python3
"""The sound check on small folders: a clip in its band and a loop that runs
on pass; a clip too loud for its kind, one that clips, a loop that jumps at
its loop point and a clip without a kind are each named."""
import json
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import unittest
import wave

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "sound_levels.py")
RATE = 22050


def sine(seconds, level_db, hz=220.0):
    # An RMS of level_db: a sine's peak is 3 dB above its RMS.
    amplitude = 32767 * 10 ** ((level_db + 3.01) / 20)
    return [int(amplitude * math.sin(2 * math.pi * hz * i / RATE)) for i in range(int(seconds * RATE))]


def write(folder, name, samples):
    with wave.open(os.path.join(folder, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))


def check(clips):
    with tempfile.TemporaryDirectory() as folder:
        entries = []
        for name, (kind, loop, samples) in clips.items():
            write(folder, name, samples)
            entry = {"name": name, "file": name + ".wav", "length": len(samples) / RATE, "loop": loop}
            if kind:
                entry["kind"] = kind
            entries.append(entry)
        with open(os.path.join(folder, "clips.json"), "w") as out:
            json.dump({"clips": entries}, out)
        return subprocess.run([sys.executable, CHECKER, "check", folder], capture_output=True, text=True)


class SoundLevelsTest(unittest.TestCase):
    def test_clips_in_their_bands_and_a_loop_that_runs_on_pass(self):
        # 220 Hz fits 1 s exactly, so the loop's last sample leads into its first.
        result = check({"line": ("voice", False, sine(1, -20)), "hum": ("effect", True, sine(1, -21))})
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertRegex(result.stdout, r"voice: 1 clips, -20\.\d to -20\.\d dB")

    def test_silence_around_a_sound_does_not_make_it_quiet(self):
        result = check({"ring": ("warning", True, [0] * RATE + sine(0.5, -19) + [0] * RATE)})
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_fault_is_named(self):
        random.seed(3)
        noise = [int(random.gauss(0, 1500)) for _ in range(RATE)]
        # Brown-ish noise that wanders off, so its end lies far from its start.
        drift = [0]
        for _ in range(RATE):
            drift.append(max(-30000, min(30000, drift[-1] + random.randint(-60, 62))))
        result = check({
            "alarm": ("warning", False, sine(1, -8)),
            "shout": ("voice", False, [32767, -32768] * 100 + sine(1, -20)),
            "hum": ("effect", True, drift),
            "hiss": (None, False, noise),
        })
        self.assertNotEqual(result.returncode, 0)
        for fault in ("alarm: loudness -8.2 dB is outside the warning band -21.0..-17.0 dB",
                      "shout: peak 0.00 dB is above -0.1 dB",
                      "hum: its loop jumps by",
                      "hiss: kind None is none of voice, warning, music, effect"):
            self.assertIn(fault, result.stdout)


if __name__ == "__main__":
    unittest.main()
