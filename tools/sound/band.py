"""Turns a written tune into one stereo loop."""

import re
from dataclasses import dataclass

from master import gain_of, rms
from midi import DRUMS, Note, key_of, notes_of, perform, read
from synth import frames

SECTION_BARS = 8
CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}
DRUM_VELOCITIES = {"X": 115, "x": 88, "o": 62}
FILL = {"snare": "........o.o.xoxX"}

# Each part is played alone and set to this level, so a change of instrument keeps the balance.
BALANCE_DB = {"melody": 0, "double": -8, "bass": -2.5, "backing": -7, "drums": -4}
REVERB = {"melody": 55, "double": 70, "bass": 0, "backing": 45, "drums": 18}
PAN = {"melody": 5, "double": 26, "backing": -24}


@dataclass
class Section:
    """Eight bars. `bass`, `backing` and `drums` are one bar each, repeated under the chords.

    In `bass` and `backing`, 1, 3, 5 and 8 are the chord's root, third, fifth and octave, v is the
    fifth below and x the whole chord. A drum has a letter a step: X loud, x plain, o soft.
    """
    lead: str
    melody: str
    chords: str
    bass: str
    backing: str
    drums: dict


@dataclass
class Tune:
    """`form` orders the sections; a lower-case letter has `double` join the melody."""
    about: str
    tempo: int
    form: str
    bass: str
    backing: str
    double: str
    a: Section
    b: Section
    swing: float = 0.5  # Where in the beat the second eighth note falls.

    def seconds_at(self, bars):
        beat, part = divmod(bars * 4, 1)
        swung = part * 2 * self.swing if part < 0.5 else 1 - (1 - part) * 2 * (1 - self.swing)
        return (beat + swung) * 60 / self.tempo


def _chord_keys(symbol, degree, lowest):
    letter, kind = re.fullmatch(r"([A-G][#b]?)(.*)", symbol).groups()
    root = lowest + (key_of(letter.lower() + "0") - lowest) % 12
    steps = CHORD_KINDS[kind]
    if degree == "x":
        return [lowest + (root + step - lowest) % 12 for step in steps]
    return [root + {"1": 0, "3": steps[1], "5": 7, "8": 12, "v": -5}[degree]]


def _accompany(pattern, chords, lowest):
    changes = read(chords)
    for start, length, degree in read("|".join([pattern] * SECTION_BARS)):
        symbol = [name for time, _, name in changes if time <= start + 1e-6][-1]
        for key in _chord_keys(symbol, degree, key_of(lowest)):
            yield Note(start, length, key, 92)


def _drum_notes(patterns):
    yield Note(0, 0.25, DRUMS["crash"], 78)
    for bar in range(SECTION_BARS):
        for name, steps in (patterns | FILL if bar == SECTION_BARS - 1 else patterns).items():
            for i, step in enumerate(steps):
                if step != ".":
                    yield Note(bar + i / len(steps), 1 / len(steps), DRUMS[name], DRUM_VELOCITIES[step])


def _parts(tune):
    """The notes of each (role, instrument), timed in seconds."""
    parts = {}
    for index, letter in enumerate(tune.form):
        section = tune.a if letter in "Aa" else tune.b
        if any(text.count("|") != SECTION_BARS - 1 for text in (section.melody, section.chords)):
            raise ValueError(f"section {letter} needs {SECTION_BARS} bars of melody and of chords")
        melody = [n._replace(velocity=106 if n.start * 4 % 1 == 0 else 94) for n in notes_of(section.melody)]
        lines = {("melody", section.lead): melody,
                 ("bass", tune.bass): _accompany(section.bass, section.chords, "a1"),
                 ("backing", tune.backing): _accompany(section.backing, section.chords, "g3"),
                 ("drums", "drums"): _drum_notes(section.drums)}
        if letter.islower():
            lines["double", tune.double] = melody
        for part, notes in lines.items():
            for note in notes:
                start = tune.seconds_at(index * SECTION_BARS + note.start)
                end = tune.seconds_at(index * SECTION_BARS + note.start + note.length)
                parts.setdefault(part, []).append(note._replace(start=start, length=end - start))
    return parts


def _level_while_playing(samples):
    second = 2 * frames(1)
    levels = [rms(samples[i:i + second:7]) for i in range(0, len(samples), second)]
    return rms([level for level in levels if level > max(levels) / 4])


def record(tune):
    """Interleaved stereo samples; what rings on past the end is wrapped round to the start."""
    count = 2 * frames(tune.seconds_at(len(tune.form) * SECTION_BARS))
    loop = [0.0] * count
    for (role, instrument), notes in _parts(tune).items():
        take = perform(instrument, notes, REVERB[role], PAN.get(role, 0))
        gain = gain_of(BALANCE_DB[role]) / _level_while_playing(take)
        for i, x in enumerate(take):
            loop[i % count] += x * gain
    # The seam goes a moment before the first beat, where Vorbis has the least to smear across it.
    lead_in = 2 * frames(0.004)
    return loop[-lead_in:] + loop[:-lead_in]
