#!/usr/bin/env python3
"""Synthesises the game's music and sound effects into assets/Resources/Sounds as Ogg Vorbis.

    make_sounds.py                 write every file
    make_sounds.py --only se/pi    write some of them
    make_sounds.py --check         regenerate into a temporary folder and compare byte for byte

Needs python3 and oggenc (vorbis-tools). Every random choice is seeded by the file's name and
oggenc gets a fixed stream serial, so two runs give the same bytes.
"""

import argparse
import filecmp
import multiprocessing
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import effects  # noqa: E402
import music  # noqa: E402
import synth  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "Resources", "Sounds")

MUSIC_SR = 22050
SE_PEAK = 0.8  # -2 dBFS before encoding
SE_LIMIT = 0.84  # decoded peak: leaves room for resampling to the device rate
MUSIC_PEAK = 0.5  # -6 dBFS: music sits under the effects
MUSIC_RMS = 0.11
MUSIC_QUALITY = "2"
SE_QUALITY = "3"


def write_wav(path, samples, sr):
    frames = bytearray()
    pack = struct.Struct("<h").pack
    for v in samples:
        s = int(round(v * 32767.0))
        frames += pack(32767 if s > 32767 else -32768 if s < -32768 else s)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(bytes(frames))


def decoded_peak(ogg, tmp):
    wav = os.path.join(tmp, "out.wav")
    subprocess.run(["oggdec", "-Q", "-o", wav, ogg], check=True)
    with wave.open(wav, "rb") as w:
        data = w.readframes(w.getnframes())
    return max((abs(v[0]) for v in struct.iter_unpack("<h", data)), default=0) / 32768.0


def encode(samples, sr, quality, name, out_dir, peak_limit):
    """Encodes; when the encoder's ringing pushes the decoded peak over peak_limit, scales down and
    encodes again, so that what the game decodes never clips."""
    target = os.path.join(out_dir, name + ".ogg")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    serial = str(synth.seed_of(name) & 0x7FFFFFFF)
    with tempfile.TemporaryDirectory() as tmp:
        for _ in range(4):
            wav = os.path.join(tmp, "in.wav")
            write_wav(wav, samples, sr)
            subprocess.run(["oggenc", "-Q", "-q", quality, "-s", serial, "-o", target, wav], check=True)
            p = decoded_peak(target, tmp)
            if p <= peak_limit:
                break
            samples = synth.scale(samples, peak_limit * 0.97 / p)
    return target


def make_effect(name, out_dir):
    x = effects.EFFECTS[name]()
    # Bright FM partials fold back near the Nyquist frequency, where resampling to the device
    # rate rings over full scale: keep the top octave quiet.
    x = synth.lowpass(synth.lowpass(x, 10000, effects.SR), 10000, effects.SR)
    p = synth.peak(x)
    # Ring-outs below -50 dB are cut, with a short fade so that the cut is not heard.
    x = synth.trim_silence(x, p * 0.003)
    cap = effects.LENGTH.get(name)
    if cap and len(x) > cap * effects.SR:
        x = synth.fade_out(x[: int(cap * effects.SR)], cap * 0.35, effects.SR)
    else:
        x = synth.fade_out(x, min(0.12, len(x) / effects.SR * 0.2), effects.SR)
    x = synth.scale(x, SE_PEAK / p)
    encode(x, effects.SR, SE_QUALITY, name, out_dir, SE_LIMIT)
    return name, len(x) / effects.SR


def make_music(track, out_dir):
    x = music.render(track, MUSIC_SR)
    g = min(MUSIC_RMS / max(synth.rms(x), 1e-9), MUSIC_PEAK / max(synth.peak(x), 1e-9))
    x = synth.scale(x, g)
    encode(x, MUSIC_SR, MUSIC_QUALITY, track.name, out_dir, MUSIC_PEAK * 1.1)
    return track.name, len(x) / MUSIC_SR


def job(args):
    kind, name, out_dir = args
    if kind == "se":
        return make_effect(name, out_dir)
    track = next(t for t in music.tracks() if t.name == name)
    return make_music(track, out_dir)


def generate(out_dir, only, jobs):
    work = [("music", t.name, out_dir) for t in music.tracks()] + [("se", n, out_dir) for n in effects.EFFECTS]
    if only:
        work = [w for w in work if w[1] in only]
    # The long music renders go first so that the pool stays busy.
    with multiprocessing.Pool(jobs) as pool:
        for name, sec in pool.imap_unordered(job, work):
            print("%-28s %6.2f s" % (name, sec), flush=True)


def all_files(d):
    out = set()
    for base, _, files in os.walk(d):
        for f in files:
            out.add(os.path.relpath(os.path.join(base, f), d))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=OUT_DIR)
    ap.add_argument("--only", nargs="*")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    a = ap.parse_args()
    if shutil.which("oggenc") is None:
        sys.exit("oggenc not found: apt-get install vorbis-tools")
    if not a.check:
        generate(a.out, a.only, a.jobs)
        return
    with tempfile.TemporaryDirectory() as tmp:
        generate(tmp, a.only, a.jobs)
        fresh = all_files(tmp)
        committed = all_files(a.out) if not a.only else {f for f in all_files(a.out) if f in fresh}
        bad = sorted(f for f in fresh & committed if not filecmp.cmp(os.path.join(tmp, f), os.path.join(a.out, f), False))
        missing = sorted(fresh - committed)
        extra = sorted(committed - fresh)
        for f in bad:
            print("differs: " + f)
        for f in missing:
            print("not committed: " + f)
        for f in extra:
            print("not generated: " + f)
        if bad or missing or extra:
            sys.exit(1)
        print("sounds reproduce the committed files (%d)" % len(fresh))


if __name__ == "__main__":
    main()
