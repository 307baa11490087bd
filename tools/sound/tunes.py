"""The music. midi.py explains the notes, band.py the patterns."""

from band import Section, Tune

TUNES = {
    "toy-box": Tune(
        "Bouncy marimba and clarinet. The menu, Pair Grab, Four in a Row",
        tempo=132, form="AaB", swing=0.6, bass="upright bass", backing="pizzicato", double="glockenspiel",
        a=Section(
            "marimba",
            """e5 g5 . e5 c5 . g4 c5 | e5 g5 . a5 g5 - . . | f5 a5 . f5 c5 . a4 c5 | d5 e5 f5 e5 d5 - . . |
               e5 g5 . e5 c5 . g4 c5 | e5 a5 . b5 c6 - a5 . | f5 a5 f5 d5 g5 . b4 d5 | c5 . g4 . c5 - . .""",
            "C | C | F | G | C | Am | Dm G | C", "1 . . . 5 . v .", ". . x . . . x x",
            {"kick": "X...x...", "clap": "..x...x.", "hat": "xoxoxoxo", "high block": ".......o"}),
        b=Section(
            "clarinet",
            """a4 - - c5 f5 - e5 f5 | g5 - d5 - b4 - . . | g4 - - b4 e5 - d5 e5 | c5 - e5 - a4 - . . |
               f5 - f5 e5 d5 - a4 . | e5 - e5 d5 c5 - g4 . | f#4 a4 d5 f#5 a5 - f#5 - | g5 . f5 . d5 . b4 .""",
            "F | G | Em | Am | Dm | C | D7 | G7", "1 3 5 3", "1 5 8 5 3 5 8 5",
            {"kick": "X..ox...", "rim": "..X...X.", "tambourine": "o.xoo.xo"})),

    "picnic": Tune(
        "Unhurried whistling over a bossa guitar. Pawn Flick, Chair Curling, Puck Putt",
        tempo=104, form="Ab", bass="upright bass", backing="nylon guitar", double="flute",
        a=Section(
            "whistle",
            """bb5 - - g5 . f5 g5 - | eb5 - - - . c5 eb5 g5 | ab5 - - f5 . eb5 f5 - | d5 - - - . bb4 d5 f5 |
               bb5 - - g5 . f5 g5 - | c6 - - g5 . e5 g5 - | ab5 - g5 f5 - d5 f5 - | eb5 - - - - - . .""",
            "Eb | Cm7 | Fm7 | Bb7 | Gm7 | C7 | Fm7 Bb7 | Eb", "1 - . 5 5 - . 1", "x - . x - . x -",
            {"kick": "x..ox..o", "rim": "X..X..X.", "maracas": "xoxoxoxo"}),
        b=Section(
            "vibraphone",
            """. c5 eb5 ab5 c6 - bb5 ab5 | b5 - - ab5 eb5 - - . | . bb4 d5 g5 bb5 - a5 g5 | g5 - - e5 c5 - - . |
               ab5 - g5 ab5 - f5 c5 - | a5 - g5 a5 - f5 c5 - | bb5 - - ab5 - - f5 - | d5 - - - f5 - ab5 -""",
            "Ab | Abm | Gm7 | C7 | Fm7 | F7 | Bb7 | Bb7", "1 - . 5 5 - . 1", "1 5 x - 1 x - 5",
            {"kick": "x..ox..o", "rim": "..X..X..", "ride": "x.xo.ox.", "high conga": "......oo"})),

    "barn-dance": Tune(
        "Banjo and fiddle hoedown. Coop Scoop, Pair Grab",
        tempo=148, form="AaB", bass="tuba", backing="steel guitar", double="harmonica",
        a=Section(
            "banjo",
            """g4 a4 b4 d5 . d5 b4 d5 | e5 d5 b4 g4 b4 - d5 . | e5 . e5 g5 e5 d5 c5 e5 | d5 b4 g4 b4 d5 - . . |
               g4 a4 b4 d5 . d5 b4 d5 | e5 g5 e5 d5 b4 - g4 . | a4 b4 c5 a4 d5 c5 a4 f#4 | g4 . d5 . g4 - . .""",
            "G | G | C | G | G | Em | D7 | G", "1 . . . v . . .", ". . x . . . x .",
            {"kick": "X...X...", "snare": "..xo..xo", "high block": "o...o...", "low block": "..o...o."}),
        b=Section(
            "fiddle",
            """g5 - - e5 g5 - a5 - | g5 - e5 - c5 - e5 - | d5 - - b4 d5 - e5 - | d5 - b4 - g4 - . . |
               g5 - - e5 g5 - a5 - | b5 - g5 - d5 - g5 - | a5 - e5 - c#5 - e5 - | d5 - f#5 - a5 - . .""",
            "C | C | G | G | C | G | A7 | D7", "1 . 3 . 5 . 3 .", "1 5 x 5 1 5 x x",
            {"kick": "X.x.X.x.", "clap": "..x...x.", "tambourine": "oxoxoxox"})),

    "harbour": Tune(
        "Steel-drum calypso. Boat Race, Run Race, Puck Putt",
        tempo=130, form="AaB", bass="finger bass", backing="clean guitar", double="flute",
        a=Section(
            "steel drums",
            """a4 c5 . f5 . f5 e5 f5 | d5 - . bb4 . d5 f5 . | e5 g5 . e5 . c5 d5 e5 | f5 - . c5 a4 - . . |
               a4 c5 . f5 . f5 g5 a5 | bb5 - . f5 . d5 f5 . | g5 g5 . e5 . c5 e5 g5 | f5 . f5 f5 . . . .""",
            "F | Bb | C7 | F | F | Bb | C7 | F", "1 - . 3 5 . 5 .", ". x . x . x x .",
            {"kick": "X...X...", "rim": "...X..X.", "maracas": "xoooxoooxoooxooo", "high conga": "..o...xo"}),
        b=Section(
            "trumpet",
            """d5 - - f5 - - d5 . | c5 - - a4 - - f4 . | g4 a4 bb4 c5 . e5 . d5 | c5 - - - . a4 bb4 c5 |
               d5 - - f5 - - g5 . | a5 - - f5 - - d5 . | d5 d5 . b4 . g4 b4 d5 | c5 . e5 . g5 - . .""",
            "Bb | F | C7 | F | Bb | Dm | G7 | C7", "1 - . 5 - . 8 .", ". x x . . x x .",
            {"kick": "X.x.X.x.", "snare": "...x..x.", "cowbell": "o.o.oo.o", "low conga": ".x...x.x"})),

    "snow-day": Tune(
        "Sleigh bells, celesta and flute. Snow Fight, Frost and Fire",
        tempo=140, form="AaB", bass="upright bass", backing="pizzicato", double="ocarina",
        a=Section(
            "celesta",
            """a5 . a5 b5 a5 . f#5 . | d6 - c#6 b5 a5 - . . | b5 . b5 d6 b5 . g5 . | e5 f#5 g5 b5 a5 - . . |
               a5 . a5 b5 a5 . f#5 . | d6 - e6 f#6 d6 - b5 . | g5 b5 e6 d6 c#6 a5 b5 c#6 | d6 . a5 . d5 - . .""",
            "D | D | G | Em A | D | Bm | Em A | D", "1 . 5 . 8 . 5 .", ". x . x . x . x",
            {"kick": "x...x...", "sleigh bells": "XxXxXxXx", "rim": "..x...x."}),
        b=Section(
            "flute",
            """f#5 - - - b5 - c#6 d6 | c#6 - a5 - f#5 - - . | g5 - - - b5 - d6 b5 | a5 - f#5 - d5 - - . |
               e5 f#5 g5 . b5 - g5 . | f#5 g5 a5 . d6 - a5 . | g#5 - b5 - e6 - d6 - | c#6 - a5 - g5 - e5 -""",
            "Bm | F#m | G | D | Em | D | E7 | A7", "1 - . 1 5 - . .", "1 3 5 8 5 3 5 8",
            {"kick": "x..ox...", "sleigh bells": "X.XxX.Xx", "snare": "..o...x.", "high block": "o..oo..."})),

    "midnight": Tune(
        "Tiptoeing, comic-spooky swing. Midnight Chase",
        tempo=126, form="AaB", swing=0.64, bass="upright bass", backing="harpsichord", double="clarinet",
        a=Section(
            "xylophone",
            """d5 . f5 . a5 g#5 a5 . | f5 . d5 . a4 - . . | bb4 . d5 . g5 f#5 g5 . | e5 . c#5 . a4 - . . |
               d5 . f5 . a5 g#5 a5 . | d6 . bb5 . f5 - . d5 | e5 f5 g5 e5 c#5 . a4 c#5 | d5 . a4 . d5 . . .""",
            "Dm | Dm | Gm | A7 | Dm | Bb | A7 | Dm", "1 . . . 5 . . 3", ". . x . . . x .",
            {"kick": "X...x...", "rim": "..X...X.", "hat": "x.xox.xo", "low block": ".......x"}),
        b=Section(
            "whistle",
            """g5 - - - bb5 - d6 - | a5 - - - f5 - - . | e5 - - - g5 - c#6 - | d6 - - - a5 - - . |
               bb5 - - a5 g5 - d5 - | a5 - - g5 f5 - d5 - | e5 - g#5 - b5 - d6 - | c#6 - - - a5 - . .""",
            "Gm | Dm | A7 | Dm | Gm | Dm | E7 | A7", "1 . 3 . 5 . 3 .", "1 5 8 5 3 5 8 5",
            {"kick": "X..ox...", "snare": "..o...x.", "ride": "x.xox.xo", "low tom": ".....o.."})),

    "star-run": Tune(
        "Racing synthesisers. Orbit Scuffle, Rocket Race, Goal Guard, Rotor Rumble, Bomb Bounce",
        tempo=152, form="AaB", bass="synth bass", backing="polysynth", double="glockenspiel",
        a=Section(
            "square lead",
            """a4 . e5 . a5 - g5 e5 | f5 - - c5 . c5 d5 e5 | g5 - - e5 . c5 e5 g5 | d5 - - - b4 - g4 . |
               a4 . e5 . a5 - b5 c6 | a5 - - f5 . f5 g5 a5 | b5 - - g5 . d5 g5 b5 | a5 - - - e5 - . .""",
            "Am | F | C | G | Am | F | G | Am", "1 1 8 1 1 8 1 8", "1 5 8 5 1 5 8 5 1 5 8 5 3 5 8 5",
            {"kick": "X.X.X.X.", "snare": "..X...X.", "hat": "o.xoo.xoo.xoo.xo"}),
        b=Section(
            "saw lead",
            """c5 - - f5 - - a5 - | g5 - - d5 - - b4 - | b4 - - e5 - - g5 - | a5 - g5 - e5 - c5 - |
               d5 - - f5 - - a5 - | c6 - - a5 - - f5 - | b5 - - g#5 - - e5 - | g#5 . b5 . g#5 . e5 .""",
            "F | G | Em | Am | Dm | F | E | E7", "1 8 1 8 1 8 5 8", "x - . x - . x .",
            {"kick": "X.X.X.X.", "clap": "..X...X.", "open hat": ".x.x.x.x"})),

    "rush-hour": Tune(
        "Brassy funk. Last Bus Home, Rooftop Shove, Ricochet Tanks, Paint and Bank, Vanishing Floor",
        tempo=128, form="AaB", bass="slap bass", backing="clavinet", double="organ",
        a=Section(
            "brass",
            """e5 . e5 d5 . b4 d5 e5 | . g5 . e5 c#5 - a4 . | e5 . e5 d5 . b4 d5 e5 | . a5 . g5 a5 - . . |
               b5 . b5 a5 . g5 e5 g5 | . a5 . g5 e5 - c#5 . | c5 e5 g5 . b4 d#5 f#5 . | e5 . . e5 . . . .""",
            "Em7 | A7 | Em7 | A7 | Em7 | A7 | C B7 | Em7",
            "1 - . 1 . . 8 . . 1 5 . 8 . 5 .", ". . x . x . . x . . x . x . x x",
            {"kick": "X..x..x...x.....", "snare": "....X..o.o..X...", "hat": "xoxoxoxoxoxoxo..", "open hat": ".......x"}),
        b=Section(
            "alto sax",
            """g4 - c5 e5 - d5 c5 - | a4 - d5 f#5 - e5 d5 - | f#5 - - d5 b4 - a4 b4 | e5 - - - . b4 d5 e5 |
               e5 - c5 a4 - c5 e5 - | g5 - e5 c5 - e5 g5 - | f#5 . f#5 . d#5 - b4 - | a4 b4 d#5 f#5 . . . .""",
            "C | D | Bm7 | Em7 | Am7 | C | B7 | B7", "1 8 1 8 1 8 5 8", "x . . x . . x .",
            {"kick": "X.X.X.X.", "clap": "..X...X.", "open hat": ".x.x.x.x", "cowbell": "o..o..o."})),
}
