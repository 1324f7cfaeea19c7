"""Sound effects, one function a resource name (below Sounds/)."""

import math
import random

import synth
from synth import add_into, env_adsr, env_exp, mul, noise, osc, scale

SR = 32000


def rng_for(name):
    return random.Random(synth.seed_of("se/" + name))


def at(buf, sec, x, gain=1.0):
    add_into(buf, x, int(sec * SR), gain)


def n_of(sec):
    return int(sec * SR)


def inst(name, midi, dur, vel=1.0):
    return list(synth.note(name, midi, dur, SR, vel))


def tone(wave, freq, dur, decay=None, a=0.003, r=0.03, sweep_to=None, vib=0.0, vib_rate=6.0, cutoff=None):
    n = n_of(dur)
    x = osc(wave, freq, n, SR, vib_rate=vib_rate, vib_depth=vib, sweep_to=sweep_to)
    if cutoff:
        x = synth.lowpass(x, cutoff, SR)
    e = env_exp(n, SR, decay, a) if decay else env_adsr(n, SR, a, 0.02, 1.0, r)
    return mul(x, e)


def chord(name, midis, dur, vel=1.0):
    out = []
    for m in midis:
        add_into(out, inst(name, m, dur, vel), 0, 1.0 / len(midis) ** 0.5)
    return out


def arpeggio(name, midis, step, dur, vel=1.0):
    out = []
    for i, m in enumerate(midis):
        add_into(out, inst(name, m, dur, vel), n_of(i * step))
    return out


def sparkle(rng, count, span, lo=96, hi=108):
    out = []
    for _ in range(count):
        m = rng.randrange(lo, hi)
        add_into(out, inst("glock", m, 0.05, 0.5), n_of(rng.random() * span), 0.35)
    return out


def roll(rng, dur, rate=24.0, start_vel=0.35, end_vel=1.0):
    out = []
    hits = int(dur * rate)
    for i in range(hits):
        v = start_vel + (end_vel - start_vel) * i / max(1, hits - 1)
        t = i / rate + (rng.random() - 0.5) * 0.004
        add_into(out, list(synth.drum("snare", SR, 1.0)), n_of(max(0.0, t)), v * 0.7)
    return out


def crash(gain=1.0):
    return scale(list(synth.drum("crash", SR)), gain)


def timpani(midi, dur=1.2, gain=1.0):
    n = n_of(dur)
    f = synth.midi_hz(midi)
    x = synth.mix(osc("sine", f, n, SR), scale(osc("sine", f * 1.5, n, SR), 0.3))
    return scale(mul(x, env_exp(n, SR, 0.35, 0.002)), gain)


def brass_chord(midis, dur, vel=1.0):
    return chord("brass", midis, dur, vel)


# ---- Effects ---------------------------------------------------------------------------------

def title():
    rng = rng_for("title")
    out = arpeggio("glock", [72, 76, 79, 84, 88], 0.09, 0.3)
    at(out, 0.45, chord("bell", [84, 88, 91, 96], 1.2), 0.9)
    at(out, 0.45, chord("strings", [60, 64, 67, 72], 1.3), 0.5)
    at(out, 0.5, sparkle(rng, 14, 1.0), 0.8)
    return synth.reverb(out, SR, 0.3)


def pi():
    return tone("square", 1760, 0.07, decay=0.03, cutoff=6000)


def clear5():
    # The right-answer "ping-pong": a high chime falling a major third.
    out = []
    at(out, 0.0, chord("chime", [88, 95], 0.3), 1.0)
    at(out, 0.16, chord("chime", [84, 91], 0.7), 1.0)
    return synth.reverb(out, SR, 0.2, 0.8)


def collect_short():
    out = chord("chime", [91, 98], 0.15)
    at(out, 0.0, inst("glock", 103, 0.1, 0.6), 0.4)
    return synth.fade_out(out, 0.15, SR)[: n_of(0.55)]


def clear7():
    rng = rng_for("clear7")
    out = arpeggio("chime", [84, 88, 91, 96], 0.07, 0.25)
    at(out, 0.3, chord("chime", [84, 88, 91, 96, 100], 1.0), 1.0)
    at(out, 0.3, chord("glock", [96, 103], 0.8), 0.5)
    at(out, 0.25, sparkle(rng, 18, 1.1, 100, 112), 0.9)
    return synth.reverb(out, SR, 0.3)


def click():
    return list(synth.drum("wood", SR))[: n_of(0.04)]


def ss19():
    out = tone("square", 880, 0.09, decay=0.04, cutoff=4000)
    at(out, 0.09, tone("square", 587, 0.14, decay=0.06, cutoff=3000))
    return out


def trig():
    # A quiz-show buzzer: a loud, bright two-tone square blast that drops a little in pitch.
    out = []
    for f in (740.0, 1109.0, 1480.0):
        at(out, 0, tone("square", f, 0.5, a=0.002, r=0.12, sweep_to=f * 0.96, cutoff=5000), 0.5)
    return out


def countdown():
    out = tone("sine", 1000, 0.2, decay=0.08)
    at(out, 0, tone("sine", 2000, 0.15, decay=0.04), 0.35)
    return out


def det1():
    # An alarm bell: a hammer striking fast, then ringing out.
    out = []
    strike = inst("bell", 90, 0.05)
    for i in range(20):
        at(out, i * 0.05, strike, 0.5)
    at(out, 1.0, inst("bell", 90, 0.6), 0.7)
    return synth.fade_out(out, 0.3, SR)


def getscore1():
    out = tone("pulse25", 988, 0.045, decay=0.03, cutoff=7000)
    at(out, 0.04, tone("pulse25", 1319, 0.06, decay=0.03, cutoff=7000))
    return out


def getscore2():
    out = tone("pulse25", 988, 0.06, decay=0.04, cutoff=7000)
    at(out, 0.06, tone("pulse25", 1319, 0.35, decay=0.12, cutoff=7000))
    at(out, 0.06, inst("glock", 100, 0.3), 0.3)
    return out


def q():
    out = []
    at(out, 0.0, brass_chord([55, 62], 0.1), 0.8)
    at(out, 0.14, brass_chord([55, 62], 0.1), 0.8)
    at(out, 0.3, brass_chord([60, 64, 67, 72], 0.45), 1.0)
    at(out, 0.3, timpani(36, 0.8))
    return synth.reverb(out, SR, 0.2)


def start9b():
    out = []
    for i, m in enumerate([60, 64, 67]):
        at(out, i * 0.11, brass_chord([m, m + 12], 0.09))
    at(out, 0.36, brass_chord([60, 64, 67, 72, 76], 1.1))
    at(out, 0.36, crash(0.8))
    at(out, 0.36, timpani(36))
    at(out, 0.36, chord("glock", [84, 88, 91], 0.6), 0.5)
    return synth.reverb(out, SR, 0.25)


def start8():
    rng = rng_for("start8")
    out = roll(rng, 1.0, 20, 0.2, 0.8)
    for i, m in enumerate([55, 56, 59]):
        at(out, 0.4 + i * 0.2, brass_chord([m, m + 12], 0.17), 0.8)
    at(out, 1.0, brass_chord([60, 63, 67, 72, 75], 1.3))
    at(out, 1.0, crash())
    at(out, 1.0, timpani(36, 1.5))
    at(out, 1.0, chord("strings", [48, 55, 60], 1.4), 0.6)
    return synth.reverb(out, SR, 0.3)


def start10():
    out = []
    for i in range(6):
        at(out, i * 0.3, timpani(31, 0.4, 0.6 + 0.08 * i))
    at(out, 1.8, brass_chord([49, 55, 61, 64], 1.2), 1.0)
    at(out, 1.8, crash(0.9))
    at(out, 1.8, timpani(25, 1.6))
    at(out, 0.0, chord("pad", [37, 43], 1.8), 0.6)
    return synth.fade_out(synth.reverb(out, SR, 0.35, 1.3), 0.4, SR)


def finished():
    out = []
    at(out, 0.0, brass_chord([67, 71, 74], 0.12))
    at(out, 0.16, brass_chord([72, 76, 79, 84], 0.9))
    at(out, 0.16, crash(0.8))
    at(out, 0.16, timpani(36))
    return synth.reverb(out, SR, 0.25)


def wrong():
    out = []
    for start in (0.0, 0.28):
        for f in (146.0, 155.0):
            at(out, start, tone("saw", f, 0.24, a=0.004, r=0.03, cutoff=1800), 0.5)
    return out


def present_col_ans():
    # The answer comes after four beats of 0.4 s: roll over them, then a hit and a short fanfare.
    rng = rng_for("PresentColAns")
    out = roll(rng, 1.6, 26, 0.25, 1.0)
    at(out, 1.6, crash())
    at(out, 1.6, list(synth.drum("kick", SR)))
    at(out, 1.6, brass_chord([60, 64, 67, 72], 0.6), 0.9)
    return synth.reverb(out, SR, 0.2)


def slot_start():
    out = arpeggio("chip", [60, 64, 67, 72, 76, 79, 84], 0.06, 0.08)
    at(out, 0.45, chord("chipsq", [72, 76, 79, 84], 0.3), 0.8)
    return out


def ss21():
    return inst("pluck", 88, 0.08)[: n_of(0.25)]


def slot_tick():
    return list(synth.drum("wood", SR))[: n_of(0.035)]


def chicchiri():
    out = []
    for i, m in enumerate([103, 100, 103, 100, 98, 100, 96, 98, 93, 96]):
        at(out, i * 0.055, inst("glock", m, 0.05, 0.8), 0.6)
    return synth.reverb(out, SR, 0.25)


def clapping():
    rng = rng_for("clapping")
    dur = 3.0
    out = [0.0] * n_of(dur + 0.3)
    clap = list(synth.drum("clap", SR))
    t = 0.0
    while t < dur:
        # Applause swells in, holds, and thins out.
        level = min(1.0, t / 0.3) * (1.0 if t < 2.0 else max(0.0, 1.0 - (t - 2.0) / 1.0))
        if rng.random() < 0.2 + 0.8 * level:
            at(out, t, clap, 0.25 + 0.25 * rng.random())
        t += 0.004 + rng.random() * 0.008
    return synth.bandpass(out, 300, 9000, SR)


def se2():
    rng = rng_for("se2")
    n = n_of(0.55)
    x = noise(n, rng)
    out = []
    y_lo = synth.lowpass_sweep(x, 400, 4000, SR)
    x2 = synth.highpass(y_lo, 300, SR)
    e = env_adsr(n, SR, 0.25, 0.1, 0.8, 0.2)
    add_into(out, mul(x2, e), 0)
    return out


def win():
    rng = rng_for("win")
    out = []
    seq = [(0.0, [67], 0.12), (0.15, [72], 0.12), (0.3, [76], 0.12), (0.45, [79], 0.3),
           (0.8, [76], 0.12), (0.95, [79], 0.9)]
    for t, ms, d in seq:
        at(out, t, brass_chord([m for m in ms] + [m - 12 for m in ms], d))
    at(out, 0.95, brass_chord([60, 64, 67, 72], 1.2), 0.8)
    at(out, 0.95, crash())
    at(out, 0.95, timpani(36))
    at(out, 1.0, sparkle(rng, 16, 1.4), 0.6)
    return synth.reverb(out, SR, 0.3)


def gmov1():
    out = []
    for i, m in enumerate([55, 54, 53]):
        at(out, i * 0.42, tone("saw", synth.midi_hz(m), 0.38, a=0.03, r=0.08, cutoff=1200, vib=0.1))
    at(out, 1.26, tone("saw", synth.midi_hz(52), 1.1, a=0.03, r=0.4, cutoff=1000, vib=0.5, vib_rate=5.0))
    at(out, 0.0, chord("strings", [40, 47], 2.2), 0.35)
    return synth.reverb(out, SR, 0.2)


def draw():
    # A springy "boing": neither a win nor a loss.
    n = n_of(0.7)
    out = []
    x = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / SR
        f = 330 * (1 + 0.25 * math.sin(2 * math.pi * 9 * t) * math.exp(-t * 3))
        phase += f / SR
        x[i] = math.sin(2 * math.pi * phase)
    add_into(out, mul(x, env_exp(n, SR, 0.25)), 0)
    at(out, 0, inst("marimba", 60, 0.2), 0.6)
    return out


def tensai():
    rng = rng_for("tensai")
    out = arpeggio("harp", [60, 64, 67, 71, 72, 76, 79, 83, 84, 88], 0.045, 0.3, 0.9)
    at(out, 0.45, chord("bell", [84, 88, 91, 95], 1.2), 0.8)
    at(out, 0.4, sparkle(rng, 24, 1.4, 98, 112), 0.9)
    return synth.reverb(out, SR, 0.35)


def clear3():
    rng = rng_for("clear3")
    out = arpeggio("chip", [72, 76, 79, 84, 88, 91, 96], 0.04, 0.08)
    at(out, 0.3, chord("bell", [84, 88, 91, 96], 1.2))
    at(out, 0.3, brass_chord([60, 64, 67, 72], 0.9), 0.6)
    for i in range(10):
        at(out, 0.3 + i * 0.07, getscore1(), 0.3)
    at(out, 0.3, sparkle(rng, 16, 1.0), 0.7)
    return synth.reverb(out, SR, 0.25)


def start():
    out = arpeggio("bell", [79, 84, 88], 0.1, 0.3)
    at(out, 0.2, chord("glock", [88, 91, 96], 0.6), 0.5)
    return synth.reverb(out, SR, 0.2)


def tin1():
    return inst("glock", 96, 0.1)[: n_of(0.5)]


def shock():
    rng = rng_for("shock")
    out = []
    at(out, 0.0, brass_chord([54, 60, 66, 72], 0.5))
    at(out, 0.0, timpani(30, 1.0))
    n = n_of(0.5)
    at(out, 0.0, mul(synth.lowpass(noise(n, rng), 2000, SR), env_exp(n, SR, 0.1)), 0.5)
    at(out, 0.4, tone("saw", 440, 0.7, a=0.01, r=0.2, sweep_to=110, cutoff=1500), 0.6)
    return synth.reverb(out, SR, 0.2)


def base_siren1():
    n = n_of(3.0)
    x = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / SR
        f = 900 + 350 * math.sin(2 * math.pi * 1.0 * t - math.pi / 2)
        phase += f / SR
        p = phase % 1.0
        x[i] = 0.7 * math.sin(2 * math.pi * p) + 0.3 * (1.0 if p < 0.5 else -1.0)
    x = synth.lowpass(x, 3500, SR)
    return mul(x, env_adsr(n, SR, 0.05, 0.1, 1.0, 0.3))


def clear1():
    rng = rng_for("clear1")
    out = arpeggio("bell", [79, 84, 88, 91], 0.12, 0.3)
    at(out, 0.5, chord("bell", [84, 88, 91, 96], 1.4))
    at(out, 0.5, brass_chord([48, 55, 60, 64, 67], 1.2), 0.7)
    at(out, 0.5, timpani(36))
    at(out, 0.5, sparkle(rng, 20, 1.4), 0.7)
    return synth.reverb(out, SR, 0.3)


def speedup():
    n = n_of(0.7)
    x = osc("square", 300, n, SR, sweep_to=1500)
    trem = [0.6 + 0.4 * math.sin(2 * math.pi * 18 * i / SR) for i in range(n)]
    x = synth.lowpass(mul(x, trem), 5000, SR)
    return mul(x, env_adsr(n, SR, 0.01, 0.05, 1.0, 0.1))


def hint():
    out = inst("epiano", 79, 0.25, 0.8)
    at(out, 0.15, inst("epiano", 86, 0.5, 0.8))
    return synth.reverb(out, SR, 0.2)


def bomb1():
    rng = rng_for("bomb1")
    n = n_of(1.3)
    body = mul(synth.lowpass_sweep(noise(n, rng), 3000, 200, SR), env_exp(n, SR, 0.3, 0.002))
    thump = mul(osc("sine", 90, n_of(0.5), SR, sweep_to=35), env_exp(n_of(0.5), SR, 0.15, 0.001))
    out = []
    at(out, 0, body, 0.9)
    at(out, 0, thump, 1.0)
    return out


def sheep_cry1():
    # "Baa": a bleating voice, its throat shaken fast and its pitch falling a little.
    n = n_of(0.85)
    x = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / SR
        f = 360 * (1 - 0.12 * t) * (1 + 0.03 * math.sin(2 * math.pi * 6 * t))
        phase += f / SR
        p = phase % 1.0
        x[i] = (2 * p - 1) * (0.55 + 0.45 * math.sin(2 * math.pi * 24 * t))
    voice = synth.mix(scale(synth.bandpass(x, 600, 1100, SR), 1.4), scale(synth.bandpass(x, 2000, 3000, SR), 0.6),
                      scale(synth.lowpass(x, 500, SR), 0.5))
    return mul(voice, env_adsr(n, SR, 0.06, 0.1, 0.8, 0.35))


def chance2():
    out = []
    for i, m in enumerate([72, 74, 76, 79]):
        at(out, i * 0.1, inst("glock", m, 0.08), 0.8)
        at(out, i * 0.1, inst("marimba", m - 12, 0.08), 0.6)
    at(out, 0.45, chord("glock", [84, 88, 91], 0.7))
    at(out, 0.45, chord("epiano", [60, 64, 67, 72], 0.7), 0.7)
    return synth.reverb(out, SR, 0.25)


EFFECTS = {
    "se/title": title,
    "se/pi": pi,
    "se/clear5": clear5,
    "se/collect_short": collect_short,
    "se/clear7": clear7,
    "se/click": click,
    "se/ss19": ss19,
    "se/trig": trig,
    "se/Countdown": countdown,
    "se/det1": det1,
    "se/getscore1": getscore1,
    "se/getscore2": getscore2,
    "se/Q": q,
    "se/start9b": start9b,
    "se/start8": start8,
    "se/start10": start10,
    "se/finished": finished,
    "se/wrong": wrong,
    "se/PresentColAns": present_col_ans,
    "se/slot_start": slot_start,
    "se/ss21": ss21,
    "se/slot_tick": slot_tick,
    "se/chicchiri": chicchiri,
    "se/clapping-hands1": clapping,
    "se/se2": se2,
    "se/win": win,
    "se/gmov1": gmov1,
    "se/draw": draw,
    "se/tensai": tensai,
    "se/clear3": clear3,
    "se/start": start,
    "se/tin1": tin1,
    "se/shock": shock,
    "se/base-siren1": base_siren1,
    "se/clear1": clear1,
    "se/speedup": speedup,
    "se/hint": hint,
    "se/bomb1": bomb1,
    "se/sheep-cry1": sheep_cry1,
    "se/chance2": chance2,
}

# Seconds after which a ringing effect fades out: chimes must not smear into the next event.
LENGTH = {
    "se/clear5": 1.3, "se/clear7": 1.8, "se/title": 2.5, "se/det1": 1.6, "se/getscore2": 0.6,
    "se/Q": 1.2, "se/start9b": 2.2, "se/start8": 2.8, "se/start10": 3.4, "se/finished": 1.8,
    "se/PresentColAns": 2.6, "se/chicchiri": 1.2, "se/win": 3.2, "se/start": 1.2, "se/chance2": 1.6,
    "se/clear3": 2.0, "se/tensai": 2.4, "se/clear1": 2.4, "se/hint": 1.0, "se/gmov1": 2.6,
}
