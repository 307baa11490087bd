"""Reads written notes and plays them on the General MIDI sound font.

Bars are separated by `|` and shared equally by their words: `c5` or `f#4` is a note (`c4` is middle
C), `c4+e4` a chord, `-` holds the note before and `.` is a rest.
"""

import re
import struct
import subprocess
import tempfile
from array import array
from pathlib import Path
from typing import NamedTuple

from synth import RATE, Sound

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
TICKS_PER_SECOND = 2000
TAIL_SECONDS = 3

PROGRAMS = {
    "piano": 0, "electric piano": 4, "harpsichord": 6, "clavinet": 7, "celesta": 8,
    "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "xylophone": 13, "organ": 16,
    "accordion": 21, "harmonica": 22, "nylon guitar": 24, "steel guitar": 25, "clean guitar": 27,
    "overdriven guitar": 29, "upright bass": 32, "finger bass": 33, "picked bass": 34,
    "slap bass": 36, "synth bass": 38, "pizzicato": 45, "harp": 46, "timpani": 47,
    "orchestra hit": 55, "trumpet": 56, "trombone": 57, "tuba": 58, "muted trumpet": 59,
    "brass": 61, "alto sax": 65, "bassoon": 70, "clarinet": 71, "flute": 73, "whistle": 78,
    "ocarina": 79, "square lead": 80, "saw lead": 81, "polysynth": 90, "banjo": 105, "fiddle": 110,
    "steel drums": 114, "applause": 126,
}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "low tom": 45, "open hat": 46,
    "high tom": 48, "crash": 49, "ride": 51, "tambourine": 54, "cowbell": 56, "high conga": 63,
    "low conga": 64, "maracas": 70, "claves": 75, "high block": 76, "low block": 77,
    "sleigh bells": 83,
}


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: int = 100


def key_of(name):
    match = re.fullmatch(r"([a-g])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"not a note: {name!r}")
    letter, accidental, octave = match.groups()
    return "c.d.ef.g.a.b".index(letter) + {"": 0, "#": 1, "b": -1}[accidental] + 12 * (int(octave) + 1)


def read(text):
    """The [start, length, word] of everything that sounds, measured in bars."""
    events = []
    for number, bar in enumerate(text.split("|")):
        words = bar.split()
        for i, word in enumerate(words):
            if word == "-":
                events[-1][1] += 1 / len(words)
            elif word != ".":
                events.append([number + i / len(words), 1 / len(words), word])
    return events


def notes_of(text):
    return [Note(start, length, key_of(name))
            for start, length, word in read(text) for name in word.split("+")]


def _variable_length(value):
    out = [value & 0x7F]
    while value := value >> 7:
        out.insert(0, value & 0x7F | 0x80)
    return bytes(out)


def _midi_file(instrument, notes, reverb, pan):
    channel, program = (9, 0) if instrument == "drums" else (0, PROGRAMS[instrument])
    events = [(0, [0xC0 | channel, program]), (0, [0xB0 | channel, 91, reverb]),
              (0, [0xB0 | channel, 10, 64 + pan])]
    for note in sorted(notes):
        events.append((note.start, [0x90 | channel, note.key, note.velocity]))
        events.append((note.start + note.length * 0.92, [0x80 | channel, note.key, 0]))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + TAIL_SECONDS, [0xFF, 0x2F, 0]))

    track, now = b"", 0
    for seconds, message in events:
        tick = round(seconds * TICKS_PER_SECOND)
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    # A file that states no tempo plays two beats a second.
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def perform(instrument, notes, reverb=40, pan=0):
    """Interleaved stereo samples of notes timed in seconds, with their tail."""
    with tempfile.TemporaryDirectory() as directory:
        score, take = Path(directory, "score.mid"), Path(directory, "take.raw")
        score.write_bytes(_midi_file(instrument, notes, reverb, pan))
        subprocess.run(["fluidsynth", "-niq", "-C0", "-g0.5", f"-r{RATE}", "-Traw", "-Ofloat",
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
                        "-o", "synth.reverb.room-size=0.5", "-F", take, SOUND_FONT, score], check=True)
        samples = array("f", take.read_bytes())
    if max(samples) < 1e-4:
        raise ValueError(f"the sound font has no {instrument} for these notes")
    return samples


def _mono(samples):
    return Sound(left + right for left, right in zip(samples[::2], samples[1::2])).normalised()


def play(instrument, text, bar=0.5, ring=0.4):
    """A phrase for an effect: `bar` seconds a bar, left to ring on for `ring` seconds."""
    notes = [Note(n.start * bar, n.length * bar, n.key, 112) for n in notes_of(text)]
    return _mono(perform(instrument, notes)).cut(notes[-1].start + notes[-1].length + ring)


def drum(name, seconds):
    return _mono(perform("drums", [Note(0, seconds, DRUMS[name], 112)], reverb=10)).cut(seconds)
