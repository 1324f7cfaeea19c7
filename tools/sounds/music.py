"""Music: a small generative composer and the game's tracks.

A track is a chord progression played by a few parts (bass, chords, melody, drums). The melody is
drawn from a generator seeded by the track name, so a track always comes out the same. Every
track is a loop: notes that ring past the loop end are folded back onto its start, so the end
joins the beginning without a seam.
"""

import random

import synth

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
}

# Drum patterns: steps of a sixteenth; a bar of 3/4 uses the first 12 steps.
DRUMS = {
    "pop": {"kick": "x.......x.x.....", "snare": "....x.......x...", "hat": "x.x.x.x.x.x.x.x."},
    "poplight": {"kick": "x.......x.......", "clap": "....x.......x...", "shaker": "..x...x...x...x."},
    "rock": {"kick": "x.....x.x.......", "snare": "....x.......x...", "hat": "xxxxxxxxxxxxxxxx"},
    "electro": {"kick": "x...x...x...x...", "clap": "....x.......x...", "hat": "..x...x...x...x.",
                "shaker": "x.x.x.x.x.x.x.x."},
    "halftime": {"kick": "x.........x.....", "snare": "........x.......", "shaker": "..x...x...x...x."},
    "shuffle": {"kick": "x.......x.......", "snare": "....x.......x...", "hat": "x..xx..xx..xx..x"},
    "tick": {"tick": "x.......x.......", "tock": "....x.......x..."},
    "wood": {"wood": "x...x...x...x...", "shaker": "..x...x...x...x."},
    "gallop": {"kick": "x.......x.......", "shaker": "x.xxx.xxx.xxx.xx", "clap": "....x.......x..."},
    "timpani": {"tom": "x...............", "crash": "x..............."},
    "waltz": {"kick": "x...........", "hat": "....x...x..."},
    "chip": {"kick": "x.......x.......", "snare": "....x.......x...", "hat": "x.x.x.x.x.x.x.x."},
}

RHYTHM_CELLS = [
    # (beat lengths, weight at low density, weight at high density); None marks a rest.
    ((1.0,), 4, 1),
    ((0.5, 0.5), 2, 4),
    ((0.75, 0.25), 1, 2),
    ((0.5, 0.25, 0.25), 0.5, 2),
    ((0.25, 0.25, 0.25, 0.25), 0, 2),
    ((None,), 2, 0.3),
    ((None, 0.5), 1, 1),
]


class Track:
    def __init__(self, name, bpm, key, scale, prog, bars, parts, meter=4, swing=0.0, seed=None,
                 form="AABA", fill=False, density=0.5, mood_range=(12, 26)):
        self.name = name
        self.bpm = bpm
        self.key = key
        self.scale = SCALES[scale]
        self.prog = prog
        self.bars = bars
        self.parts = parts
        self.meter = meter
        self.swing = swing
        self.seed = seed or name
        self.form = form
        self.fill = fill
        self.density = density
        self.mood_range = mood_range

    @property
    def beat_sec(self):
        return 60.0 / self.bpm

    def loop_sec(self):
        return self.bars * self.meter * self.beat_sec


def degree_midi(track, deg, octave_base):
    """Scale degree (any integer) to a MIDI note; degree 0 is the key note at octave_base."""
    oct_, idx = divmod(deg, 7)
    return track.key + octave_base + 12 * oct_ + track.scale[idx]


def chord_degrees(root, seventh=False):
    d = [root, root + 2, root + 4]
    if seventh:
        d.append(root + 6)
    return d


def gen_phrase(rng, track, bars, chords, start_deg, density, end_long):
    """A phrase of the melody: list of (beat offset, degree, length in beats, velocity)."""
    notes = []
    deg = start_deg
    lo, hi = 0, 11
    for b in range(bars):
        chord = chords[b]
        tones = [t % 7 for t in chord_degrees(chord)]
        last_bar = b == bars - 1
        beat = 0.0
        while beat < track.meter - 1e-6:
            if last_bar and end_long and beat >= track.meter - 2:
                # Phrase end: a long chord tone.
                cand = [d for d in range(lo, hi + 1) if d % 7 in tones]
                deg = min(cand, key=lambda d: (abs(d - deg), d))
                notes.append((b * track.meter + beat, deg, track.meter - beat, 0.9))
                break
            weights = [lw + (hw - lw) * density for _, lw, hw in RHYTHM_CELLS]
            cell = rng.choices([c for c, _, _ in RHYTHM_CELLS], weights)[0]
            t = beat
            for length in cell:
                if length is None:
                    t += 0.5 if len(cell) > 1 else 1.0
                    continue
                strong = abs(t - round(t)) < 1e-6 and int(round(t)) % 2 == 0
                step = rng.choices([-2, -1, 0, 1, 2, 3, -3], [2, 5, 1.5, 5, 2, 0.6, 0.6])[0]
                nd = max(lo, min(hi, deg + step))
                if strong:
                    cand = [d for d in range(lo, hi + 1) if d % 7 in tones]
                    nd = min(cand, key=lambda d: (abs(d - nd), rng.random()))
                deg = nd
                vel = 0.95 if strong else 0.75
                notes.append((b * track.meter + t, deg, length, vel))
                t += length
            beat += 1.0  # every cell fills one beat
    return notes


def melody(track, rng, density, bars_total):
    """The lead line over the whole loop, shaped by the track's form (A, A', B ...)."""
    section_bars = max(1, bars_total // len(track.form))
    phrases = {}
    out = []
    for s, letter in enumerate(track.form):
        first = s * section_bars
        chords = [track.prog[(first + b) % len(track.prog)] for b in range(section_bars)]
        if letter in phrases and rng.random() < 0.8:
            base = phrases[letter]
            # Repeat the phrase, with a new ending over its last bar.
            keep = [n for n in base if n[0] < (section_bars - 1) * track.meter]
            tail = gen_phrase(rng, track, 1, chords[-1:], keep[-1][1] if keep else 4, density, True)
            tail = [(n[0] + (section_bars - 1) * track.meter, n[1], n[2], n[3]) for n in tail]
            phrase = keep + tail
        else:
            phrase = gen_phrase(rng, track, section_bars, chords, rng.choice([2, 4, 7]), density, True)
            phrases[letter] = phrase
        out.extend((n[0] + first * track.meter, n[1], n[2], n[3]) for n in phrase)
    return out


def bass_line(track, pattern, bar, chord, next_chord):
    """Bass notes as degrees relative to the chord root."""
    m = track.meter
    r = 0
    next_chord = (next_chord - chord) % 7
    ev = []
    if pattern == "root8":
        ev = [(i * 0.5, r if i % 4 != 3 else r + 4, 0.45, 0.9 if i % 2 == 0 else 0.7) for i in range(m * 2)]
    elif pattern == "octave8":
        ev = [(i * 0.5, r + (7 if i % 2 else 0), 0.4, 0.9 if i % 2 == 0 else 0.7) for i in range(m * 2)]
    elif pattern == "root4":
        ev = [(i, r if i % 2 == 0 else r + 4, 0.9, 0.9) for i in range(m)]
    elif pattern == "walk":
        approach = next_chord - 1 if next_chord else -1
        steps = [r, r + 2, r + 4, approach - 7 if approach > 4 else approach]
        ev = [(i, steps[i % 4], 0.9, 0.9) for i in range(m)]
    elif pattern == "oompah":
        ev = [(i, r if i % 2 == 0 else r + 4 - 7, 0.45, 0.9) for i in range(m)]
    elif pattern == "pulse16":
        ev = [(i * 0.25, r + (7 if i % 8 == 6 else 0), 0.2, 0.9 if i % 4 == 0 else 0.6) for i in range(m * 4)]
    elif pattern == "long":
        ev = [(0, r, m - 0.1, 0.9)]
    elif pattern == "waltz":
        ev = [(0, r, 0.9, 0.9)]
    return [(bar * m + t, d, length, v) for t, d, length, v in ev]


def chord_part(track, pattern, bar, chord, rng):
    m = track.meter
    tones = chord_degrees(chord, seventh=pattern in ("stab", "comp") and chord in (1, 4))
    ev = []
    if pattern == "pad":
        ev = [(0, d, m, 0.6) for d in tones]
    elif pattern == "stab":
        for t in [0.5 + i for i in range(m)]:
            ev += [(t, d, 0.3, 0.7) for d in tones]
    elif pattern == "comp":
        for t in range(m):
            ev += [(t, d, 0.8, 0.75 if t % 2 == 0 else 0.6) for d in tones]
    elif pattern == "block":
        ev = [(0, d, 1.8, 0.8) for d in tones] + [(2, d, 1.8, 0.7) for d in tones]
    elif pattern in ("arp8", "arp16"):
        step = 0.5 if pattern == "arp8" else 0.25
        seq = tones[:3] + [tones[0] + 7] + [tones[2], tones[1]]
        for i in range(int(m / step)):
            ev.append((i * step, seq[i % len(seq)], step * 1.6, 0.8 if i % 2 == 0 else 0.6))
    elif pattern == "waltz":
        for t in (1, 2):
            ev += [(t, d, 0.7, 0.6) for d in tones]
    return [(bar * m + t, d, length, v) for t, d, length, v in ev]


def render(track, sr):
    """The loop as a list of samples (mono), not yet normalised."""
    rng = random.Random(synth.seed_of(track.seed))
    bsec = track.beat_sec
    loop_n = int(round(track.loop_sec() * sr))
    buf = [0.0] * loop_n
    buses = {}

    def at(beat):
        # Swing delays the off-beat eighths.
        whole, frac = divmod(beat, 1.0)
        if track.swing and abs(frac - 0.5) < 1e-6:
            frac += track.swing * 0.5
        return (whole + frac) * bsec

    def play(bus, inst, midi, beat, beats, vel, gain):
        x = synth.note(inst, midi, round(beats * bsec, 4), sr, round(vel, 2))
        synth.add_into(buses.setdefault(bus, [0.0] * loop_n), x, int(at(beat) * sr), gain)

    for part in track.parts:
        role, inst, octave, pattern, gain = part
        if role == "lead":
            density = pattern if isinstance(pattern, float) else track.density
            for beat, deg, length, vel in melody(track, rng, density, track.bars):
                play("lead", inst, degree_midi(track, deg, octave), beat, length * 0.92, vel, gain)
        elif role == "bass":
            for bar in range(track.bars):
                c = track.prog[bar % len(track.prog)]
                nc = track.prog[(bar + 1) % len(track.prog)]
                # Roots from the fifth degree up sit below the key note.
                root = c % 7 - (7 if c % 7 >= 4 else 0)
                for beat, off, length, vel in bass_line(track, pattern, bar, c, nc):
                    play("dry", inst, degree_midi(track, root + off, octave), beat, length, vel, gain)
        elif role == "chords":
            for bar in range(track.bars):
                c = track.prog[bar % len(track.prog)]
                for beat, deg, length, vel in chord_part(track, pattern, bar, c, rng):
                    play("chords", inst, degree_midi(track, deg, octave), beat, length, vel, gain)
        elif role == "drums":
            pat = DRUMS[pattern]
            steps = track.meter * 4
            for bar in range(track.bars):
                last = bar == track.bars - 1
                for name, row in pat.items():
                    for i in range(steps):
                        if track.fill and last and i >= steps - 4:
                            continue
                        if row[i % len(row)] == "x":
                            vel = 1.0 if i % 4 == 0 else 0.8
                            x = synth.drum(name, sr, vel)
                            synth.add_into(buses.setdefault("drums", [0.0] * loop_n), x,
                                           int(at(bar * track.meter + i / 4.0) * sr), gain)
                if track.fill and last:
                    for i in range(steps - 4, steps):
                        for name in ("snare", "tom"):
                            x = synth.drum(name, sr, 0.6 + 0.1 * (i - steps + 4))
                            synth.add_into(buses.setdefault("drums", [0.0] * loop_n), x,
                                           int(at(bar * track.meter + i / 4.0) * sr), gain * 0.7)

    for bus, x in buses.items():
        if bus == "lead":
            x = synth.echo(x, sr, bsec * 0.75, 0.3, 0.25)
        elif bus == "chords":
            x = synth.echo(x, sr, bsec * 0.5, 0.2, 0.12)
        synth.add_into(buf, x, 0)
    # Fold everything that rings past the loop end onto its start.
    tail = buf[loop_n:]
    del buf[loop_n:]
    while tail:
        chunk, tail = tail[:loop_n], tail[loop_n:]
        synth.add_into(buf, chunk, 0)
    return buf


def tracks():
    L = "lead"
    B = "bass"
    C = "chords"
    D = "drums"
    pizz = dict(key=53, scale="major", prog=[0, 4, 0, 4, 3, 0, 1, 4], bars=16,
                parts=[(B, "pluck", -12, "oompah", 0.9), (C, "pluck", 0, "stab", 0.35),
                       (L, "pluck", 12, 0.65, 0.8), (L, "marimba", 24, 0.3, 0.25), (D, "wood", 0, "wood", 0.6)],
                seed="comicalpizzicato", form="AABA", density=0.65)
    return [
        Track("menu", 118, 53, "major", [0, 5, 3, 4], 16,
              [(B, "subbass", -12, "root8", 0.8), (C, "epiano", 0, "stab", 0.3),
               (L, "marimba", 12, 0.5, 0.9), (D, "poplight", 0, "poplight", 0.6)]),
        Track("main", 136, 55, "major", [0, 3, 4, 0, 5, 3, 1, 4], 16,
              [(B, "bass", -12, "octave8", 0.8), (C, "strings", 0, "pad", 0.2),
               (L, "lead", 12, 0.55, 0.45), (D, "pop", 0, "pop", 0.7)], fill=True),
        Track("digitalworld", 128, 57, "minor", [0, 5, 6, 4], 16,
              [(B, "synbass", -24, "pulse16", 0.6), (C, "chip", 12, "arp16", 0.22),
               (L, "chipsq", 12, 0.35, 0.3), (D, "electro", 0, "electro", 0.65)]),
        Track("distantfuture", 96, 50, "dorian", [0, 3, 0, 6], 12,
              [(B, "subbass", -12, "long", 0.8), (C, "pad", 0, "pad", 0.25), (C, "glock", 12, "arp8", 0.25),
               (L, "flute", 12, 0.3, 0.5), (D, "halftime", 0, "halftime", 0.5)], form="ABC"),
        Track("se/Thinking", 120, 60, "major", [0, 3, 4, 0, 5, 1, 4, 4], 10,
              [(B, "pluck", -12, "walk", 0.8), (C, "epiano", 0, "comp", 0.22),
               (L, "marimba", 12, 0.35, 0.8), (D, "tick", 0, "tick", 0.7)], form="AB"),
        Track("se/Thinking_Long", 112, 51, "major", [0, 5, 1, 4, 0, 3, 1, 4], 16,
              [(B, "pluck", -12, "walk", 0.8), (C, "harp", 0, "arp8", 0.3),
               (L, "epiano", 12, 0.3, 0.55), (D, "tick", 0, "tick", 0.7)]),
        Track("comicalpizzicato", 112, **pizz),
        Track("comicalpizzicato_fast", 150, **pizz),
        Track("NewWorld", 80, 58, "major", [0, 3, 4, 0, 5, 1, 4, 0, 3, 0, 4, 4], 12,
              [(B, "subbass", -12, "long", 0.8), (C, "strings", 0, "pad", 0.3),
               (L, "brass", 0, 0.25, 0.45), (D, "timpani", 0, "timpani", 0.7)], form="ABC"),
        Track("yukiusaginokakekko", 168, 64, "major", [0, 4, 5, 3, 0, 4, 3, 4], 24,
              [(B, "pluck", -12, "root8", 0.7), (C, "bell", 12, "arp8", 0.18),
               (L, "glock", 12, 0.7, 0.6), (D, "gallop", 0, "gallop", 0.55)], form="AABABA"),
        Track("opening-nichijou", 150, 62, "major", [0, 4, 5, 3], 16,
              [(B, "bass", -12, "octave8", 0.8), (C, "epiano", 0, "comp", 0.22),
               (L, "lead", 12, 0.6, 0.45), (D, "rock", 0, "rock", 0.6)], fill=True),
        Track("result", 100, 60, "major", [0, 3, 1, 4, 0, 3, 4, 0], 12,
              [(B, "subbass", -12, "root4", 0.8), (C, "strings", 0, "pad", 0.25),
               (L, "brass", 12, 0.4, 0.4), (C, "harp", 12, "arp8", 0.2), (D, "poplight", 0, "poplight", 0.55)],
              form="ABA"),
        Track("koritokanenoodori", 104, 52, "harmonic", [0, 3, 4, 0, 5, 3, 1, 4], 16,
              [(B, "subbass", -12, "walk", 0.9), (C, "epiano", 0, "stab", 0.25),
               (L, "reed", 12, 0.45, 0.45), (D, "shuffle", 0, "shuffle", 0.5)], swing=0.33),
        Track("fruitsparfait", 124, 57, "major", [0, 5, 3, 4, 0, 5, 1, 4], 16,
              [(B, "subbass", -12, "root4", 0.8), (C, "marimba", 0, "arp8", 0.35),
               (L, "glock", 12, 0.55, 0.6), (D, "poplight", 0, "poplight", 0.6)]),
        Track("brightening", 116, 55, "major", [0, 4, 5, 3, 0, 4, 3, 4], 16,
              [(B, "bass", -12, "root8", 0.75), (C, "harp", 0, "arp16", 0.22),
               (L, "flute", 12, 0.5, 0.55), (D, "pop", 0, "pop", 0.55)]),
        Track("dict", 84, 53, "major", [0, 3, 4, 0, 5, 1, 4, 0], 16,
              [(B, "subbass", -12, "waltz", 0.8), (C, "harp", 0, "waltz", 0.3),
               (L, "epiano", 12, 0.3, 0.6)], meter=3),
        Track("lastquiz", 150, 48, "harmonic", [0, 5, 3, 4], 16,
              [(B, "synbass", -12, "pulse16", 0.55), (C, "strings", 0, "stab", 0.2),
               (L, "brass", 12, 0.5, 0.4), (D, "rock", 0, "rock", 0.65)], fill=True),
        Track("popscorn", 132, 57, "minor", [0, 0, 4, 4, 5, 3, 4, 4], 16,
              [(B, "synbass", -12, "root8", 0.55), (L, "chipsq", 12, 0.85, 0.35),
               (C, "marimba", 0, "stab", 0.3), (D, "electro", 0, "electro", 0.6)]),
        Track("two_dimensions", 140, 60, "major", [0, 5, 3, 4], 16,
              [(B, "chipbass", -12, "octave8", 0.6), (C, "chipsq", 0, "arp16", 0.15),
               (L, "chip", 12, 0.6, 0.35), (D, "chip", 0, "chip", 0.55)], fill=True),
    ]
