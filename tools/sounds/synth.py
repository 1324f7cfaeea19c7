"""Small synthesiser: oscillators, envelopes, instruments, drums and a mixer.

Everything works on plain lists of floats at a given sample rate. Random noise always comes from
a random.Random seeded by the caller, so every render is reproducible.
"""

import functools
import math
import operator
import random
import zlib

TAU = 2.0 * math.pi
TABLE_SIZE = 4096


def seed_of(name):
    # str hashes are salted per process; crc32 is stable.
    return zlib.crc32(name.encode("utf-8"))


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


@functools.lru_cache(maxsize=None)
def _table(kind, harmonics):
    t = [0.0] * TABLE_SIZE
    if kind == "sine":
        for i in range(TABLE_SIZE):
            t[i] = math.sin(TAU * i / TABLE_SIZE)
        return t
    for h in range(1, harmonics + 1):
        if kind == "saw":
            amp = 1.0 / h
        elif kind == "square":
            amp = 1.0 / h if h % 2 else 0.0
        elif kind == "triangle":
            amp = (1.0 / (h * h)) * (1 if (h // 2) % 2 == 0 else -1) if h % 2 else 0.0
        elif kind == "pulse25":
            amp = math.sin(math.pi * h * 0.25) / h
        elif kind == "organ":
            amp = {1: 1.0, 2: 0.5, 3: 0.3, 4: 0.25, 6: 0.1, 8: 0.08}.get(h, 0.0)
        elif kind == "reed":
            amp = (1.0 / h) * (0.35 if h % 2 == 0 else 1.0)
        else:
            raise ValueError(kind)
        if amp == 0.0:
            continue
        for i in range(TABLE_SIZE):
            t[i] += amp * math.sin(TAU * h * i / TABLE_SIZE)
    peak = max(abs(v) for v in t) or 1.0
    return [v / peak for v in t]


def table_for(kind, freq, sr):
    # Band-limited: no harmonic above the Nyquist frequency.
    if kind == "sine":
        return _table("sine", 1)
    limit = max(1, min(40, int(sr / 2.0 / max(freq, 1.0))))
    # Round down to a few sizes so that the cache stays small.
    for size in (40, 24, 16, 10, 6, 4, 3, 2, 1):
        if limit >= size:
            return _table(kind, size)
    return _table(kind, 1)


def osc(kind, freq, n, sr, vib_rate=0.0, vib_depth=0.0, phase=0.0, sweep_to=None):
    """n samples of a band-limited wave; vib_depth in semitones; sweep_to glides exponentially."""
    if kind == "noise":
        raise ValueError("use noise()")
    tab = table_for(kind, max(freq, sweep_to or freq), sr)
    out = [0.0] * n
    pos = phase * TABLE_SIZE
    mask = TABLE_SIZE - 1
    if vib_depth == 0.0 and sweep_to is None:
        inc = freq * TABLE_SIZE / sr
        for i in range(n):
            out[i] = tab[int(pos) & mask]
            pos += inc
        return out
    ratio = (sweep_to / freq) if sweep_to else 1.0
    for i in range(n):
        f = freq * (ratio ** (i / n) if sweep_to else 1.0)
        if vib_depth:
            f *= 2.0 ** (vib_depth * math.sin(TAU * vib_rate * i / sr) / 12.0)
        out[i] = tab[int(pos) & mask]
        pos += f * TABLE_SIZE / sr
    return out


def noise(n, rng):
    r = rng.random
    return [2.0 * r() - 1.0 for _ in range(n)]


def lowpass(x, cutoff, sr):
    a = 1.0 - math.exp(-TAU * cutoff / sr)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = y
    return out


def lowpass_sweep(x, c0, c1, sr):
    n = len(x)
    y = 0.0
    out = [0.0] * n
    for i, v in enumerate(x):
        c = c0 * (c1 / c0) ** (i / max(1, n - 1))
        a = 1.0 - math.exp(-TAU * c / sr)
        y += a * (v - y)
        out[i] = y
    return out


def highpass(x, cutoff, sr):
    lp = lowpass(x, cutoff, sr)
    return list(map(operator.sub, x, lp))


def bandpass(x, lo, hi, sr):
    return lowpass(highpass(x, lo, sr), hi, sr)


def env_adsr(n, sr, a, d, s, r, hold=None):
    """Attack, decay, sustain level, release (seconds); the release starts at hold seconds."""
    out = [0.0] * n
    na = max(1, int(a * sr))
    nd = max(1, int(d * sr))
    nh = int((hold if hold is not None else n / sr - r) * sr)
    nr = max(1, int(r * sr))
    level = 0.0
    for i in range(n):
        if i < na:
            level = i / na
        elif i < na + nd:
            level = 1.0 - (1.0 - s) * (i - na) / nd
        elif i < nh:
            level = s
        else:
            k = i - nh
            level = s * max(0.0, 1.0 - k / nr) if k < nr else 0.0
        out[i] = level
    # A release that starts before the sustain is reached must not jump.
    if nh < na + nd:
        start = out[nh - 1] if nh > 0 else 0.0
        for i in range(max(0, nh), n):
            k = i - nh
            out[i] = start * max(0.0, 1.0 - k / nr)
    return out


def env_exp(n, sr, decay, attack=0.002):
    """Fast attack, exponential decay with the time constant decay (seconds)."""
    na = max(1, int(attack * sr))
    k = math.exp(-1.0 / (decay * sr))
    out = [0.0] * n
    level = 1.0
    for i in range(n):
        if i < na:
            out[i] = i / na
        else:
            out[i] = level
            level *= k
    # Short fade at the end so that no note ends with a click.
    nf = min(n, int(0.004 * sr))
    for i in range(nf):
        out[n - 1 - i] *= i / nf
    return out


def mul(a, b):
    return list(map(operator.mul, a, b))


def scale(a, g):
    return [v * g for v in a]


def add_into(buf, x, start, gain=1.0):
    """Mixes x into buf at sample start, growing buf when needed."""
    if start < 0:
        x = x[-start:]
        start = 0
    end = start + len(x)
    if end > len(buf):
        buf.extend([0.0] * (end - len(buf)))
    if gain != 1.0:
        x = [v * gain for v in x]
    buf[start:end] = map(operator.add, buf[start:end], x)


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        add_into(out, p, 0)
    return out


def silence(sec, sr):
    return [0.0] * int(sec * sr)


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def fm(freq, n, sr, ratio, index, index_decay, rng_phase=0.0):
    """Two-operator FM: bell and electric-piano colours."""
    out = [0.0] * n
    w = TAU * freq / sr
    wm = w * ratio
    k = math.exp(-1.0 / (index_decay * sr)) if index_decay > 0 else 1.0
    idx = index
    sin = math.sin
    for i in range(n):
        out[i] = sin(w * i + idx * sin(wm * i + rng_phase))
        idx *= k
    return out


def karplus(freq, n, sr, rng, damping=0.996, bright=0.5):
    """Plucked string (pizzicato, harp)."""
    period = max(2, int(round(sr / freq)))
    buf = [rng.random() * 2.0 - 1.0 for _ in range(period)]
    # Soften the initial burst for a rounder pluck.
    buf = lowpass(buf * 3, freq * (2 + 10 * bright), sr)[-period:]
    out = [0.0] * n
    idx = 0
    prev = 0.0
    for i in range(n):
        cur = buf[idx]
        out[i] = cur
        nxt = damping * (bright * cur + (1.0 - bright) * (0.5 * (cur + prev)))
        prev = cur
        buf[idx] = nxt
        idx += 1
        if idx == period:
            idx = 0
    return out


def echo(x, sr, delay, feedback, wet, tail=True):
    d = max(1, int(delay * sr))
    n = len(x)
    extra = int(d * math.log(0.001) / math.log(max(feedback, 1e-3))) if tail else 0
    y = list(x) + [0.0] * extra
    fb = [0.0] * len(y)
    for i in range(d, len(y)):
        fb[i] = (y[i - d] if i - d < n else 0.0) * wet + fb[i - d] * feedback
    return list(map(operator.add, y, fb))


def reverb(x, sr, amount=0.25, size=1.0):
    """A few feedback combs in parallel: enough room for a jingle."""
    n = len(x)
    tail = int(1.2 * size * sr)
    out = list(x) + [0.0] * tail
    for delay, fbk in ((0.0297, 0.77), (0.0371, 0.74), (0.0411, 0.72), (0.0437, 0.7)):
        d = int(delay * size * sr)
        comb = [0.0] * (n + tail)
        for i in range(n + tail):
            v = x[i] if i < n else 0.0
            if i >= d:
                v += comb[i - d] * fbk
            comb[i] = v
        add_into(out, comb, 0, amount * 0.25)
    return out


def fade_out(x, sec, sr):
    n = min(len(x), int(sec * sr))
    out = list(x)
    for i in range(n):
        out[len(x) - n + i] *= 1.0 - i / n
    return out


def trim_silence(x, threshold=1e-4):
    end = len(x)
    while end > 1 and abs(x[end - 1]) < threshold:
        end -= 1
    return x[:end]


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def rms(x):
    if not x:
        return 0.0
    return math.sqrt(sum(v * v for v in x) / len(x))


# ---- Instruments -----------------------------------------------------------------------------

INSTRUMENTS = {
    # name: (kind, parameters)
    "marimba": ("fm", dict(ratio=4.0, index=1.2, index_decay=0.03, decay=0.22)),
    "bell": ("fm", dict(ratio=3.5, index=2.0, index_decay=0.4, decay=0.9)),
    "glock": ("fm", dict(ratio=5.0, index=1.0, index_decay=0.2, decay=0.6)),
    "chime": ("fm", dict(ratio=2.0, index=1.1, index_decay=0.25, decay=0.45)),
    "epiano": ("fm", dict(ratio=1.0, index=1.5, index_decay=0.35, decay=0.8)),
    "pluck": ("karplus", dict(damping=0.993, bright=0.35)),
    "harp": ("karplus", dict(damping=0.998, bright=0.5)),
    "lead": ("wave", dict(wave="square", a=0.01, d=0.1, s=0.7, r=0.08, cutoff=3500, vib=0.15)),
    "flute": ("wave", dict(wave="triangle", a=0.04, d=0.1, s=0.8, r=0.1, cutoff=4000, vib=0.2)),
    "chip": ("wave", dict(wave="pulse25", a=0.003, d=0.05, s=0.6, r=0.03, cutoff=8000, vib=0.0)),
    "chipsq": ("wave", dict(wave="square", a=0.003, d=0.08, s=0.5, r=0.03, cutoff=8000, vib=0.0)),
    "brass": ("wave", dict(wave="saw", a=0.03, d=0.15, s=0.75, r=0.12, cutoff=2200, vib=0.1, filt_env=True)),
    "strings": ("wave", dict(wave="saw", a=0.25, d=0.3, s=0.8, r=0.4, cutoff=1800, vib=0.12, detune=True)),
    "pad": ("wave", dict(wave="saw", a=0.4, d=0.4, s=0.8, r=0.6, cutoff=1100, vib=0.0, detune=True)),
    "organ": ("wave", dict(wave="organ", a=0.01, d=0.05, s=0.9, r=0.06, cutoff=5000, vib=0.05)),
    "reed": ("wave", dict(wave="reed", a=0.02, d=0.1, s=0.7, r=0.08, cutoff=2500, vib=0.15)),
    "bass": ("wave", dict(wave="saw", a=0.005, d=0.12, s=0.55, r=0.05, cutoff=700, vib=0.0)),
    "subbass": ("wave", dict(wave="triangle", a=0.005, d=0.1, s=0.8, r=0.05, cutoff=1500, vib=0.0)),
    "chipbass": ("wave", dict(wave="triangle", a=0.002, d=0.05, s=0.9, r=0.02, cutoff=6000, vib=0.0)),
    "synbass": ("wave", dict(wave="square", a=0.003, d=0.15, s=0.4, r=0.04, cutoff=900, vib=0.0, filt_env=True)),
}


@functools.lru_cache(maxsize=None)
def note(inst, midi, dur, sr, vel=1.0):
    """One note of an instrument as a tuple of samples (cached: music repeats a lot)."""
    kind, p = INSTRUMENTS[inst]
    freq = midi_hz(midi)
    rng = random.Random(seed_of("%s/%d" % (inst, midi)))
    if kind == "fm":
        length = dur + p["decay"] * 4
        n = int(length * sr)
        x = fm(freq, n, sr, p["ratio"], p["index"] * (0.6 + 0.4 * vel), p["index_decay"])
        e = env_exp(n, sr, p["decay"] * (1.0 + 0.6 * min(dur, 1.0)))
        out = mul(x, e)
    elif kind == "karplus":
        n = int((dur + 0.6) * sr)
        out = karplus(freq, n, sr, rng, p["damping"], p["bright"])
        out = mul(out, env_adsr(n, sr, 0.001, 0.01, 1.0, 0.08, hold=dur + 0.5))
    else:
        n = int((dur + p["r"]) * sr)
        x = osc(p["wave"], freq, n, sr, vib_rate=5.5, vib_depth=p["vib"])
        if p.get("detune"):
            x2 = osc(p["wave"], freq * 1.006, n, sr, phase=0.31)
            x3 = osc(p["wave"], freq * 0.995, n, sr, phase=0.67)
            x = [(a + b + c) / 3.0 for a, b, c in zip(x, x2, x3)]
        if p.get("filt_env"):
            x = lowpass_sweep(x, p["cutoff"] * 2.5, p["cutoff"] * 0.6, sr)
        else:
            x = lowpass(x, min(p["cutoff"], sr * 0.45), sr)
        e = env_adsr(n, sr, p["a"], p["d"], p["s"], p["r"], hold=dur)
        out = mul(x, e)
    return tuple(v * vel for v in out)


@functools.lru_cache(maxsize=None)
def drum(name, sr, vel=1.0):
    rng = random.Random(seed_of("drum/" + name))
    if name == "kick":
        n = int(0.35 * sr)
        x = osc("sine", 150, n, sr, sweep_to=45)
        out = mul(x, env_exp(n, sr, 0.09, 0.001))
    elif name == "snare":
        n = int(0.25 * sr)
        tone = mul(osc("triangle", 190, n, sr, sweep_to=160), env_exp(n, sr, 0.04))
        nz = mul(bandpass(noise(n, rng), 900, 7000, sr), env_exp(n, sr, 0.07))
        out = mix(scale(tone, 0.5), scale(nz, 0.8))
    elif name == "hat":
        n = int(0.06 * sr)
        out = mul(highpass(noise(n, rng), 6000, sr), env_exp(n, sr, 0.015))
        out = scale(out, 0.6)
    elif name == "openhat":
        n = int(0.3 * sr)
        out = mul(highpass(noise(n, rng), 5500, sr), env_exp(n, sr, 0.09))
        out = scale(out, 0.5)
    elif name == "clap":
        n = int(0.22 * sr)
        nz = bandpass(noise(n, rng), 1000, 5000, sr)
        e = [0.0] * n
        for burst in (0.0, 0.011, 0.022):
            b0 = int(burst * sr)
            for i in range(b0, n):
                e[i] = max(e[i], math.exp(-(i - b0) / (0.008 * sr)) if burst < 0.02 else math.exp(-(i - b0) / (0.06 * sr)))
        out = mul(nz, e)
    elif name == "tom":
        n = int(0.3 * sr)
        out = mul(osc("sine", 200, n, sr, sweep_to=120), env_exp(n, sr, 0.1))
    elif name == "crash":
        n = int(1.6 * sr)
        out = mul(highpass(noise(n, rng), 3500, sr), env_exp(n, sr, 0.45, 0.003))
        out = scale(out, 0.45)
    elif name == "shaker":
        n = int(0.08 * sr)
        out = mul(highpass(noise(n, rng), 7000, sr), env_adsr(n, sr, 0.02, 0.02, 0.3, 0.03))
        out = scale(out, 0.35)
    elif name == "tick":
        n = int(0.03 * sr)
        out = mul(osc("sine", 2400, n, sr), env_exp(n, sr, 0.005, 0.0005))
        out = scale(out, 0.5)
    elif name == "tock":
        n = int(0.04 * sr)
        out = mul(osc("sine", 1600, n, sr), env_exp(n, sr, 0.008, 0.0005))
        out = scale(out, 0.5)
    elif name == "wood":
        n = int(0.08 * sr)
        out = mul(fm(900, n, sr, 1.4, 2.0, 0.01), env_exp(n, sr, 0.02, 0.0005))
        out = scale(out, 0.5)
    else:
        raise ValueError(name)
    return tuple(v * vel for v in out)
