#!/usr/bin/env python3
"""Draws the game's pictures as SVG and rasterises them into assets/Resources/Textures as PNG.

    make_art.py                  write every picture
    make_art.py --check          regenerate into a temporary folder and compare byte for byte
    make_art.py --sheet FILE     also write a contact sheet of every picture (faces at the sizes
                                 the panels show them), to look at

Needs python3, rsvg-convert (librsvg2-bin), the MigMix font (fonts-migmix) for the lettering,
and montage (imagemagick) for the sheet only.
"""

import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import faces  # noqa: E402
import ui  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "Resources", "Textures")


def pictures():
    return list(faces.all_faces()) + ui.all_pictures()


def rasterise(name, svg_text, out_dir, tmp):
    src = os.path.join(tmp, name.replace("/", "_") + ".svg")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg_text)
    target = os.path.join(out_dir, name + ".png")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    subprocess.run(["rsvg-convert", "-f", "png", "-o", target, src], check=True)
    return target


def generate(out_dir):
    with tempfile.TemporaryDirectory() as tmp:
        for name, text in pictures():
            rasterise(name, text, out_dir, tmp)


def sheet(path, src_dir):
    """Faces at the corner panel's size (128) and the menu's (64), then all other art at 128."""
    if shutil.which("montage") is None:
        sys.exit("montage not found: apt-get install imagemagick")
    face_files = [os.path.join(src_dir, n + ".png") for n, _ in faces.all_faces()]
    other = [(n, os.path.join(src_dir, n + ".png")) for n, _ in ui.all_pictures()]
    with tempfile.TemporaryDirectory() as tmp:
        big = os.path.join(tmp, "faces128.png")
        small = os.path.join(tmp, "faces64.png")
        art = os.path.join(tmp, "art.png")
        common = ["-background", "#5E6B80", "-fill", "white", "-pointsize", "11"]
        subprocess.run(["montage", *common, *face_files, "-tile", "8x", "-geometry", "128x128+6+6", big], check=True)
        subprocess.run(["montage", *common, *face_files, "-tile", "20x", "-geometry", "64x64+3+3", small], check=True)
        labelled = []
        for n, f in other:
            labelled += ["-label", n, f]
        subprocess.run(["montage", *common, *labelled, "-tile", "8x", "-geometry", "128x128+8+8", art], check=True)
        panels = os.path.join(tmp, "panels.png")
        mock_panels(panels, src_dir, tmp)
        subprocess.run(["convert", "-background", "#5E6B80", big, small, panels, art, "-gravity", "center",
                        "-append", path], check=True)
    print("sheet: " + path)


def mock_panels(path, src_dir, tmp):
    """Each opponent as the game shows it: in the corner panel's frame (122 px), and behind an
    opponent button of the menu at alpha 0.45."""
    tiles = []
    frame = os.path.join(src_dir, "FaceDeco/face_frame.png")
    button = os.path.join(src_dir, "UI/btn_answer.png")
    for name in faces.OPPONENTS:
        face = os.path.join(src_dir, "Face/" + name + ".png")
        corner = os.path.join(tmp, "corner_" + name + ".png")
        subprocess.run(["convert", frame, "-resize", "122x122", "(", face, "-resize", "112x112", ")", "-gravity",
                        "center", "-composite", corner], check=True)
        menu = os.path.join(tmp, "menu_" + name + ".png")
        subprocess.run(["convert", button, "-resize", "256x80", "(", face, "-resize", "72x72", "-channel", "A",
                        "-evaluate", "multiply", "0.45", "+channel", ")", "-gravity", "east", "-geometry", "+14+0",
                        "-composite", menu], check=True)
        tiles += [corner, menu]
    subprocess.run(["montage", "-background", "#5E6B80", *tiles, "-tile", "10x", "-geometry", "+8+8", path], check=True)


def all_files(d):
    out = set()
    for base, _, files in os.walk(d):
        for f in files:
            out.add(os.path.relpath(os.path.join(base, f), d))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=OUT_DIR)
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--sheet")
    a = ap.parse_args()
    if shutil.which("rsvg-convert") is None:
        sys.exit("rsvg-convert not found: apt-get install librsvg2-bin")
    if not a.check:
        generate(a.out)
        print("pictures: %d in %s" % (len(pictures()), a.out))
        if a.sheet:
            sheet(a.sheet, a.out)
        return
    with tempfile.TemporaryDirectory() as tmp:
        generate(tmp)
        fresh = all_files(tmp)
        committed = all_files(a.out)
        bad = sorted(f for f in fresh & committed if not filecmp.cmp(os.path.join(tmp, f), os.path.join(a.out, f), False))
        for f in bad:
            print("differs: " + f)
        for f in sorted(fresh - committed):
            print("not committed: " + f)
        for f in sorted(committed - fresh):
            print("not generated: " + f)
        if bad or fresh != committed:
            sys.exit(1)
        print("pictures reproduce the committed files (%d)" % len(fresh))


if __name__ == "__main__":
    main()
