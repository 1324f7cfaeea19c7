#!/usr/bin/env python3
"""Builds Text/kanji, Text/kanji2 and Text/busyu from KANJIDIC2 and EDICT.

The dictionaries come from the Debian packages kanjidic-xml and edict; the committed tables beside
this script (ids, official readings, stop list, radicals) hold what the dictionaries do not say.
The output depends on nothing else, so the same inputs give the same bytes."""

import argparse
import collections
import glob
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import review  # noqa: E402
import sources  # noqa: E402
from check import BALLOON_EXCEPT, UNFIT_CHARS  # noqa: E402
from kana import is_kana, to_hira, unvoiced_forms  # noqa: E402
from readings import Reading, parse_kanjidic_readings, segment  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TEXT_DIR = os.path.join(ROOT, "assets", "Resources", "Text")

MAX_ID = 2200
JOUYOU_GRADES = (1, 2, 3, 4, 5, 6, 8)
UPPER_GRADES = (7, 8, 9, 10)  # the grade-8 kanji in four bands by commonness

# EDICT lines in irregular or outdated spellings say nothing about the standard forms.
UNSOUND_TAGS = frozenset({"iK", "oK", "ik", "ok", "io", "ateji"})
# Words a children's quiz does not show.
UNFIT_TAGS = frozenset({"derog", "vulg", "X", "sens"})
UNFIT_PATH = os.path.join(HERE, "unfit.tsv")

# The evidence of a common reading (one common word or five words): such readings outside the
# official table come first among the difficult ones.
STANDARD_MIN_WORDS = 5
# An easy compound is a common word that the IPA dictionary's corpus cost puts among the familiar
# ones; other common regular words are difficult compounds.
EASY_MAX_COST = 4000
PARTNER_GRADE_COST = 200
# Each list holds the most familiar words a quiz needs; the others are left out rather than reviewed.
CAPS = {"E": 9, "D": 6, "EH": 8, "DH": 4, "S": 3}
TOP_UP_TO = 12
THEMES_PER_GRADE = 6
THEME_CAPS = dict(CAPS, E=20, D=16)
RARITY_BASE = {1: 1, 2: 1, 3: 2, 4: 2, 5: 3, 6: 3, 7: 2, 8: 2, 9: 3, 10: 3}
RARITY_CUTS = (0.50, 0.85)


def read_table(name, columns):
    rows = []
    path = os.path.join(HERE, name)
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) < columns:
                sys.exit("%s:%d: expected %d columns" % (name, n, columns))
            rows.append(parts)
    return rows


class Kanji:
    def __init__(self, chr_, entry):
        self.chr = chr_
        self.entry = entry
        self.grade = entry.grade
        self.all_readings = parse_kanjidic_readings(entry.on, entry.kun)
        self.std = []  # Reading objects judged standard
        self.on, self.kun, self.kunokuri, self.nanon, self.nankun = [], [], [], [], []
        self.lists = {t: [] for t in ("E", "D", "EH", "DH", "S")}
        self.id = 0
        self.rare = 0
        self.common_words = 0
        self.words = 0
        self.alone = False
        self.busyu = ""
        self.kaku = 0


def load_kanji(kanjidic):
    kanji = {}
    for lit, e in kanjidic.items():
        if e.grade not in JOUYOU_GRADES:
            continue
        c = sources.CHAR_MAP.get(lit, lit)
        k = Kanji(c, e)
        shown = kanjidic.get(c, e)
        k.kaku = shown.strokes
        kanji[c] = k
    return kanji


def sound_words(words, stop):
    for w in words:
        if w.tags & UNSOUND_TAGS or (w.head, w.reading) in stop:
            continue
        yield w


def read_official():
    """kanji -> (on readings, kun readings) of jouyou.tsv, the table of kanji in common use."""
    table = {}
    for row in read_table("jouyou.tsv", 2):
        on = row[1].split()
        kun = row[2].split() if len(row) > 2 else []
        table[row[0]] = (on, kun)
    return table


def judge_readings(kanji, words, stop, report, official):
    """Splits each kanji's dictionary readings into standard, difficult and dropped ones."""
    # (chr, reading key) -> [words, common words, words it begins, common words it begins]
    used = collections.defaultdict(lambda: [0, 0, 0, 0])

    def all_of(c):
        k = kanji.get(c)
        return k.all_readings if k else None

    for w in sound_words(words, stop):
        seg = segment(w.head, w.reading, all_of)
        if seg is None:
            continue
        chars = list(w.head)
        for i in range(1, len(chars)):
            if chars[i] == "々":
                chars[i] = chars[i - 1]
        seen = set()
        for i, form in seg[1]:
            key = (chars[i], form.reading.key())
            if key in seen:
                continue
            seen.add(key)
            u = used[key]
            u[0] += 1
            u[1] += 1 if w.common else 0
            if i == 0:
                u[2] += 1
                u[3] += 1 if w.common else 0

    dropped_okuri = 0
    for k in kanji.values():
        on_texts = {to_hira(r.text) for r in k.all_readings if r.kind == "on"}
        for r in k.all_readings:
            n, p, n0, p0 = used.get((k.chr, r.key()), (0, 0, 0, 0))
            if r.kind == "on" and any(u in on_texts for u in unvoiced_forms(to_hira(r.text))):
                # A voiced on reading (金 ゴン beside コン) wins wherever rendaku would explain the
                # word as well; only words that it begins show it as a reading of its own.
                n, p = n0, p0
                if n == 0 and used.get((k.chr, r.key()), (0,))[0] > 0:
                    n = 1
            if r.suffix:
                continue
            if p > 0 or n >= STANDARD_MIN_WORDS:
                k.std.append(r)
                if r.kind == "on":
                    k.on.append(r.text)
                elif r.okuri:
                    k.kunokuri.append(r.text + "-" + r.okuri)
                else:
                    k.kun.append(r.text)
            elif n > 0:
                if r.kind == "on":
                    k.nanon.append(r.text)
                elif r.okuri:
                    # nankun holds readings without okurigana only; a rare verb form goes.
                    dropped_okuri += 1
                else:
                    k.nankun.append(r.text)
    report["difficult okurigana readings left out"] = dropped_okuri

    lacking = []
    for c, (on, kun) in official.items():
        k = kanji.get(c)
        if k is None:
            sys.exit("jouyou.tsv: %s is no kanji of the set" % c)
        # The table decides what is standard; the dictionary's other attested readings are difficult.
        k.nanon = [x for x in k.on + k.nanon if x not in on]
        k.nankun = [x for x in k.kun + k.nankun if x not in kun and x not in {y.replace("-", "") for y in kun}]
        k.on = list(on)
        k.kun = [x for x in kun if "-" not in x]
        k.kunokuri = [x for x in kun if "-" in x]
        known = {r.key() for r in k.all_readings}
        for x in on:
            if ("on", x, "") not in known:
                lacking.append(c + " " + x)
        for x in kun:
            stem, _, okuri = x.partition("-")
            if ("kun", stem, okuri) not in known:
                lacking.append(c + " " + x)
    report["official readings KANJIDIC2 lacks"] = "%d %s" % (len(lacking), " ".join(lacking))
    # Dictionary evidence alone would make name-only and archaic readings standard.
    untabled = "".join(sorted(c for c in kanji if c not in official))
    if untabled:
        sys.exit("jouyou.tsv has no readings for %s" % untabled[:40])
    for k in kanji.values():
        # A kun reading spelled like a reading with okurigana (あい and あ-い) could never be typed
        # as an answer: the typed whole word counts as okurigana given by mistake.
        whole = {x.replace("-", "") for x in k.kunokuri}
        k.kun = [x for x in k.kun if x not in whole]
        k.nankun = [x for x in k.nankun if x not in whole]
        std = [Reading("on", x) for x in k.on]
        std += [Reading("kun", x) for x in k.kun]
        std += [Reading("kun", *x.split("-", 1)) for x in k.kunokuri]
        k.std = std


def read_gloss_patterns():
    """(scope, why, compiled pattern) of unfit_glosses.tsv."""
    out = []
    for scope, why, pattern in read_table("unfit_glosses.tsv", 3):
        if scope not in ("all", "rare"):
            sys.exit("unfit_glosses.tsv: unknown scope %s" % scope)
        out.append((scope, why, re.compile(r"\b(?:%s)" % pattern, re.I)))
    return out


def unfit_words(words, in_set):
    """The EDICT words (headword, reading) in_set takes that a primary-school child is not shown.

    A word is unfit when any of its senses is: by the dictionary's tags, by the gloss words of
    unfit_glosses.tsv, or by the reviewed unfit_words.tsv (every reading of the headword). A common
    word whose only match is a sense a child never meets (交通 "intercourse", 息子 slang) stays
    when fit_words.tsv names it; an uncommon one goes on any match."""
    patterns = read_gloss_patterns()
    listed = {r[0]: r[1] for r in read_table("unfit_words.tsv", 2)}
    fit_rows = read_table("fit_words.tsv", 2)
    fit = {r[0] for r in fit_rows}
    # an uncommon reading that the review named fit (木馬 もくば)
    fit_readings = {(r[0], r[2]) for r in fit_rows if len(r) > 2}
    out = collections.OrderedDict()
    for w in words:
        h = w.head
        if not in_set(h) or (h, w.reading) in out:
            continue
        if h in listed:
            out[(h, w.reading)] = "listed: " + listed[h]
            continue
        bad = [c for c in h if c in UNFIT_CHARS]
        if bad:
            out[(h, w.reading)] = "character: " + bad[0]
            continue
        if h in fit and (w.common or (h, to_hira(w.reading)) in fit_readings) and "X" not in w.tags:
            continue
        tags = sorted(w.tags & UNFIT_TAGS)
        if tags:
            out[(h, w.reading)] = "tag: " + tags[0]
            continue
        for scope, why, p in patterns:
            m = (scope == "all" or not w.common) and p.search(w.gloss)
            if m:
                out[(h, w.reading)] = "%s: %s" % (why, m.group(0).lower())
                break
    return out


def attestation(words, candidates):
    """For each candidate headword, the number of distinct headwords that contain it."""
    count = collections.Counter()
    heads = {w.head for w in words}
    for h in heads:
        seen = set()
        for a in range(len(h)):
            for b in range(a + 2, min(len(h), a + 4) + 1):
                s = h[a:b]
                if s in candidates and s not in seen:
                    seen.add(s)
                    count[s] += 1
    return count


def compound_candidate(kanji):
    return lambda h: 2 <= len(h) <= 4 and all(c in kanji for c in h)


def familiarity(costs, h, yomi, k, kanji):
    """How familiar a compound of k is to a child, lower for a more familiar one: its corpus cost,
    raised by the grades of its other kanji (a word of kanji learnt earlier is met earlier); None
    for a word the corpus lacks."""
    c = costs.get((h, yomi))
    if c is None:
        return None
    others = [kanji[o].grade for o in h if o != k.chr]
    return c + PARTNER_GRADE_COST * sum(others) // max(len(others), 1)


def read_child_words():
    """Reviewed grade -> the set of compounds a child of that grade knows (of that grade or below)."""
    by_grade = collections.defaultdict(set)
    # one file per reviewer's grades keeps their reviews apart
    names = ["child_words.tsv"] + sorted(
        os.path.basename(p) for p in glob.glob(os.path.join(HERE, "child_words_*.tsv")))
    for name in names:
        for g, items in read_table(name, 2):
            by_grade[int(g)].update(items.split())
    known = {}
    for g in sorted(by_grade):
        known[g] = set().union(*(by_grade[x] for x in by_grade if x <= g))
    return known


def balloon_themes(kanji, passed):
    """The kanji of grades 1 to 6 with the most common E and D words a review passed, a few a grade:
    the balloons quiz takes its theme from kanji of 14 E and D words, so these keep longer lists."""
    by_grade = collections.defaultdict(list)
    for k in kanji.values():
        if k.grade <= 6 and k.chr not in BALLOON_EXCEPT:
            n = sum(1 for t in ("E", "D") for x in k.lists[t] if x[2] and (x[5] or x[:2] in passed))
            by_grade[k.grade].append((-n, ord(k.chr), k.chr))
    return {c for ks in by_grade.values() for _, _, c in sorted(ks)[:THEMES_PER_GRADE]}


def read_pair_words():
    """The compounds of the synonym and antonym pairs (Text/ruigi, Text/taigi): reviewed by hand,
    and the memory quiz needs each in a list."""
    out = set()
    for name in ("ruigi.txt", "taigi.txt"):
        with open(os.path.join(TEXT_DIR, name), encoding="utf-8") as f:
            for line in f:
                out.update(line.rstrip("\n").split(",")[:2])
    return out


def okuri_spellings(words):
    """(headword, reading) of the kanji-only spellings of words whose common spelling has
    okurigana (折紙 beside 折り紙): a list does not show them."""
    common = {(w.head, to_hira(w.reading)) for w in words if w.common}
    out = set()
    for h, y in common:
        bare = "".join(c for c in h if not is_kana(c))
        if bare != h and len(bare) >= 2 and not is_kana(h[0]) and (bare, y) not in common:
            out.add((bare, y))
    return out


def build_compounds(kanji, words, stop, unfit, review, child_words, costs, report, passed=frozenset(),
                    keep=frozenset()):
    any_child = set().union(*child_words.values()) if child_words else set()

    def std_of(c):
        k = kanji.get(c)
        return k.std if k else None

    candidate = compound_candidate(kanji)
    okuri = okuri_spellings(words)
    by_head = collections.OrderedDict()
    for w in sound_words(words, stop):
        h = w.head
        if candidate(h) and (h, w.reading) not in unfit and (h, to_hira(w.reading)) not in okuri:
            by_head.setdefault(h, []).append(w)
    halves = set()
    for h in by_head:
        if len(h) == 4:
            halves.add(h[:2])
            halves.add(h[2:])

    chosen = {}
    for h, ws in by_head.items():
        scored = []
        for order, w in enumerate(ws):
            seg = segment(h, w.reading, std_of)
            # A kun reading without its okurigana (出口 でぐち) is regular in a reviewed child word.
            regular = seg is not None and (not seg[2] or h in any_child)
            # The reviewed child reading wins; otherwise a common one, a regular one, and between two
            # of those the one of on readings (the usual one of the formal words outside the review).
            kun = sum(1 for _, f in seg[1] if f.reading.kind == "kun") if regular else 0
            child = review.get(h) == to_hira(w.reading)
            scored.append(((not child, not (w.common and regular), not w.common, not regular, kun, order), w, regular))
        scored.sort(key=lambda s: s[0])
        _, w, regular = scored[0]
        # A reviewed child reading or child word counts as common: it is a word a child meets.
        chosen[h] = (to_hira(w.reading), w.common or h in review or h in any_child, regular, w.common or h in review)

    stale = sorted(h for h, y in review.items() if h in chosen and chosen[h][0] != y)
    if stale:
        sys.exit("compound_readings.tsv: no sound dictionary word gives the reading of %s" % " ".join(stale))

    attest = attestation(words, set(chosen))
    # The grade whose review first knows a word; the words of the synonym and antonym pairs are
    # secondary-school words.
    first_known = {h: 7 for h in keep}
    for g in sorted(child_words, reverse=True):
        for h in child_words[g]:
            first_known[h] = g
    for h, (yomi, common, regular, dict_common) in chosen.items():
        for c in dict.fromkeys(h):
            k = kanji[c]
            higher = any(kanji[o].grade > k.grade for o in h)
            cost = familiarity(costs, h, yomi, k, kanji)
            # A reviewed child word comes first; a familiar common word is a candidate that the
            # review may call hard. A word with a kanji of a higher grade is known from the review
            # of a grade up to two above (電車 and 自動車 for 車, not 夕闇 for 夕).
            first = first_known.get(h, 99)
            known = h in child_words.get(k.grade, ()) or higher and first <= k.grade + 2
            # a review that first knows the word at a much later grade says a younger child does not
            familiar = (dict_common and cost is not None and costs[(h, yomi)] <= EASY_MAX_COST
                        and first_known.get(h, 0) <= k.grade + 2)
            easy = known or familiar
            if common and regular and easy:
                t = "EH" if higher else "E"
            elif common or (regular and len(h) == 2 and h in halves):
                t = "DH" if higher else "D"
            elif len(h) == 2 and not higher:
                t = "S"
            else:
                continue
            k.lists[t].append((h, yomi, common, attest[h], cost, known))

    def rank(item):
        h, _, common, att, cost, known = item
        return (not known, not common, cost if cost is not None else 1 << 20, -att, len(h), h)

    themes = balloon_themes(kanji, passed)
    topped = 0
    for k in kanji.values():
        caps = THEME_CAPS if k.chr in themes else CAPS
        for t in k.lists:
            k.lists[t].sort(key=rank)
        for t in ("E", "D", "EH", "DH"):
            over = [x for x in k.lists[t][caps[t]:] if x[0] not in keep]
            k.lists[t] = k.lists[t][:caps[t]] + [x for x in k.lists[t][caps[t]:] if x[0] in keep]
            if t in ("E", "D"):
                # Two-kanji words beyond the cap stay findable as partners.
                k.lists["S"].extend(x for x in over if len(x[0]) == 2)
        # Only words the corpus knows are worth a review: the others are left out.
        k.lists["S"] = sorted((x for x in k.lists["S"] if x[4] is not None or x[0] in keep), key=rank)
        while (len(k.lists["D"]) < caps["D"] and len(k.lists["E"]) + len(k.lists["D"]) < TOP_UP_TO
               and k.lists["S"]):
            k.lists["D"].append(k.lists["S"].pop(0))
            topped += 1
        k.lists["S"] = k.lists["S"][:CAPS["S"]] + [x for x in k.lists["S"][CAPS["S"]:] if x[0] in keep]
    report["compounds moved up from S"] = topped


def apply_review(kanji, table, child_words, report, unfit=(), youngest=None):
    """Keeps in the lists only the words the reviewed table passes, with the reading a child says;
    a word a child does not know, or one whose reading a child says is irregular, is difficult.

    A word was called hard for the youngest grade that sees it (youngest: (word, reading) ->
    grade): it stays easy for a kanji two grades or more above (輸入 is hard under 入 of grade 1,
    easy under 輸 of grade 5)."""
    youngest = youngest or {}
    any_child = set().union(*child_words.values()) if child_words else set()

    def std_of(c):
        k = kanji.get(c)
        return k.std if k else None

    def regular(h, y):
        seg = segment(h, y, std_of)
        return seg is not None and (not seg[2] or h in any_child)

    easy_to_hard = {"E": "D", "EH": "DH"}
    unreviewed = set()
    for k in kanji.values():
        kept = {t: [] for t in k.lists}
        for t, items in k.lists.items():
            for item in items:
                verdict, shown, _ = table.get(item[:2], (None, None, None))
                if verdict is None:
                    unreviewed.add(item[:2])
                    continue
                if verdict in review.LEFT_OUT or (item[0], shown) in unfit:
                    continue
                to = t
                hard = verdict.endswith("hard") and k.grade <= youngest.get(item[:2], k.grade) + 1
                if t in easy_to_hard and (hard or not regular(item[0], shown)):
                    to = easy_to_hard[t]
                kept[to].append((item[0], shown) + item[2:])
        for t in kept:
            # the moved words stand after the list's own, each part in its order
            k.lists[t] = kept[t]
        if k.lists["E"] and not has_pair_compound(k):
            # A quiz that takes a kanji with an easy word asks one of its two-kanji compounds.
            k.lists["D"] = k.lists["E"] + k.lists["D"]
            k.lists["E"] = []
    report["listed words no review passed yet"] = len(unreviewed)


def has_pair_compound(k):
    return any(len(x[0]) == 2 and x[0][0] != x[0][1] for t in ("E", "D", "EH", "DH") for x in k.lists[t])


def count_words(kanji, words):
    common = collections.defaultdict(set)
    total = collections.defaultdict(set)
    for w in words:
        if w.tags & {"iK", "oK"}:
            continue
        for c in set(w.head):
            if c in kanji:
                total[c].add(w.head)
                if w.common:
                    common[c].add(w.head)
    # A kanji that is a common word on its own or with okurigana only (犬, 見る, 赤い).
    # A kanji that is a common word on its own or with okurigana only (犬, 見る, 赤い).
    alone = {w.head[0] for w in words if w.common and w.head[1:] and all(is_kana(c) for c in w.head[1:])}
    alone |= {w.head for w in words if w.common and len(w.head) == 1}
    for k in kanji.values():
        k.common_words = len(common[k.chr])
        k.words = len(total[k.chr])
        k.alone = k.chr in alone


def commonness(k):
    return (-k.common_words, -k.words, ord(k.chr))


def assign_grades(kanji):
    upper = sorted((k for k in kanji.values() if k.entry.grade == 8), key=commonness)
    for i, k in enumerate(upper):
        k.grade = UPPER_GRADES[i * len(UPPER_GRADES) // len(upper)]


def familiar_to_a_learner(k, first_words):
    """Sort key: the kanji a learner of its grade meets first come first: the reviewed first words
    of the grade (金, 虫, 校), then those that are a common word on their own or with okurigana
    (犬, 貝, 見る), each by its easy compounds (the words a child of that grade knows, EH included),
    then by its common words."""
    easy = len(k.lists["E"]) + len(k.lists["EH"])
    return (k.chr not in first_words, not k.alone, -easy, -k.common_words, -k.words, ord(k.chr))


def assign_rarity(kanji):
    """Rarity grows with the stage at which a learner meets a kanji: its grade gives the lowest
    rarity (a first grader's kanji are common), the less familiar part of a grade one or two more."""
    first_words = set()
    for g, chrs in read_table("first_words.tsv", 2):
        first_words.update(chrs.split())
    by_grade = collections.defaultdict(list)
    for k in kanji.values():
        by_grade[k.grade].append(k)
    for g, ks in by_grade.items():
        ks.sort(key=lambda k: familiar_to_a_learner(k, first_words))
        n = len(ks)
        cuts = [int(n * c) for c in RARITY_CUTS]
        for i, k in enumerate(ks):
            k.rare = min(5, RARITY_BASE[g] + sum(1 for c in cuts if i >= c))


def assign_ids(kanji, assign_new):
    path = os.path.join(HERE, "ids.tsv")
    table = {}
    if os.path.exists(path):
        for i, c in read_table("ids.tsv", 2):
            table[c] = int(i)
    missing = sorted((k for k in kanji.values() if k.chr not in table),
                     key=lambda k: (k.entry.grade,) + commonness(k))
    if missing and not assign_new:
        sys.exit("ids.tsv has no id for %s: run with --assign-ids to add them"
                 % "".join(k.chr for k in missing[:20]))
    if missing:
        next_id = max(table.values(), default=0) + 1
        for k in missing:
            table[k.chr] = next_id
            next_id += 1
        if next_id > MAX_ID:
            sys.exit("ids would reach %d, above %d" % (next_id - 1, MAX_ID - 1))
        with open(path, "w", encoding="utf-8") as f:
            f.write("# Kanji ids: saved collections are keyed by them, so an id never changes.\n")
            f.write("# id\tkanji\n")
            for c, i in sorted(table.items(), key=lambda x: x[1]):
                f.write("%d\t%s\n" % (i, c))
    for k in kanji.values():
        k.id = table[k.chr]


def assign_radicals(kanji):
    rules = {int(r[0]): r[1:] for r in read_table("radicals.tsv", 2)}
    forms = {r[0]: r[1] for r in read_table("radical_forms.tsv", 2)}
    names = {r[0]: r[1] for r in read_table("busyu.tsv", 2)}
    for k in kanji.values():
        rule = rules[k.entry.radical]
        if k.chr in forms:
            k.busyu = forms[k.chr]
        elif len(rule) > 1 and k.entry.skip.startswith("1-") and (
                len(rule) < 3 or k.entry.skip.split("-")[1] == rule[2]):
            # Split left and right: the left-side form, where a stroke count is given only when the
            # left part is the radical (味 くちへん, but 和 くち).
            k.busyu = rule[1]
        else:
            k.busyu = rule[0]
        if k.busyu not in names:
            sys.exit("busyu.tsv has no name for %s (%s)" % (k.busyu, k.chr))
    return names


def row(k):
    cols = [str(k.id), k.chr, k.busyu, str(k.kaku), str(k.grade), str(k.rare),
            "|".join(k.on), "|".join(k.kun), "|".join(k.kunokuri),
            "|".join(k.nanon), "|".join(k.nankun)]
    types = ("E", "D", "EH", "DH", "S")
    cols += ["|".join(x[0] for x in k.lists[t]) for t in types]
    cols += ["|".join(x[1] for x in k.lists[t]) for t in types]
    return ",".join(cols)


def write(path, lines):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for line in lines:
            f.write(line + "\n")


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--kanjidic", help="KANJIDIC2 XML file (.gz or plain)")
    ap.add_argument("--edict", help="EDICT file (EUC-JP)")
    ap.add_argument("--out", default=TEXT_DIR, help="folder for kanji.txt, kanji2.txt, busyu.txt")
    ap.add_argument("--unfit", default=UNFIT_PATH, help="where the list of words left out as unfit goes")
    ap.add_argument("--assign-ids", action="store_true", help="give new kanji the next free ids")
    ap.add_argument("--write-shards", action="store_true",
                    help="write the candidates no earlier review passes to review/shards/ (replacing them)")
    ap.add_argument("--reviewed", default=review.REVIEWED_PATH, help="where the reviewed table goes")
    args = ap.parse_args(argv)

    kd_path = args.kanjidic or sources.find(sources.KANJIDIC_PATHS)
    ed_path = args.edict or sources.find(sources.EDICT_PATHS)
    if not kd_path or not ed_path:
        sys.exit("KANJIDIC2 or EDICT not found: install the packages kanjidic-xml and edict (make data)")

    report = collections.OrderedDict()
    print("reading %s" % kd_path, flush=True)
    kanji = load_kanji(sources.read_kanjidic(kd_path))
    print("reading %s" % ed_path, flush=True)
    words = sources.read_edict(ed_path)
    stop = {(r[0], r[1]) for r in read_table("stoplist.tsv", 2)}

    print("judging readings", flush=True)
    judge_readings(kanji, words, stop, report, read_official())
    print("collecting compounds", flush=True)
    unfit = unfit_words(words, compound_candidate(kanji))
    readings_review = {r[0]: r[1] for r in read_table("compound_readings.tsv", 2)}
    ip_path = sources.find(sources.IPADIC_PATHS)
    if not ip_path:
        sys.exit("the IPA dictionary is not found: install the package ipadic-common (make data)")
    print("reading %s" % ip_path, flush=True)
    # The upper grades are known before the compounds are sorted by the grades of their kanji.
    count_words(kanji, words)
    assign_grades(kanji)
    child_words = read_child_words()
    costs = sources.read_ipadic(ip_path)
    shards = review.read_shards()
    pair_words = read_pair_words()
    build_compounds(kanji, words, stop, unfit, readings_review, child_words, costs, report,
                    review.passed_in_shards(shards), pair_words)
    cands = review.collect(kanji, words, to_hira)
    fit = {r[0]: r[1] for r in read_table("fit_words.tsv", 2)}
    carried = review.carried_over(cands, child_words, fit, readings_review, pair_words)
    report["candidates"] = "%d, %d carried over from earlier reviews" % (len(cands), len(carried))
    if args.write_shards:
        for name, n in review.write_shards(cands, carried):
            print("shard %s: %d words" % (name, n))
    table = review.reviewed_table(cands, carried, shards)
    apply_review(kanji, table, child_words, report, unfit, {key: c.grade() for key, c in cands.items()})
    assign_rarity(kanji)
    assign_ids(kanji, args.assign_ids)
    names = assign_radicals(kanji)

    ordered = sorted(kanji.values(), key=lambda k: (k.grade, k.id))
    os.makedirs(args.out, exist_ok=True)
    write(os.path.join(args.out, "kanji.txt"), [row(k) for k in ordered if k.grade <= 6])
    write(os.path.join(args.out, "kanji2.txt"), [row(k) for k in ordered if k.grade > 6])
    used = dict.fromkeys(k.busyu for k in sorted(kanji.values(), key=lambda k: (k.entry.radical, k.busyu)))
    write(os.path.join(args.out, "busyu.txt"), ["%s,%s" % (key, names[key]) for key in used])

    write(args.unfit, ["# Words left out of every compound list as unfit for a child (written by generate.py).",
                       "# headword\treading\treason"]
          + ["%s\t%s\t%s" % (h, y, why) for (h, y), why in unfit.items()])
    review.write_table(table, args.reviewed)
    report["words left out as unfit"] = len(unfit)
    report["kanji"] = len(kanji)
    report["on readings"] = sum(len(k.on) for k in kanji.values())
    report["difficult on readings"] = sum(len(k.nanon) for k in kanji.values())
    report["radical keys"] = len(used)
    for key, v in report.items():
        print("%s: %s" % (key, v))
    return 0


if __name__ == "__main__":
    sys.exit(main())
