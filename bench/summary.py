#!/usr/bin/env python3
"""One table of every benchmark's result against its goal (bench/goals.tsv).

Usage: summary.py GOALS RESULT.json... (Google Benchmark's JSON output, one file a program).
Exits 0 whatever the figures: the table is for reading; a missing result says so.
"""
import json
import os
import sys

TIME_TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
UNIT_TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def load_goals(path):
    goals = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            name, measure, bound, value, unit = line.split("\t")
            goals.append((name, measure, bound, float(value), unit))
    return goals


def base_name(run_name):
    # "BM_X/iterations:3/real_time" and "BM_X/4" belong to "BM_X".
    return run_name.split("/")[0]


def shown_name(run_name):
    # "BM_X/kanji/1280x720/iterations:1/real_time" is shown as "BM_X/kanji/1280x720".
    return "/".join(p for p in run_name.split("/") if not p.startswith("iterations:") and p != "real_time")


def measures_of(run, measure):
    """The run's measures a goal names: a counter, "time", or "*.NAME" for every counter that
    ends in ".NAME" (one a screen, say), each with its name."""
    if measure.startswith("*."):
        suffix = measure[1:]
        return sorted(k for k in run if k.endswith(suffix)) or [measure]
    return [measure]


def value_of(run, measure, unit):
    """The run's measure in the goal's unit, or None."""
    if measure == "time":
        t = run.get("real_time")
        if t is None:
            return None
        us = t * TIME_TO_US.get(run.get("time_unit", "ns"), 1e-3)
        return us / UNIT_TO_US[unit] if unit in UNIT_TO_US else us
    v = run.get(measure)
    if v is None:
        return None
    return v


def fmt(v):
    if v is None:
        return "-"
    if abs(v) >= 100:
        return f"{v:.0f}"
    if abs(v) >= 10:
        return f"{v:.1f}"
    return f"{v:.3g}"


def main(argv):
    goals = load_goals(argv[1])
    runs = []
    for path in argv[2:]:
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError) as e:
            print(f"{os.path.basename(path)}: no result ({e})")
            continue
        program = os.path.basename(path).rsplit(".", 1)[0]
        for run in data.get("benchmarks", []):
            if run.get("run_type") == "aggregate":
                continue
            runs.append((program, run))

    rows = []
    seen_goals = set()
    for program, run in runs:
        name = run["name"]
        mine = [g for g in goals if g[0] == base_name(name)]
        if run.get("error_occurred"):
            rows.append((program, shown_name(name), "error", run.get("error_message", ""), "", "FAILED"))
            continue
        if not mine:
            t = value_of(run, "time", run.get("time_unit", "ns"))
            rows.append((program, shown_name(name), "time", fmt(t) + " " + run.get("time_unit", "ns"), "-", ""))
            continue
        for g in mine:
            seen_goals.add(g)
            _, wanted, bound, limit, unit = g
            for measure in measures_of(run, wanted):
                v = value_of(run, measure, unit)
                ok = v is not None and (v <= limit if bound == "<=" else v >= limit)
                rows.append((program, shown_name(name), measure, f"{fmt(v)} {unit}",
                             f"{bound} {fmt(limit)} {unit}", "ok" if ok else "MISSED"))
    for g in goals:
        if g not in seen_goals and not any(base_name(r[1]) == g[0] for r in rows):
            rows.append(("-", g[0], g[1], "not run", f"{g[2]} {fmt(g[3])} {g[4]}", "MISSING"))

    head = ("program", "benchmark", "measure", "result", "goal", "")
    widths = [max(len(str(r[i])) for r in rows + [head]) for i in range(len(head))]
    line = "  ".join("-" * w for w in widths)
    print("\nSummary of the benchmarks against their goals")
    print(line)
    print("  ".join(str(h).ljust(w) for h, w in zip(head, widths)))
    print(line)
    for r in rows:
        print("  ".join(str(c).ljust(w) for c, w in zip(r, widths)))
    print(line)
    missed = sum(1 for r in rows if r[5] in ("MISSED", "FAILED", "MISSING"))
    print(f"{sum(1 for r in rows if r[5] == 'ok')} goals met, {missed} not met")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
