"""Turns each score into Sound/<id>.ogg. Those of music/ become seamless loops, those of effects/ short and level.

A tune is written out in full, without repeat signs, in one meter and tempo: its bars give the length of its loop.
"""

import math
import operator
import re
import tempfile
from array import array
from fractions import Fraction
from functools import partial
from pathlib import Path

SCORES = Path(__file__).parent
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 44100
CHANNELS = 2

# Levels are fractions of full scale. Music is measured as a whole, an effect over its loudest moment.
MUSIC_LEVEL = 0.06
EFFECT_LEVEL = 0.12
MOMENT_SECONDS = 0.05
PEAK_LIMIT = 0.8
# An effect ends where it has died away to this much of its peak.
EFFECT_FLOOR = 0.01

MUSIC_ROOM = {"room-size": 0.55, "damp": 0.4, "width": 0.8, "level": 0.7}
EFFECT_ROOM = {"room-size": 0.2, "damp": 0.6, "width": 0.5, "level": 0.3}


def sample_count(seconds):
    return round(seconds * RATE) * CHANNELS


def perform(run, score, room):
    """The score's samples, left and right by turns, with the ring of its last notes."""
    reverb = [word for name, value in room.items() for word in ("-o", f"synth.reverb.{name}={value}")]
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        run(["abc2midi", score, "-o", midi])
        run(["fluidsynth", "-niq", "--chorus=0", *reverb, "-r", RATE, "-T", "raw", "-O", "float", "-F", raw,
             SOUND_FONT, midi])
        return array("f", raw.read_bytes())


def peak(samples):
    return max(max(samples), -min(samples))


def loudness(samples):
    return math.sqrt(sum(map(operator.mul, samples, samples)) / len(samples))


def encode(run, samples, gain, target, *effects):
    gain = min(gain, PEAK_LIMIT / peak(samples))
    run(["sox", "-R", "-t", "f32", "-r", RATE, "-c", CHANNELS, "-v", gain, "-", "-C", 4, target, *effects],
        samples.tobytes())


def loop_seconds(text):
    meter = Fraction(re.search(r"^M:(.+)", text, re.M)[1])
    beat, per_minute = re.search(r"^Q:(.+)=(\d+)", text, re.M).groups()
    first_voice = re.split(r"^V:", text, flags=re.M)[1]
    return first_voice.count("|") * meter / Fraction(beat) * 60 / int(per_minute)


def bake_music(run, score, target):
    samples = perform(run, score, MUSIC_ROOM)
    length = sample_count(loop_seconds(score.read_text()))
    # What rings on past the last bar belongs under the first.
    loop = samples[:length]
    for index, sample in enumerate(samples[length:]):
        loop[index] += sample
    encode(run, loop, MUSIC_LEVEL / loudness(loop), target)


def bake_effect(run, score, target):
    samples = perform(run, score, EFFECT_ROOM)
    floor = peak(samples) * EFFECT_FLOOR
    heard = [index for index in range(0, len(samples), CHANNELS) if abs(samples[index]) > floor]
    sound = samples[max(0, heard[0] - sample_count(0.001)):heard[-1]]
    moment = sample_count(MOMENT_SECONDS)
    loudest = max(loudness(sound[start:start + moment]) for start in range(0, len(sound), moment // 2))
    encode(run, sound, EFFECT_LEVEL / loudest, target, "fade", "h", 0.001, f"{len(sound) // CHANNELS}s", 0.03)


def make(out):
    recipe = Path(__file__).read_bytes()
    for folder, bake in (("music", bake_music), ("effects", bake_effect)):
        for score in sorted((SCORES / folder).glob("*.abc")):
            out.file(f"Sound/{score.stem}.ogg", recipe + score.read_bytes(), partial(bake, out.run, score))
