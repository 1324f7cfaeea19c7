#!/usr/bin/env python3
"""Regenerates the kanji resources into a temporary folder and compares them byte for byte with
the committed ones. Exits 77 (skipped) where the dictionary packages are not installed."""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import generate  # noqa: E402
import sources  # noqa: E402

SKIP = 77
FILES = ("kanji.txt", "kanji2.txt", "busyu.txt")


def main():
    if not all(sources.find(p) for p in (sources.KANJIDIC_PATHS, sources.EDICT_PATHS, sources.IPADIC_PATHS)):
        print("SKIP: kanjidic-xml, edict or ipadic-common is not installed (make data installs them)")
        return SKIP
    with tempfile.TemporaryDirectory() as out:
        unfit = os.path.join(out, "unfit.tsv")
        reviewed = os.path.join(out, "reviewed.tsv")
        res = subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), "--out", out, "--unfit", unfit,
                              "--reviewed", reviewed])
        if res.returncode != 0:
            print("generate.py failed")
            return 1
        differ = []
        for name in FILES:
            with open(os.path.join(out, name), "rb") as f:
                made = f.read()
            with open(os.path.join(generate.TEXT_DIR, name), "rb") as f:
                if f.read() != made:
                    differ.append(name)
        for made, committed in ((unfit, generate.UNFIT_PATH), (reviewed, generate.review.REVIEWED_PATH)):
            with open(made, "rb") as f, open(committed, "rb") as g:
                if f.read() != g.read():
                    differ.append(os.path.relpath(committed, generate.ROOT))
    if differ:
        print("committed files differ from the generator's output: %s (run make data)" % ", ".join(differ))
        return 1
    print("the committed kanji resources match the generator byte for byte")
    return 0


if __name__ == "__main__":
    sys.exit(main())
