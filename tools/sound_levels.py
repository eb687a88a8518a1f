#!/usr/bin/env python3
"""How loud the school's sound clips are, and whether each keeps its kind's band.

    python3 tools/sound_levels.py measure FILE.wav     # prints: loudness peak (dB)
    python3 tools/sound_levels.py check content/sounds # every clip in clips.json

Loudness is the mean power of the 50 ms blocks no more than 30 dB below the
clip's loudest block, in dB of full scale: the pause between two rings of a
phone or the silence after a line then does not make a clip read as quiet.
The check reads every clip the catalogue names, with its kind, and fails on a
clip outside its kind's band, one that clips, or a loop whose last sample does
not run on into its first (a click every time it goes round).
"""
import json
import math
import sys
import wave
from array import array
from pathlib import Path

# Loudness band (dB) per kind: lines are the reference, warnings may stand a
# little above them, music sits under them, effects spread around them.
BANDS = {
    "voice": (-21.5, -18.5),
    "warning": (-21.0, -17.0),
    "music": (-25.0, -21.0),
    "effect": (-24.0, -18.0),
}
PEAK_LIMIT_DB = -0.1
BLOCK_SECONDS = 0.05
GATE_DB = 30.0


def read_mono(path):
    with wave.open(str(path), "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise ValueError(f"{path}: must be mono 16-bit PCM")
        samples = array("h", w.readframes(w.getnframes()))
        if sys.byteorder == "big":
            samples.byteswap()
        return samples, w.getframerate()


def db(power):
    return 10.0 * math.log10(power) if power > 0 else -200.0


def loudness_and_peak(samples, rate):
    block = max(1, int(rate * BLOCK_SECONDS))
    powers = []
    for start in range(0, len(samples), block):
        part = samples[start:start + block]
        powers.append(sum(v * v for v in part) / (len(part) * 32768.0 ** 2))
    loudest = max(powers, default=0.0)
    kept = [p for p in powers if p > 0 and db(p) >= db(loudest) - GATE_DB]
    loudness = db(sum(kept) / len(kept)) if kept else -200.0
    peak = max((abs(v) for v in samples), default=0) / 32768.0
    return loudness, (20.0 * math.log10(peak) if peak > 0 else -200.0)


SEAM_NEIGHBOURS = 32


def loop_seam(samples):
    """The step from the last sample to the first, and the largest step among
    the samples either side of it: a loop that runs on steps like its
    neighbours, a jump stands out of them."""
    around = list(samples[-SEAM_NEIGHBOURS:]) + list(samples[:SEAM_NEIGHBOURS])
    steps = [abs(b - a) for a, b in zip(around, around[1:])]
    seam = steps.pop(SEAM_NEIGHBOURS - 1)
    return seam, max(steps, default=0)


def check(folder):
    folder = Path(folder)
    clips = json.loads((folder / "clips.json").read_text())["clips"]
    faults, by_kind, failed = [], {}, set()
    for clip in clips:
        name, kind = clip["name"], clip.get("kind")
        if kind not in BANDS:
            faults.append(f"{name}: kind {kind!r} is none of {', '.join(BANDS)}")
            continue
        samples, rate = read_mono(folder / clip["file"])
        loudness, peak = loudness_and_peak(samples, rate)
        low, high = BANDS[kind]
        by_kind.setdefault(kind, []).append(loudness)
        if not low <= loudness <= high:
            faults.append(f"{name}: loudness {loudness:.1f} dB is outside the {kind} band {low}..{high} dB")
        if peak > PEAK_LIMIT_DB:
            faults.append(f"{name}: peak {peak:.2f} dB is above {PEAK_LIMIT_DB} dB")
        if clip["loop"]:
            seam, near = loop_seam(samples)
            if seam > 2 * near + 2:
                faults.append(f"{name}: its loop jumps by {seam} where the steps beside it are at most {near}")
    for kind, values in sorted(by_kind.items()):
        print(f"{kind}: {len(values)} clips, {min(values):.1f} to {max(values):.1f} dB (band {BANDS[kind][0]}..{BANDS[kind][1]})")
    for fault in faults:
        print(f"FAULT {fault}")
        failed.add(fault.split(":")[0])
    print(f"{len(clips) - len(failed)} passed, {len(failed)} failed" if faults else f"{len(clips)} clips keep their bands")
    return 1 if faults else 0


def main(argv):
    if len(argv) == 3 and argv[1] == "measure":
        loudness, peak = loudness_and_peak(*read_mono(argv[2]))
        print(f"{loudness:.2f} {peak:.2f}")
        return 0
    if len(argv) == 3 and argv[1] == "check":
        return check(argv[2])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
