#!/usr/bin/python3
"""Peak memory of the game in a window through a whole play.

Starts a virtual display, runs the game in its window with a runner script (default: a play of
eight quizzes from the title through the menu, the player answering nothing, until the result
screen), samples the game's peak resident set (VmHWM) every 50 ms and prints it with the goal.

Usage: peak_rss.py GAME [--script FILE] [--limit-mb 200] [--fixed-step S]
Needs Xvfb (tools/startup/run.sh installs it).
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from race import start_display  # noqa: E402


def peak_kb(pid):
    try:
        with open(f"/proc/{pid}/status", encoding="ascii") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("game")
    ap.add_argument("--script", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "whole-play.txt"))
    ap.add_argument("--limit-mb", type=float, default=200)
    # Game seconds a frame: a play of some minutes runs in a fraction of its time, with the
    # same screens, pictures and sounds loaded.
    ap.add_argument("--fixed-step", default="0.1")
    ap.add_argument("--timeout", type=float, default=900)
    args = ap.parse_args()
    server, name, d = start_display()
    d.close()
    env = dict(os.environ, DISPLAY=name, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    env.pop("WAYLAND_DISPLAY", None)
    peak = 0
    try:
        with tempfile.TemporaryDirectory(prefix="kq-rss-") as profile, \
                open(os.path.join(profile, "log.txt"), "w", encoding="utf-8") as log:
            t0 = time.monotonic()
            game = subprocess.Popen([os.path.abspath(args.game), "--profile-dir", profile, "--script", args.script,
                                     "--fixed-step", args.fixed_step], env=env, stdout=log, stderr=log)
            while game.poll() is None and time.monotonic() - t0 < args.timeout:
                kb = peak_kb(game.pid)
                if kb:
                    peak = max(peak, kb)
                time.sleep(0.05)
            if game.poll() is None:
                game.terminate()
                game.wait()
                print(f"peak_rss.py: the script did not end within {args.timeout:.0f} s")
            log.flush()
            with open(os.path.join(profile, "log.txt"), encoding="utf-8") as f:
                screens = [line.split(": ", 1)[1].strip() for line in f if "SetScrMode : " in line
                           and not line.rstrip().endswith("End")]
            status = game.returncode
    finally:
        server.terminate()
        server.wait()
    mb = peak / 1024
    print(f"screens: {' '.join(screens)}")
    print(f"peak RSS {mb:.0f} MB over {time.monotonic() - t0:.0f} s (goal: at most {args.limit_mb:.0f} MB), "
          f"script exit status {status}")
    return 0 if status == 0 and mb <= args.limit_mb else 1


if __name__ == "__main__":
    sys.exit(main())
