"""The effects: a few shared gestures, then one recipe for each file.

A `-loop` recipe is a quarter of a second longer than its loop, and its tones and tremolos complete
whole cycles in the loop's length.
"""

from midi import drum, play
from synth import mix, noise, rng, saw, scatter, square, tone, triangle

AH, AW, EE, OO = (800, 1250, 2800), (600, 900, 2600), (350, 2300, 3100), (350, 750, 2500)


def blip(seconds, hertz, wave=triangle):
    return tone(seconds, hertz, wave).struck()


def beep(seconds, hertz):
    return (tone(seconds, hertz, square).lowpass(3500) * 0.4 + tone(seconds, hertz)).shaped(1, 0.9, 0.7, 0)


def beeps(step, *hertz):
    return mix(beep(step * 1.3, f).at(i * step) for i, f in enumerate(hertz))


def puff(seconds, hertz, q=1.0):
    return noise(seconds).bandpass(hertz, q).struck()


def swish(seconds, hertz, q=2.0):
    return noise(seconds).bandpass(hertz, q).shaped(0.2, 1, 0.6, 0.2, 0)


def thump(seconds, hertz):
    # Driven, so that small speakers have overtones to play.
    return tone(seconds, (hertz * 2.2, hertz, hertz * 0.7, hertz * 0.6)).struck().driven(2.5)


def ring(seconds, hertz, overtones):
    return mix(blip(seconds / (1 + i * 0.5), hertz * ratio) * (0.65 ** i)
               for i, ratio in enumerate((1, *overtones))).normalised()


def wood(hertz, seconds=0.13):
    return ring(seconds, hertz, (1.58, 2.71)) + puff(0.02, hertz * 3) * 0.6


def metal(hertz, seconds):
    return ring(seconds, hertz, (1.47, 2.09, 2.76, 3.91, 5.4)) + puff(0.03, 4000) * 0.5


def bubble(hertz, seconds=0.09):
    return tone(seconds, (hertz, hertz * 2, hertz * 2.8)).struck()


def crackle(count, seconds, low, high):
    return scatter(count, seconds, lambda: puff(0.025, rng.uniform(low, high), 2.5))


def sprinkle(count, seconds, grain):
    """Like `scatter`, but as thick and as loud at the end as at the start, for a loop."""
    return mix(grain().at(rng.uniform(0, seconds)) for _ in range(count)).normalised()


def debris(count, seconds, low, high):
    return scatter(count, seconds, lambda: wood(rng.uniform(low, high), 0.07))


def blast(seconds, hertz):
    roar = noise(seconds).lowpass((5000, 1800, 900, 500, 250)).struck().driven(5)
    return roar + thump(seconds * 0.5, hertz) * 0.4


def voice(seconds, hertz, vowel, vibrato=(6, 0.02), breath=0.1):
    throat = tone(seconds, hertz, saw, vibrato) + noise(seconds) * breath
    return mix(throat.bandpass(formant, 6) * gain for formant, gain in zip(vowel, (1, 0.6, 0.25))).normalised()


def morph(*vowels):
    return tuple(zip(*vowels))


def crowd(count, seconds, contour, vowel):
    def person():
        pitch, size, length = rng.uniform(170, 430), rng.uniform(0.9, 1.25), seconds * rng.uniform(0.65, 1)
        shout = voice(length, tuple(pitch * x * rng.uniform(0.95, 1.05) for x in contour),
                      tuple(tuple(f * size for f in formant) for formant in vowel), (rng.uniform(4, 7), 0.02), 0.5)
        return shout.shaped(0.2, 1, 1, 0.8, 0.6, 0.3, 0).at(rng.uniform(0, 0.12))
    return mix(person() for _ in range(count)).echo(0.07).normalised()


def applause(seconds):
    return play("applause", "c4", seconds)


def groan(seconds, hertz, vowel):
    return voice(seconds, hertz, vowel, (7, 0.05), 0.3).tremolo(31, 0.5).driven(2).shaped(0.3, 1, 1, 0.7, 0)


def cluck(seconds, hertz):
    return voice(seconds, (hertz * 0.7, hertz * 1.15, hertz, hertz * 0.8), (900, 1700, 3100), (55, 0.05)).shaped(0.6, 1, 0.7, 0)


def horn(seconds, hertz):
    reeds = tone(seconds, hertz, saw) + tone(seconds, hertz * 1.26, saw)
    return reeds.driven(2).bandpass(1300, 0.9).lowpass(4000).faded(0.008, 0.03)


def motor(seconds, hertz, firing):
    return (tone(seconds, hertz, saw) + noise(seconds) * 0.3).tremolo(firing, 0.6).lowpass(1100, 1.5).driven(2)


def rotor(seconds):
    return (noise(seconds).lowpass(1100) + tone(seconds, 112, saw).lowpass(600) * 0.5).tremolo(16, 0.92, 3)


def step(hertz):
    return blip(0.08, (hertz * 1.5, hertz, hertz * 0.9)) + puff(0.05, hertz * 5) * 0.45


def jump(hertz):
    return tone(0.18, (hertz, hertz * 1.7, hertz * 2.4), square).lowpass(2800).shaped(1, 0.8, 0.4, 0)


def throw(hertz):
    return voice(0.16, (hertz, hertz * 1.5, hertz * 1.3), morph(AH, OO)).shaped(0.5, 1, 0.8, 0) + swish(0.25, (700, 2600)) * 0.6


def fanfare(top, harmony, bar):
    return play("trumpet", top, bar) + play("brass", harmony, bar) * 0.8 + play("glockenspiel", top, bar) * 0.35


# Heading -> name -> (what it is for, recipe).
GROUPS = {
    "Menu and panels": {
        "click": ("round button press", lambda: blip(0.07, (1300, 850, 800)) + puff(0.015, 3500) * 0.4),
        "toggle": ("two-step switch; arrows, settings", lambda: wood(900) + wood(1350, 0.13).at(0.05)),
        "panel-open": ("rising bubbles", lambda: bubble(330, 0.12) + bubble(495, 0.16).at(0.06) + swish(0.18, (900, 3500)) * 0.2),
        "panel-close": ("falling bubbles", lambda: blip(0.12, (990, 600)) + blip(0.16, (660, 330)).at(0.06)),
        "pause": ("soft marimba pair; `start`, a scene opening", lambda: play("marimba", "g5 c5+e5", 0.2, 0.3)),
        "confirm": ("bright run up; launching a game", lambda: play("marimba", "c5 e5 g5 c6+e6", 0.26) + play("glockenspiel", ". . . c6", 0.26) * 0.5),
        "wrong": ("low double buzz; `unmatch`", lambda: beep(0.12, 233) + beep(0.24, (185, 175)).at(0.13)),
        "whoosh": ("quick swing; `throw_fx`, `releaseBall`", lambda: swish(0.3, (500, 2400, 900))),
        "whoosh-big": ("slow heavy sweep; banners, fly-bys", lambda: swish(0.75, (250, 1500, 700, 300), 1.4)),
        "sparkle": ("glittering run; shine, `stopFlashSound`", lambda: play("celesta", "c6 g6 e6 c7 g6 e7", 0.26)),
    },
    "Clocks and turns": {
        "tick": ("high wood block; clocks", lambda: wood(1250)),
        "tock": ("low wood block; the clock's `tick2`", lambda: wood(880)),
        "countdown": ("3, 2, 1 beep; `tick`, `time_click`, `timer`", lambda: beep(0.18, 659)),
        "countdown-go": ("the octave above; GO, `tick2`, `timetick2`", lambda: beep(0.5, 1318) + beep(0.5, 659) * 0.5),
        "clock-loop": ("tick-tock, twice a second", lambda: mix(wood(f, 0.2).at(0.05 + i * 0.5) for i, f in enumerate((1250, 880, 1250)))),
        "alarm": ("alarm clock; time is up", lambda: mix(metal(1900 + i % 2 * 240, 0.22).at(i * 0.05) for i in range(13))),
        "blip": ("tiny pip; `picker_tick`, `led_tick`, `scoreCount`, reloading", lambda: beep(0.055, 1175)),
        "chosen": ("two quick pips; `picker_selected`", lambda: beeps(0.06, 1047, 1568)),
        "your-turn": ("friendly chime; `nextTurn`, `selectPlayer`", lambda: play("vibraphone", "g5 c6+e6 -", 0.36, 0.35)),
        "whistle": ("referee's whistle", lambda: (tone(0.45, (2500, 2750, 2750, 2700), vibrato=(38, 0.04)) + noise(0.45).bandpass(2800, 4) * 0.3).faded(0.01, 0.08)),
        "bell": ("ring-side bell, twice", lambda: metal(990, 0.7) + metal(990, 0.9).at(0.16)),
    },
    "Jingles": {
        "fight": ("brass ta-da; a match starts or resumes", lambda: fanfare("g4 c5 - -", "g3+d4 c4+e4+g4 - -", 0.45) + drum("crash", 0.7).at(0.11) * 0.35),
        "victory": ("full fanfare; `victory`, `win`", lambda: fanfare("g4 c5 e5 g5 - e5 | g5 - a5 - b5 - | c6", "c4+e4 . . c4+g4 - . | c4+e4 - c4+f4 - d4+g4 - | c3+c4+e4+g4", 0.7) + drum("crash", 1.1).at(1.4) * 0.5),
        "round-over": ("short closing flourish; `over`, `gameoverEkstra`", lambda: play("xylophone", "c6 g5 e5 g5 c5+c6 -", 0.6) + play("pizzicato", "c4 . g3 . c3+c4 -", 0.6) * 0.7),
        "draw": ("shrugging muted trumpet", lambda: play("muted trumpet", "g4 f#4 f4 e4 - -", 1.3, 0.25) + play("tuba", "g2 f#2 f2 e2 - -", 1.3, 0.25) * 0.5),
        "eliminated": ("tumbling notes; a seat is out", lambda: beeps(0.1, 784, 622, 523) + tone(0.35, (392, 370, 262), square, (12, 0.03)).lowpass(2000).shaped(1, 0.8, 0).at(0.3)),
        "level-up": ("climbing arpeggio; `level_up`, `next_level`", lambda: play("square lead", "c5 e5 g5 d5 f#5 a5 d6 -", 0.6, 0.25) + play("glockenspiel", "c5 e5 g5 d5 f#5 a5 d6 -", 0.6) * 0.6),
        "score": ("goal chime; `score`, `tank_scored`, `match`", lambda: play("glockenspiel", "c6 e6 g6", 0.24, 0.5) + play("marimba", "c5 e5 g5+c6", 0.24)),
        "coin": ("small reward; `point`", lambda: beep(0.07, 1175) + blip(0.4, 1760).at(0.06) * 1.3),
        "bonus": ("shower of coins; `ScoreSquareBonus`", lambda: mix(ring(0.3, f, (2, 3)).at(i * 0.055) for i, f in enumerate((1047, 1319, 1175, 1568, 1319, 1760, 2093)))),
    },
    "Pickups": {
        "pop": ("cork pop; things appear, `spawn_pop`, `led_pop`", lambda: bubble(380) + puff(0.012, 2000) * 0.4),
        "grab": ("quick pluck upward", lambda: blip(0.11, (420, 700, 900)) + puff(0.04, 2500) * 0.3),
        "drop": ("soft plop; `drop`, `put`, `put_puck`", lambda: blip(0.14, (650, 300, 240)) + puff(0.03, 1200) * 0.3),
        "power-up": ("rippling rise; `getUpgrade`", lambda: beeps(0.045, 523, 659, 784, 1047, 1319, 1568).echo(0.09, 0.3, 2)),
        "speed-up": ("accelerating zip; `speedUpgrade`, `UpgradeFast`", lambda: tone(0.55, (250, 600, 1900), saw).lowpass(3500).tremolo((12, 35), 0.7).shaped(0.7, 1, 1, 0)),
        "slow-down": ("winding down; `UpgradeSlow`", lambda: tone(0.8, (1100, 350, 130), saw).lowpass((3500, 700)).tremolo((26, 6), 0.7).shaped(1, 1, 0.8, 0)),
        "grow": ("three swelling bloops; `sizeUpgrade`", lambda: mix(tone(0.16, (f, f * 1.6), triangle).shaped(0.5, 1, 0).at(i * 0.11) for i, f in enumerate((220, 294, 392)))),
        "poof": ("cloud of smoke; `smoke_puff`, `UpgradePoof`, `dieSmokeOlme`", lambda: puff(0.4, (1800, 600, 350), 0.9) + thump(0.12, 140) * 0.25),
        "smoke-rise": ("long hiss from the ground; `dumanCikma`", lambda: swish(0.9, (400, 1200, 3200), 1.2).tremolo(13, 0.3)),
    },
    "Bodies": {
        **{f"step-{i}": (f"footstep, {kind}", lambda f=f: step(f)) for i, (f, kind) in enumerate(
            ((260, "padding; `foot`, `stepP1`"), (200, "flat; `stepP2`"), (320, "springy; `stepP3`"), (400, "light; `stepP4`")), 1)},
        "step-snow": ("crunchy footstep", lambda: crackle(12, 0.09, 900, 3200) + thump(0.06, 140) * 0.3),
        **{f"jump-{i}": (f"hop or flip, seat {i}; `jump{i}`", lambda f=f: jump(f)) for i, f in enumerate((262, 330, 392, 494), 1)},
        **{f"throw-{i}": (f"\"hup!\" and a swing, seat {i}", lambda f=f: throw(f)) for i, f in enumerate((300, 360, 230, 440), 1)},
        "punch": ("solid biff; pushes, `basichit`, `zombieHit`", lambda: thump(0.2, 130) + puff(0.1, (2200, 700)).driven(3) * 0.7),
        **{f"slap-{i}": (f"{kind} smack; `zombieSlap{i}`", lambda f=f: puff(0.13, (f, f * 0.6)).driven(3) + thump(0.08, f / 9) * 0.5)
           for i, (f, kind) in enumerate(((2600, "sharp"), (1900, "flat"), (1300, "heavy")), 1)},
        "bonk": ("hollow knock on the head; `hit`", lambda: ring(0.22, 420, (2.3,)) * 0.6 + blip(0.2, (760, 330, 280)) + puff(0.02, 2200) * 0.5),
        "boing": ("spring; `playerBounce`", lambda: tone(0.45, (170, 330, 390), saw, (19, 0.16)).lowpass((2400, 600), 3).struck()),
        "dizzy": ("circling birds; stunned or asleep", lambda: tone(1.1, (1700, 1400), vibrato=(6, 0.2)).tremolo(6, 0.9).shaped(1, 1, 0.7, 0)),
        "knocked-out": ("thud and a sinking \"ooh\"; `death`", lambda: thump(0.2, 120) * 0.7 + voice(0.55, (520, 440, 220), morph(AH, OO)).shaped(0.6, 1, 0.7, 0)),
        "fall": ("slide whistle down; `fall`, `falling`", lambda: tone(1.0, (1900, 1200, 420), triangle, (7, 0.015)).shaped(0.8, 1, 0.8, 0.6, 0)),
        "whee": ("gleeful \"wheee\" on a ramp or a spring; `ucus`", lambda: voice(0.75, (390, 640, 860, 800, 700), morph(OO, EE, EE, EE, EE), (7, 0.03)).shaped(0.4, 1, 1, 0.7, 0) + swish(0.7, (500, 2600, 1200)) * 0.45),
        "scream": ("cartoon \"waaah\", receding; `fall_scream`", lambda: voice(1.1, (560, 760, 680, 560, 440, 330), morph(OO, AH, AH, AH, AH, AW), (9, 0.04)).shaped(0.5, 1, 0.8, 0.5, 0.25, 0)),
    },
    "Creatures and crowds": {
        "chicken-cluck": ("three clucks; `chick_other`", lambda: cluck(0.07, 420) + cluck(0.07, 390).at(0.13) + cluck(0.1, 480).at(0.27)),
        "chicken-squawk": ("startled \"b-gawk\"; `chick_grab`", lambda: cluck(0.07, 480) + cluck(0.34, 820).at(0.1) + noise(0.4).bandpass(1200).tremolo(18, 1, 3).struck() * 0.4),
        "chicken-murmur": ("contented drawl; `chick_slow`", lambda: cluck(0.45, 350).tremolo(28, 0.6) + cluck(0.09, 380).at(0.52)),
        "monster-1": ("low groan; `zombie1`", lambda: groan(0.9, (95, 125, 80), morph(OO, AW, OO))),
        "monster-2": ("questioning groan; `zombie2`", lambda: groan(0.7, (110, 100, 170), morph(AW, OO))),
        "monster-3": ("open growl; `zombie3`", lambda: groan(0.8, (150, 130, 75), morph(AH, AW))),
        "monster-4": ("wavering moan; `zombie4`", lambda: groan(1.0, (130, 180, 120, 160, 100), morph(OO, AH, OO))),
        "monster-rise": ("earth breaks and a roar; `ZombieEscape`", lambda: crackle(25, 0.5, 300, 1400) + groan(0.8, (80, 150, 190, 120), morph(OO, AH, AW)).at(0.1) * 0.7),
        "whale": ("gliding song", lambda: tone(1.3, (190, 420, 520, 380, 240), saw, (5, 0.015)).lowpass(800, 3).shaped(0.3, 1, 1, 0.7, 0).echo(0.19)),
        "crowd-cheer": ("long \"yaay\" and applause; `cheer`", lambda: crowd(18, 2.2, (1, 1.35, 1.4, 1.3, 1.05), morph(EE, AH, AH, AH, AH, AW)) + applause(2.6) * 0.7),
        "crowd-yay": ("short cheer; `cheer2`, `score_cheer`", lambda: crowd(12, 0.9, (1.1, 1.5, 1.3), morph(EE, AH, AH, EE)) + applause(1.0) * 0.4),
        "crowd-aww": ("disappointed sigh; `aww`", lambda: crowd(14, 1.3, (1.1, 1.15, 0.9, 0.7), morph(AH, AW, AW))),
    },
    "Knocks": {
        "bounce": ("rubber ball; `bounce`, `hitBounceBall`", lambda: blip(0.15, (330, 520, 560)) + thump(0.07, 180) * 0.5),
        "bump": ("dull knock on a wall; `bump`, `chair_touch`", lambda: thump(0.16, 140) + wood(340) * 0.7),
        "clack": ("hard pieces meet; `collide_pucks`, a pawn's `hit`", lambda: (wood(1550) + wood(720) * 0.7).driven(2)),
        "cone": ("hollow plastic knock and wobble; `cone_touch`", lambda: (ring(0.32, 300, (2.05, 3.3)) * 0.8 + thump(0.1, 170) * 0.5).tremolo(15, 0.45, 2) + puff(0.03, 1900) * 0.5),
        "piece-land": ("disc rattles home; `on_place_puck`", lambda: mix(wood(620 + 40 * i).at(t) * 0.5 ** i for i, t in enumerate((0, 0.085, 0.14, 0.175)))),
        "hole": ("puck drops in the cup; `hole_end_sfx`", lambda: mix(wood(f, 0.14).at(i * 0.07) * 0.8 ** i for i, f in enumerate((700, 560, 450))) + bubble(260, 0.2).at(0.22)),
        "stretch": ("elastic drawn back; `pull`", lambda: tone(0.35, (55, 130), saw).bandpass((600, 1500), 5).shaped(0.6, 1, 1, 0)),
        "roll": ("castors running out", lambda: (noise(1.6).bandpass((600, 280), 2).tremolo((26, 9), 0.6) + noise(1.6).bandpass(2200, 4).tremolo((13, 5), 1, 6) * 0.3).shaped(1, 0.9, 0.6, 0)),
        "hatch": ("panel slides and latches; `hacth_pull`", lambda: swish(0.22, (700, 1700), 3).tremolo(50, 0.5) + wood(520).at(0.19)),
        "wall-slam": ("heavy gate lands; `frontWallPlacement`", lambda: thump(0.35, 90) + metal(190, 0.45) * 0.7 + puff(0.25, 700) * 0.7),
        "metal-low": ("deep clang; `metalLow`", lambda: metal(260, 0.6)),
        "metal-high": ("bright clink; `metalHigh`", lambda: metal(1150, 0.35)),
        "water-tank": ("booming, sloshing drum; `depo`", lambda: metal(140, 0.9) + swish(0.6, (500, 1100, 400)).tremolo(7, 0.7) * 0.4),
        "bricks": ("tumbling masonry; `brick`", lambda: debris(9, 0.35, 500, 1300) + puff(0.3, 900) * 0.6),
        "crate-break": ("splintering wood; `BoxCrash`", lambda: thump(0.15, 130) * 0.6 + crackle(14, 0.15, 1200, 4000) + debris(10, 0.42, 280, 800)),
    },
    "Snow, water and fire": {
        "snow-hit": ("snowball in the face; `snowHit`", lambda: thump(0.15, 140) * 0.7 + puff(0.22, (2600, 900)) + crackle(8, 0.12, 1500, 4000) * 0.5),
        "snow-pat": ("soft pat; `pat`, `snowClash`", lambda: puff(0.11, (1100, 500)) + thump(0.09, 170) * 0.4),
        "snow-burst": ("ball bursts to powder; `snowExplode`", lambda: puff(0.55, (900, 2500, 4000), 0.8) + thump(0.22, 100) * 0.6 + crackle(22, 0.35, 1500, 5000) * 0.4),
        "snow-roll": ("crunching rise; `snowballSpawn`", lambda: crackle(30, 0.3, 700, 2400) + tone(0.35, (180, 420), triangle).shaped(0.2, 1, 0) * 0.3),
        "splash": ("splash with droplets", lambda: puff(0.7, (900, 2800, 1800), 0.7) + scatter(14, 0.55, lambda: bubble(rng.uniform(350, 1100), 0.06)) * 0.4),
        "splat": ("wet paint; `sleepBomb`", lambda: puff(0.2, (2800, 700, 400), 3).tremolo(60, 0.5) + bubble(190, 0.12) * 0.5),
        "ignite": ("flames catch; `virazoru`, a fireball", lambda: noise(0.8).lowpass((400, 2600, 1100, 500)).shaped(0.3, 1, 0.6, 0.3, 0) + crackle(16, 0.7, 2000, 5000) * 0.4),
        "gas-burst": ("pop and hiss; `gasExplode`", lambda: thump(0.15, 130) * 0.6 + puff(0.7, (4500, 2200), 1.2)),
        "fuse": ("spitting fuse; `fitil`", lambda: noise(0.9).bandpass(5000).tremolo(23, 0.4).shaped(1, 1, 1, 0) * 0.6 + crackle(30, 0.8, 2000, 6000)),
        "zap": ("electric shock; `electric`, `hitKillerObstacle`", lambda: (tone(0.4, (130, 95), saw, (47, 0.4)).highpass(500) + noise(0.4).bandpass(3800) * 0.7).driven(4).lowpass(7000).tremolo(29, 0.6).shaped(1, 0.9, 0)),
    },
    "Shots and bangs": {
        "shoot": ("pop gun", lambda: blip(0.16, (1100, 330, 170), square).lowpass(3000) + puff(0.07, 2000) * 0.7),
        "cannon": ("tank or turret shot", lambda: thump(0.3, 110) + puff(0.25, (2200, 500, 300)).driven(2) * 0.8),
        "laser": ("pew; a ship's `shoot`", lambda: blip(0.24, (2600, 900, 480, 300), saw).lowpass(5000)),
        "laser-big": ("charged volley; `upgradeShoot2`", lambda: (blip(0.3, (1900, 500, 160), saw) + blip(0.3, (1400, 380, 120), square)).lowpass(4500, 2).echo(0.07, 0.5)),
        "ricochet": ("ping off a wall; a tank's `bell`, `hitBounceBullet`", lambda: blip(0.25, (2500, 1800, 1500)) + metal(1700, 0.1) * 0.6),
        "explosion-small": ("short bang; `explode`, `createExplosion`, `own_bullet_hit`", lambda: blast(0.45, 130)),
        "explosion": ("boom; `explosion`, `explosionBall`", lambda: blast(1.0, 85) + crackle(14, 0.6, 800, 3000) * 0.25),
        "explosion-big": ("rolling boom with debris; `explosionNuke`", lambda: blast(1.9, 65) + blast(1.2, 80).at(0.14) * 0.6 + debris(14, 1.2, 300, 1200).at(0.2) * 0.25),
        "confetti": ("party popper; `confetti_shot`, `confetti_pop`", lambda: bubble(260, 0.07) + puff(0.08, 1800).driven(3) + crackle(26, 0.5, 3500, 8000).at(0.04) * 0.35),
        "confetti-loop": ("poppers and clapping over falling confetti; a `confetti_shot` that loops",
                          lambda: (applause(4.6) * 0.3 + sprinkle(160, 4.25, lambda: puff(0.025, rng.uniform(3500, 8000), 2.5)) * 0.2
                                   + sprinkle(5, 4, lambda: bubble(rng.uniform(230, 300), 0.07) + puff(0.08, 1800).driven(3)) * 0.5).cut(4.25)),
        "firework-1": ("whistle, bang and glitter", lambda: tone(0.4, (1100, 2600), vibrato=(30, 0.02)).shaped(0.6, 1, 0.3) * 0.3 + blast(0.6, 120).at(0.4) + crackle(30, 0.7, 2500, 7000).at(0.55) * 0.5),
        "firework-2": ("double bang and crackle", lambda: blast(0.5, 140) + blast(0.5, 110).at(0.17) * 0.7 + crackle(45, 0.9, 2000, 7000).at(0.25) * 0.7),
    },
    "Vehicles": {
        "car-horn": ("beep-beep; `carHorn`", lambda: horn(0.12, 415) + horn(0.24, 415).at(0.17)),
        "car-horn-low": ("one long honk; `carhorn2`", lambda: horn(0.5, 277)),
        "siren": ("police whoop; `policeHorn`", lambda: tone(1.5, (650, 1300) * 4 + (650,), square).lowpass(2600).faded(0.01, 0.3)),
        "brakes": ("tyre squeal", lambda: (tone(0.6, (1750, 1650, 1350), triangle, (43, 0.025)) + tone(0.6, (2300, 1900), vibrato=(31, 0.03)) * 0.4 + noise(0.6).bandpass(1900, 5)).shaped(0.5, 1, 0.9, 0.7, 0)),
        "car-crash": ("crunch of tin; `carhit`", lambda: thump(0.22, 110) + puff(0.3, 1500, 0.7).driven(3) * 0.7 + scatter(6, 0.25, lambda: metal(rng.uniform(350, 1300), 0.22)) * 0.8),
        "bus-door": ("air door and a ding; `getIn`", lambda: puff(0.4, (5000, 3000)) + ring(0.5, 1319, (2.76,)).at(0.2) * 0.6),
        "bus-pass": ("diesel pulls away; `busPass`", lambda: motor(1.8, (55, 85, 70, 105, 90), (18, 34)).shaped(0.4, 1, 0.9, 0.5, 0)),
        "boost": ("rocket kick; `speedJump`", lambda: swish(0.55, (400, 1800, 3500), 1.2) + tone(0.55, (120, 520), saw).lowpass(1800).shaped(1, 0.7, 0) * 0.35),
        "rotor": ("four blade beats, to repeat while held; a helicopter's `pat`", lambda: rotor(0.23).faded()),
        "helicopter": ("flies in and away; `helikopter`", lambda: (rotor(2.2) + tone(2.2, (1500, 1480, 1250)) * 0.02).shaped(0.3, 0.8, 1, 0.5, 0)),
        "rotor-loop": ("hovering helicopter", lambda: rotor(1.25)),
        "engine-loop": ("toy car or boat, `engine`; raise the pitch to rev", lambda: motor(1.25, 84, 28)),
        "thruster-loop": ("rocket burn; a ship's `engineLoop`", lambda: noise(2.25).lowpass(900, 1.2) + tone(2.25, 110, saw, (6, 0.02)).lowpass(500) * 0.2),
        "street-loop": ("distant traffic", lambda: noise(6.25).bandpass(420, 0.6).lowpass(2200).tremolo(1 / 3, 0.4) + motor(2.5, (90, 88, 70), 25).shaped(0, 1, 0).at(0.8) * 0.2 + horn(0.2, 370).echo(0.2).at(4.1) * 0.1),
    },
}

RECIPES = {name: recipe for group in GROUPS.values() for name, (_, recipe) in group.items()}
