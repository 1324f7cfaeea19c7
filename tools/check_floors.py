#!/usr/bin/env python3
"""Fails on an #include "..." in src/ that runs against the floor order.

The floors, lowest first; a file may include its own folder and the floors below it, never a
floor above nor another folder of its own floor. The engine's folders form floors of their own,
all below the game's first floor; its backends stand on the engine's top floor.

  check_floors.py            lists each include against the order; fails when there is one
  check_floors.py --report   lists them, counted by pair of folders, and always succeeds
"""
import re
import sys
from collections import Counter
from pathlib import Path

ENGINE_FLOORS = [
    ["core"],
    ["math"],
    ["io"],
    ["platform"],  # device facts, picture files, shared libraries: below everything that draws
    ["text"],
    ["ui"],
    ["tween"],
    ["audio"],
    ["fx"],
    ["render"],
    ["backend"],
]
GAME_FLOORS = [
    ["frame"],
    ["kanji", "arithmetic"],
    ["play"],
    ["modes", "screens"],
    ["app"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    """The folder an src/-relative path belongs to: engine/<sub> or the game's folder."""
    parts = path.split("/")
    if parts[0] == "engine" and len(parts) > 2:
        return "engine/" + parts[1]
    return parts[0]


def floor_of(folder):
    """(rank, folder) or None for a folder the order does not know."""
    if folder.startswith("engine/"):
        sub = folder.split("/", 1)[1]
        for rank, floor in enumerate(ENGINE_FLOORS):
            if sub in floor:
                return rank
        return None
    for rank, floor in enumerate(GAME_FLOORS):
        if folder in floor:
            return len(ENGINE_FLOORS) + rank
    return None


def violations(src):
    found = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp") or not file.is_file():
            continue
        rel = file.relative_to(src).as_posix()
        own = folder_of(rel)
        own_rank = floor_of(own)
        for n, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = folder_of(m.group(1))
            if target == own:
                continue
            rank = floor_of(target)
            if own_rank is None or rank is None:
                found.append((rel, n, m.group(1), own, target, "a folder the order does not know"))
            elif rank > own_rank:
                found.append((rel, n, m.group(1), own, target, "up"))
            elif rank == own_rank:
                found.append((rel, n, m.group(1), own, target, "sideways"))
    return found


def main():
    report = "--report" in sys.argv[1:]
    src = Path(__file__).resolve().parent.parent / "src"
    found = violations(src)
    for rel, n, inc, _, _, why in found:
        print(f"src/{rel}:{n}: includes {inc} ({why})")
    if report:
        pairs = Counter((own, target) for _, _, _, own, target, _ in found)
        for (own, target), count in sorted(pairs.items()):
            print(f"{count:4} {own} -> {target}")
    print(f"{len(found)} includes against the floor order")
    return 0 if report or not found else 1


if __name__ == "__main__":
    sys.exit(main())
