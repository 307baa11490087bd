"""Brings finished sounds to one loudness, closes loops and writes the Ogg files."""

import math
import subprocess
from array import array

from synth import RATE, Sound, frames, ramp

EFFECT_DB = -14  # RMS of an effect's loudest 50 ms.
MUSIC_DB = -16  # RMS of a whole tune.
PEAK_DB = -1
MUSIC_BYTES = 490_000
LOOP_OVERLAP = 0.25  # A loop's recipe runs this much longer than the loop.
RAW = ["-t", "f32", "-r", str(RATE)]


def gain_of(db):
    return 10 ** (db / 20)


def db_of(gain):
    return 20 * math.log10(gain)


def rms(samples):
    return math.sqrt(sum(x * x for x in samples) / len(samples))


def loudest_rms(samples):
    window = frames(0.05)
    padded = list(samples) + [0.0] * window
    return max(rms(padded[i:i + window]) for i in range(0, len(samples), window // 5))


def trimmed(sound):
    peak = sound.peak()
    first = next(i for i, x in enumerate(sound) if abs(x) > peak * 0.02)
    last = next(i for i in reversed(range(len(sound))) if abs(sound[i]) > peak * 0.004)
    return Sound(sound[first:last + 1]).faded(0.0005, 0.004)


def looped(sound):
    """Fades the overlap at the end into the start, level for noise and for tones alike."""
    count = frames(LOOP_OVERLAP)
    settled = count // 5  # Filters take a moment to settle, so the loop starts a little way in.
    body, tail = sound[settled:settled - count], sound[settled - count:]
    likeness = sum(a * b for a, b in zip(body, tail)) / (len(tail) * rms(body[:len(tail)]) * rms(tail))
    for i, old in enumerate(tail):
        a = i / len(tail)
        b = 1 - a
        body[i] = (a * body[i] + b * old) / math.sqrt(a * a + b * b + 2 * a * b * max(likeness, 0))
    return Sound(body)


def limited(samples, ceiling, block, loop):
    """Turns down smoothly around peaks. In a loop, the gain at the end meets the gain at the start."""
    gains = [ceiling / max(ceiling, *map(abs, samples[max(0, i - block):i + 2 * block]))
             for i in range(0, len(samples), block)]
    gains.append(gains[-1])
    for _ in range(2 if loop else 1):
        for i in range(1, len(gains)):
            gains[i] = min(gains[i], gains[i - 1] * 1.02)
        if loop:
            gains[0] = gains[-1] = min(gains[0], gains[-1])
    return [x * g for x, g in zip(samples, ramp(gains, len(samples)))]


def decode(path):
    return array("f", subprocess.run(["sox", "-V1", path, *RAW, "-"], check=True, capture_output=True).stdout)


def _encode(samples, channels, quality, path):
    pcm = array("h", (round(x * 32767) for x in samples))
    subprocess.run(["oggenc", "-Q", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}", "--serial=1",
                    f"--quality={quality}", "-o", path, "-"], input=pcm.tobytes(), check=True)


def _write(samples, path, *, channels, quality, meter, target_db, loop):
    """Vorbis moves peaks and levels a little, so both are judged on the decoded file."""
    ceiling, gain = gain_of(PEAK_DB - 1), gain_of(target_db) / meter(samples)
    for attempt in range(12):
        _encode(limited([x * gain for x in samples], ceiling, 32 * channels ** 2, loop), channels, quality, path)
        heard = decode(path)
        peak, level = db_of(max(map(abs, heard))), db_of(meter(heard))
        if peak > PEAK_DB:
            ceiling *= gain_of(PEAK_DB - peak - 0.2)
        elif abs(level - target_db) > 0.4 and attempt < 4:
            gain *= gain_of(target_db - level)
        else:
            return f"{len(heard) / channels / RATE:5.2f} s  level {level:5.1f}  peak {peak:5.1f} dBFS"
    raise RuntimeError(f"{path.name} still peaks above {PEAK_DB} dBFS")


def write_effect(sound, path):
    loop = path.stem.endswith("-loop")
    sound = sound.highpass(45)
    return _write(looped(sound) if loop else trimmed(sound), path, channels=1, quality=7 if loop else 4,
                  meter=loudest_rms, target_db=EFFECT_DB, loop=loop)


def write_tune(samples, path):
    report = _write(samples, path, channels=2, quality=1.5, meter=rms, target_db=MUSIC_DB, loop=True)
    if path.stat().st_size > MUSIC_BYTES:
        raise RuntimeError(f"{path.name} is over {MUSIC_BYTES} bytes: shorten the tune")
    return report
