"""A small mono synthesiser for the effects.

Times are in seconds and frequencies in hertz. Wherever a frequency is asked for, a tuple glides
through its values at an even pace. Sources and filters come out at a peak of 1, so the factors
in a recipe are the balance of its layers.
"""

import math
import random
from itertools import zip_longest

RATE = 44100
TAU = 2 * math.pi

# Seeded with each effect's name, so that editing one recipe changes no other.
rng = random.Random()


def frames(seconds):
    return round(seconds * RATE)


def ramp(points, count):
    """`count` values on straight lines through evenly spaced points."""
    step = (len(points) - 1) / count
    values = []
    for i in range(count):
        index, part = divmod(i * step, 1)
        low, high = points[int(index)], points[int(index) + 1]
        values.append(low + (high - low) * part)
    return values


def glide(hertz, count):
    if not isinstance(hertz, tuple):
        return [hertz] * count
    return [math.exp(x) for x in ramp([math.log(f) for f in hertz], count)]


class Sound(list):
    """Samples. `a + b` mixes, `a * 0.5` scales, and `a.at(t)` starts later."""

    def __add__(self, other):
        return Sound(a + b for a, b in zip_longest(self, other, fillvalue=0.0))

    def __mul__(self, gain):
        return Sound(x * gain for x in self)

    def at(self, seconds):
        return Sound([0.0] * frames(seconds) + list(self))

    def peak(self):
        return max(map(abs, self))

    def normalised(self):
        return self * (1 / self.peak())

    def faded(self, attack=0.001, release=0.008):
        rise, fall, count = frames(attack), frames(release), len(self)
        return Sound(x * min(1, i / rise, (count - 1 - i) / fall) for i, x in enumerate(self))

    def cut(self, seconds):
        """Ends by `seconds`, fading over the last third."""
        return Sound(self[:frames(seconds)]).faded(release=seconds / 3)

    def struck(self):
        """Starts at full level and dies away by 45 dB over its length."""
        slope = -5.2 / len(self)
        return Sound(x * math.exp(slope * i) for i, x in enumerate(self)).faded()

    def shaped(self, *levels):
        return Sound(x * g for x, g in zip(self, ramp(levels, len(self)))).faded(0.003)

    def tremolo(self, hertz, depth=1.0, sharpness=1):
        waves = ((0.5 + 0.5 * math.cos(TAU * p)) ** sharpness for p in phases(glide(hertz, len(self))))
        return Sound(x * (1 - depth + depth * w) for x, w in zip(self, waves))

    def driven(self, amount):
        return Sound(math.tanh(x * amount) for x in self.normalised())

    def echo(self, delay, gain=0.35, repeats=3):
        return mix(self.at(delay * i) * gain ** i for i in range(repeats + 1))

    def lowpass(self, hertz, q=0.7):
        return self._filtered(hertz, q, 0)

    def bandpass(self, hertz, q=1.5):
        return self._filtered(hertz, q, 1)

    def highpass(self, hertz, q=0.7):
        return self._filtered(hertz, q, 2)

    def _filtered(self, hertz, q, tap):
        # A state-variable filter, which stays stable however fast its frequency moves.
        out, s1, s2 = Sound(), 0.0, 0.0
        for x, f in zip(self, glide(hertz, len(self))):
            g = math.tan(math.pi * f / RATE)
            high = (x - (1 / q + g) * s1 - s2) / (1 + g / q + g * g)
            band = g * high + s1
            low = g * band + s2
            s1, s2 = g * high + band, g * band + low
            out.append((low, band, high)[tap])
        return out.normalised()


def mix(sounds):
    return sum(sounds, Sound())


def phases(hertz):
    phase = 0.0
    for f in hertz:
        yield phase
        phase = (phase + f / RATE) % 1


def sine(phase, _step):
    return math.sin(TAU * phase)


def triangle(phase, _step):
    return 4 * abs((phase + 0.75) % 1 - 0.5) - 1


def saw(phase, step):
    # The jump is rounded off over two samples, or high notes would alias.
    if phase < step:
        return 2 * phase - 1 + (1 - phase / step) ** 2
    if phase > 1 - step:
        return 2 * phase - 1 - (1 + (phase - 1) / step) ** 2
    return 2 * phase - 1


def square(phase, step):
    return saw((phase + 0.5) % 1, step) - saw(phase, step)


def tone(seconds, hertz, wave=sine, vibrato=(0, 0)):
    """`vibrato` is its rate and its depth as a share of the frequency."""
    rate, depth = vibrato
    pitch = [f * (1 + depth * math.sin(TAU * rate * i / RATE))
             for i, f in enumerate(glide(hertz, frames(seconds)))]
    return Sound(wave(p, f / RATE) for p, f in zip(phases(pitch), pitch))


def noise(seconds):
    return Sound(rng.random() * 2 - 1 for _ in range(frames(seconds)))


def scatter(count, seconds, grain):
    """`count` calls of `grain` at random times, thinning out and getting quieter."""
    moments = [0] + [rng.random() ** 1.5 for _ in range(count - 1)]
    return mix((grain() * (1 - 0.8 * m)).at(m * seconds) for m in moments).normalised()
