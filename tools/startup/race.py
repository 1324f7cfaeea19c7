#!/usr/bin/python3
"""Start-up race: the game and a small GTK program started side by side on one virtual display.

For each run both programs are started at the same moment; the display is polled every few
milliseconds for the time from start to each one's mapped window, and for the game also to its
first picture (the splash: the middle of its window is no longer black). Prints each run, the
medians and the ratio of the game's first picture to the other program's window (goal: at most 1).

Usage: race.py GAME [--runs N] [--poll-ms MS] [--other PROGRAM]
Needs Xvfb and python3-xlib (tools/startup/run.sh installs them).
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, error


def start_display():
    for number in range(90, 120):
        if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if server.poll() is not None:
                break
            try:
                return server, f":{number}", display.Display(f":{number}")
            except (error.DisplayError, error.ConnectionClosedError, OSError):
                time.sleep(0.02)
        server.kill()
        server.wait()
    sys.exit("race.py: no virtual display could be started")


def pid_of(d, window, atom):
    try:
        prop = window.get_full_property(atom, X.AnyPropertyType)
    except error.XError:
        return None
    return int(prop.value[0]) if prop and len(prop.value) else None


def windows_of(d, pids, atom):
    """Per pid, its top-level windows (and their children one level down): GTK keeps an
    unmapped group leader beside the window that is seen."""
    found = {}
    try:
        children = d.screen().root.query_tree().children
    except error.XError:
        return found
    for w in children:
        try:
            candidates = [w] + list(w.query_tree().children)
        except error.XError:  # gone meanwhile
            continue
        for candidate in candidates:
            pid = pid_of(d, candidate, atom)
            if pid in pids:
                found.setdefault(pid, []).append(candidate)
    return found


def viewable(window):
    try:
        return window.get_attributes().map_state == X.IsViewable
    except error.XError:
        return False


def shows_picture(window):
    try:
        g = window.get_geometry()
        x, y = max(0, g.width // 2 - 2), max(0, g.height // 2 - 2)
        img = window.get_image(x, y, 4, 4, X.ZPixmap, 0xFFFFFFFF)
    except error.XError:
        return False
    return any(b != 0 for b in img.data)


def one_run(d, atom, game, other, poll, env, profile):
    t0 = time.monotonic()
    procs = {
        "game": subprocess.Popen([game, "--profile-dir", profile], env=env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL),
        "other": subprocess.Popen([other], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL),
    }
    pids = {p.pid: name for name, p in procs.items()}
    times = {}
    deadline = t0 + 15
    try:
        while time.monotonic() < deadline and len(times) < 3:
            now_ms = (time.monotonic() - t0) * 1000
            for pid, ws in windows_of(d, set(pids), atom).items():
                name = pids[pid]
                seen = [w for w in ws if viewable(w)]
                if seen and f"{name}_window" not in times:
                    times[f"{name}_window"] = now_ms
                if name == "game" and seen and "game_picture" not in times and any(shows_picture(w) for w in seen):
                    times["game_picture"] = now_ms
            time.sleep(poll / 1000)
    finally:
        for p in procs.values():
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
        for p in procs.values():
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
    return times


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("game")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--poll-ms", type=float, default=2)
    ap.add_argument("--other", default="kanatest")
    args = ap.parse_args()
    if not shutil.which(args.other):
        sys.exit(f"race.py: {args.other} is not installed")
    server, name, d = start_display()
    atom = d.intern_atom("_NET_WM_PID")
    env = dict(os.environ, DISPLAY=name, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    env.pop("WAYLAND_DISPLAY", None)
    rows = []
    load_before = os.getloadavg()[0]
    try:
        with tempfile.TemporaryDirectory(prefix="kq-startup-") as profile:
            print(f"{'run':>3}  {args.other + ' window':>16}  {'game window':>12}  {'game picture':>13}  ratio")
            for run in range(1, args.runs + 1):
                t = one_run(d, atom, os.path.abspath(args.game), args.other, args.poll_ms, env, profile)
                rows.append(t)
                o, w, p = t.get("other_window"), t.get("game_window"), t.get("game_picture")
                ratio = f"{p / o:.2f}" if o and p else "-"
                fmt = lambda v: f"{v:.0f} ms" if v is not None else "none"
                print(f"{run:>3}  {fmt(o):>16}  {fmt(w):>12}  {fmt(p):>13}  {ratio}")
                time.sleep(0.3)
    finally:
        d.close()
        server.terminate()
        server.wait()
    med = {}
    for key in ("other_window", "game_window", "game_picture"):
        vals = [r[key] for r in rows if key in r]
        med[key] = statistics.median(vals) if vals else None
    if med["other_window"] and med["game_picture"]:
        ratio = med["game_picture"] / med["other_window"]
        ratios = [r["game_picture"] / r["other_window"] for r in rows if "game_picture" in r and "other_window" in r]
        print(f"median: {args.other} window {med['other_window']:.0f} ms, game window "
              f"{med['game_window']:.0f} ms, game first picture {med['game_picture']:.0f} ms, "
              f"ratio {ratio:.2f} (goal: at most 1)")
        # Both programs share the machine with whatever else runs: the load says how far to trust it.
        print(f"ratio per run {min(ratios):.2f} to {max(ratios):.2f}; load average {load_before:.1f} "
              f"before, {os.getloadavg()[0]:.1f} after")
    else:
        print("median: not measured (a window never showed)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
