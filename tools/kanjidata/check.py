#!/usr/bin/env python3
"""Checks the committed kanji resources the way the game reads them.

Reads assets/Resources/Text/kanji.txt, kanji2.txt and busyu.txt only (no dictionary is needed),
reports every row that the game's reader would misread, and measures whether each quiz mode finds
enough kanji in every grade. Exits 1 on any fault."""

import argparse
import collections
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TEXT_DIR = os.path.join(ROOT, "assets", "Resources", "Text")

MAX_CNT = 2200
COLUMNS = 21
INT_COLUMNS = {0: "id", 3: "kaku", 4: "nen", 5: "rare"}
FIELDS = ("on", "kun", "kunokuri", "nanon", "nankun", "E", "D", "EH", "DH", "S",
          "yE", "yD", "yEH", "yDH", "yS")
COMPOUND_TYPES = ("E", "D", "EH", "DH", "S")

# Characters whose every word is unfit for a child.
UNFIT_CHARS = set("淫姦娼屍")

# Kanji that the balloon quiz never takes as its theme, and those the fill-the-hole quiz never asks.
BALLOON_EXCEPT = set("一二三四五六七八九十百千万側壱弐参弊貴御淫")
HOLE_EXCEPT = set("東西南北左右")


def is_kata(c):
    return 0x30A1 <= ord(c) <= 0x30FA or c == "ー"


def is_hira(c):
    return 0x3041 <= ord(c) <= 0x3096 or c == "ー"


class Row:
    pass


def read_lines(path):
    with open(path, "rb") as f:
        data = f.read()
    return data.decode("utf-8").split("\n")


def parse_kanji_file(path, grades, faults):
    """Rows of a kanji resource, cut as the game cuts them; every misreading is a fault."""
    name = os.path.basename(path)
    rows = []
    for i, line in enumerate(read_lines(path)):
        if len(line) == 0:
            continue
        where = "%s line %d" % (name, i)

        def fault(msg):
            faults.append("%s: %s" % (where, msg))

        if "\r" in line:
            fault("carriage return")
        cols = line.split(",")
        if len(cols) != COLUMNS:
            fault("%d columns, not %d" % (len(cols), COLUMNS))
            continue
        r = Row()
        bad = False
        for c, field in INT_COLUMNS.items():
            text = cols[c]
            if not text.isascii() or not text.isdigit():
                fault("%s is not a plain integer: %r" % (field, text))
                bad = True
            else:
                setattr(r, field, int(text))
        if bad:
            continue
        r.chr, r.busyu, r.where = cols[1], cols[2], where
        if len(r.chr.encode("utf-16-le")) != 2:
            fault("character %r is not one 16-bit unit" % r.chr)
        if not r.busyu:
            fault("empty radical key")
        if not 0 < r.id < MAX_CNT:
            fault("id %d outside 1..%d" % (r.id, MAX_CNT - 1))
        if r.nen not in grades:
            fault("grade %d outside %s" % (r.nen, grades))
        if not 1 <= r.rare <= 5:
            fault("rarity %d outside 1..5" % r.rare)
        for k, field in enumerate(FIELDS):
            text = cols[6 + k]
            items = text.split("|")
            if items[0] == "":
                if text:
                    fault("%s begins with '|': its items would be lost" % field)
                items = []
            elif "" in items:
                fault("%s holds an empty item" % field)
            setattr(r, field, items)
        for t in COMPOUND_TYPES:
            words, yomi = getattr(r, t), getattr(r, "y" + t)
            if len(words) != len(yomi):
                fault("%d %s compounds but %d readings" % (len(words), t, len(yomi)))
            for w in words:
                if r.chr not in w:
                    fault("%s compound %s lacks the kanji" % (t, w))
            for y in yomi:
                if not y or not all(is_hira(c) for c in y):
                    fault("%s reading %r is not hiragana" % (t, y))
        for field, test in (("on", is_kata), ("nanon", is_kata), ("kun", is_hira), ("nankun", is_hira)):
            for y in getattr(r, field):
                if not all(test(c) for c in y):
                    fault("%s reading %r in the wrong script" % (field, y))
        for y in r.kunokuri:
            stem, sep, okuri = y.partition("-")
            if not sep or not stem or not okuri or "-" in okuri or not all(is_hira(c) for c in stem + okuri):
                fault("kunokuri %r is not stem-okurigana" % y)
        rows.append(r)
    return rows


def parse_busyu(path, faults):
    names = {}
    for i, line in enumerate(read_lines(path)):
        if len(line) == 0:
            continue
        cols = line.split(",")
        if len(cols) != 2 or not cols[0] or not cols[1].strip("\r\n"):
            faults.append("busyu.txt line %d: not key,name: %r" % (i, line))
            continue
        if "\r" in line:
            faults.append("busyu.txt line %d: carriage return" % i)
        if cols[0] in names:
            faults.append("busyu.txt line %d: key %s twice" % (i, cols[0]))
        names[cols[0]] = cols[1]
    return names


def check_set(rows, names, faults):
    ids, chrs = {}, {}
    for r in rows:
        if r.id in ids:
            faults.append("%s: id %d also at %s" % (r.where, r.id, ids[r.id]))
        ids[r.id] = r.where
        if r.chr in chrs:
            faults.append("%s: %s also at %s" % (r.where, r.chr, chrs[r.chr]))
        chrs[r.chr] = r.where
        if r.busyu not in names:
            faults.append("%s: radical key %s has no name in busyu.txt" % (r.where, r.busyu))
    known = set(chrs)
    grade = {r.chr: r.nen for r in rows}
    for r in rows:
        for t in COMPOUND_TYPES:
            for w in getattr(r, t):
                if any(c not in known for c in w):
                    faults.append("%s: %s compound %s has a character of no row" % (r.where, t, w))
                    continue
                higher = any(grade[c] > r.nen for c in w)
                if higher != (t in ("EH", "DH")) and t != "S" or t == "S" and higher:
                    faults.append("%s: %s compound %s %s a kanji above grade %d"
                                  % (r.where, t, w, "has" if higher else "lacks", r.nen))


def check_pair_compounds(rows, faults):
    """A kanji with an easy compound has a two-kanji compound of two characters outside S: the
    compound flash quiz takes kanji with an easy compound and asks one of those."""
    for r in rows:
        if r.E and not any(len(w) == 2 and w[0] != w[1] for t in ("E", "D", "EH", "DH") for w in getattr(r, t)):
            faults.append("%s: %s has easy compounds but no two-kanji compound" % (r.where, r.chr))


def read_tsv(path, columns):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                rows.append(line.split("\t")[:columns])
    return rows


def check_unfit(rows, unfit_path, listed_path, faults):
    """Faults for every compound of any list that the generator's filter or the reviewed list
    leaves out as unfit for a child; returns their number."""
    unfit = {(h, y) for h, y, _ in read_tsv(unfit_path, 3)}
    listed = {r[0] for r in read_tsv(listed_path, 1)}
    found = 0
    for r in rows:
        for t in COMPOUND_TYPES:
            for w, y in zip(getattr(r, t), getattr(r, "y" + t)):
                why = None
                if (w, y) in unfit:
                    why = "left out by the children's filter"
                elif w in listed:
                    why = "on the reviewed unfit list"
                elif any(c in UNFIT_CHARS for c in w):
                    why = "has an unfit character"
                if why:
                    found += 1
                    faults.append("%s: %s compound %s (%s) %s" % (r.where, t, w, y, why))
    return found


PASSING = ("pass", "hard", "reading", "reading+hard")


def check_reviewed(rows, reviewed_path, faults):
    """Faults for every listed compound that the reviewed table does not pass with the reading the
    list gives; returns the lines to print: words in each list of each file, words reviewed and
    words left out by verdict and category."""
    table = {}
    for r in read_tsv(reviewed_path, 4):
        table[(r[0], r[1])] = (r[2], r[3] if len(r) > 3 else "")
    lines = []
    by_file = collections.OrderedDict()
    for r in rows:
        by_file.setdefault("kanji.txt" if r.nen <= 6 else "kanji2.txt", []).append(r)
    for name, rs in by_file.items():
        counts = []
        for t in COMPOUND_TYPES:
            words = {(w, y) for r in rs for w, y in zip(getattr(r, t), getattr(r, "y" + t))}
            counts.append("%s %d" % (t, len(words)))
            for r in rs:
                for w, y in zip(getattr(r, t), getattr(r, "y" + t)):
                    verdict = table.get((w, y), ("not reviewed",))[0]
                    if verdict not in PASSING:
                        faults.append("%s: %s compound %s (%s): %s" % (r.where, t, w, y, verdict))
        lines.append("%s: distinct words in each list: %s" % (name, ", ".join(counts)))
    verdicts = collections.Counter(v for v, _ in table.values())
    lines.append("words reviewed: %d (%s)" % (len(table), ", ".join("%s %d" % kv for kv in sorted(verdicts.items()))))
    # a failed word's reason begins with its category ("morbid: ...")
    cats = collections.Counter(why.split(":")[0].split()[0] if why else "?" for v, why in table.values() if v == "fail")
    lines.append("left out as unfit, by category: %s" % ", ".join("%s %d" % kv for kv in cats.most_common()))
    return lines


def check_okuri_variants(rows, path, faults):
    """Every row of Text/okuri names a kanji of the files and okurigana that move the boundary of
    one of its kunokuri readings (行 おこな-う: なう): the forms the official rules also allow."""
    by_chr = {r.chr: r for r in rows}
    n = 0
    for i, line in enumerate(read_lines(path)):
        if not line:
            continue
        cols = line.split(",")
        r = by_chr.get(cols[0])
        if len(cols) != 2 or r is None:
            faults.append("okuri.txt line %d: not kanji,okurigana of a kanji of the files: %r" % (i, line))
            continue
        for v in cols[1].split("|"):
            n += 1
            forms = set()
            for y in r.kunokuri:
                stem, _, okuri = y.partition("-")
                forms.update(stem[-m:] + okuri for m in range(1, len(stem)))
                forms.update(okuri[m:] for m in range(1, len(okuri)))
            if v not in forms or any(v == y.partition("-")[2] for y in r.kunokuri):
                faults.append("okuri.txt line %d: %s%s shifts no kunokuri reading of %s" % (i, r.chr, v, r.chr))
    return n


OFFICIAL_KANJI, OFFICIAL_ON, OFFICIAL_KUN = 2136, 2352, 2036


def check_official(rows, table_path, faults):
    """Every kanji of the table of kanji in common use takes exactly its readings as standard; the
    totals over both files are compared with the table's. Returns the lines to print."""
    table = {}
    for r in read_tsv(table_path, 3):
        table[r[0]] = (r[1].split(), r[2].split() if len(r) > 2 else [])
    for r in rows:
        if r.chr not in table:
            continue
        on, kun = table[r.chr]
        if r.on != on:
            faults.append("%s: %s on readings %s, the table has %s" % (r.where, r.chr, "/".join(r.on), "/".join(on)))
        mine = r.kun + r.kunokuri
        if sorted(mine) != sorted(kun):
            faults.append("%s: %s kun readings %s, the table has %s" % (r.where, r.chr, "/".join(mine), "/".join(kun)))
    on_total = sum(len(r.on) for r in rows)
    kun_total = sum(len(r.kun) + len(r.kunokuri) for r in rows)
    lines = ["standard readings: %d on (official %d, %+d), %d kun (official %d, %+d); the committed table "
             "covers %d of the %d kanji" % (on_total, OFFICIAL_ON, on_total - OFFICIAL_ON, kun_total, OFFICIAL_KUN,
                                            kun_total - OFFICIAL_KUN, len(table), OFFICIAL_KANJI)]
    if len(table) == OFFICIAL_KANJI:
        tab_on = sum(len(v[0]) for v in table.values())
        tab_kun = sum(len(v[1]) for v in table.values())
        if (tab_on, tab_kun) != (OFFICIAL_ON, OFFICIAL_KUN):
            faults.append("jouyou.tsv: %d on and %d kun readings, not %d and %d" % (tab_on, tab_kun, OFFICIAL_ON, OFFICIAL_KUN))
    return lines


def on_readings(r):
    return set(r.on)


def measure(rows, grades):
    """Per grade: how many kanji each quiz mode's subject query finds, with the needed count."""
    by = collections.defaultdict(list)
    for r in rows:
        by[r.nen].append(r)
    results = []
    for g in grades:
        ks = by[g]
        lower = [r for r in rows if r.nen <= g]
        res = collections.OrderedDict()

        def need(label, have, want):
            res[label] = (have, want)

        if g <= 6:
            need("E compound", sum(1 for r in ks if r.E), {1: 75, 6: 180}.get(g, 0))
        need("marking: kunokuri of 4 or more", sum(1 for r in ks if any(len(y) >= 4 for y in r.kunokuri)),
             15 if g == 1 else 20)
        need("hidden: a reading", sum(1 for r in ks if r.on or r.kun), 5)
        need("hidden: a difficult reading", sum(1 for r in ks if r.nanon or r.nankun), 1)
        two = [r for r in ks if any(len(y) == 2 for y in r.on)]
        counts = collections.Counter(y for r in two for y in r.on)
        unique = sum(1 for r in two if all(counts[y] == 1 for y in r.on))
        need("memory: unique two-kana on reading", unique, 8)
        pool = [r for r in ks if r.on]
        need("grid: an on reading", len(pool), 79 if g == 1 else 150)
        need("flash: a reading", sum(1 for r in ks if r.on or r.kun), 7)
        same = collections.Counter(y for r in lower for y in r.on)
        want_same = g // 2 + 1
        det = [r for r in ks if len(r.on) + len(r.kun) + len(r.nanon) + len(r.nankun) >= 2 and r.E
               and any(same[y] >= want_same for y in r.on)]
        need("detective: subject", len(det), 1)
        need("detective: pool besides the subject", len(lower) - 1, 17)
        need("balloons: theme of 14 E+D",
             sum(1 for r in ks if len(r.E) + len(r.D) >= 14 and r.chr not in BALLOON_EXCEPT), 4)
        cnt = min(g + 4, 8)
        min_ed = cnt + 3 if g < 3 else cnt
        min_e = cnt - min(g - 1, 3)
        hole = [r for r in ks if len(r.E) >= min_e and len(r.E) + len(r.D) >= min_ed and r.chr not in HOLE_EXCEPT]
        need("fill-the-hole: subject", len(hole), 4)
        results.append((g, len(ks), res))
    return results


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--dir", default=TEXT_DIR, help="folder of kanji.txt, kanji2.txt and busyu.txt")
    ap.add_argument("--unfit", default=os.path.join(HERE, "unfit.tsv"), help="the generator's list of unfit words")
    ap.add_argument("--reviewed", default=os.path.join(HERE, "reviewed.tsv"), help="the reviewed table")
    args = ap.parse_args(argv)
    faults = []
    rows1 = parse_kanji_file(os.path.join(args.dir, "kanji.txt"), range(1, 7), faults)
    rows2 = parse_kanji_file(os.path.join(args.dir, "kanji2.txt"), range(7, 11), faults)
    names = parse_busyu(os.path.join(args.dir, "busyu.txt"), faults)
    check_set(rows1 + rows2, names, faults)
    check_pair_compounds(rows1 + rows2, faults)
    unfit = check_unfit(rows1 + rows2, args.unfit, os.path.join(HERE, "unfit_words.tsv"), faults)
    print("unfit words in the compound lists: %d" % unfit)
    for line in check_reviewed(rows1 + rows2, args.reviewed, faults):
        print(line)
    filtered = collections.Counter(why.split(":")[0] for _, _, why in read_tsv(args.unfit, 3))
    print("left out before review by the children's filter: %s"
          % ", ".join("%s %d" % kv for kv in filtered.most_common()))
    print("okurigana the rules also allow: %d" % check_okuri_variants(rows1 + rows2, os.path.join(args.dir, "okuri.txt"), faults))
    for line in check_official(rows1 + rows2, os.path.join(HERE, "jouyou.tsv"), faults):
        print(line)
    for g in range(1, 11):
        ks = [r for r in rows1 + rows2 if r.nen == g]
        none = "".join(r.chr for r in ks if not r.E and not r.EH)
        print("grade %d: %d easy compounds (E %d, EH %d) over %d kanji; %d kanji with no easy word%s"
              % (g, sum(len(r.E) + len(r.EH) for r in ks), sum(len(r.E) for r in ks), sum(len(r.EH) for r in ks),
                 len(ks), len(none), (": " + none) if len(none) <= 40 else ""))
    # The Kanji edition reads Text/kanji alone and plays grades 1 to 6: its modes must find their
    # kanji in the grade itself. The upper grades are shown for information: a mode that finds
    # too few there falls back to the lower grades.
    editions = (("Text/kanji", rows1, range(1, 7), True), ("Text/kanji2", rows1 + rows2, range(7, 11), False))
    for label, rows, grades, binding in editions:
        print("%s:" % label)
        for g, n, res in measure(rows, grades):
            print("  grade %d (%d kanji)" % (g, n))
            for what, (have, want) in res.items():
                mark = ""
                if have < want:
                    mark = "  FAULT" if binding else "  (falls back to lower grades)"
                    if binding:
                        faults.append("grade %d: %s: %d, need %d" % (g, what, have, want))
                print("    %-40s %4d  (need %d)%s" % (what, have, want, mark))
    for f in faults[:200]:
        print("FAULT " + f)
    if len(faults) > 200:
        print("... and %d more faults" % (len(faults) - 200))
    print("%d rows, %d radical names, %d faults" % (len(rows1) + len(rows2), len(names), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
