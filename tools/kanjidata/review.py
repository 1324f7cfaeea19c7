"""The review of every word a list shows: candidates, shards, verdicts and the reviewed table.

The generator's lists are candidates only. Each candidate (headword, reading) is either carried
over from an earlier hand review (the child words, fit words and compound readings beside this
script) or written to a shard of review/shards/ for a reviewer, who writes the exceptions to
review/verdicts/ (review/FORMAT.md). The reviewed table (reviewed.tsv) joins both; the lists keep a
word only when the table passes it."""

import collections
import glob
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REVIEW_DIR = os.path.join(HERE, "review")
SHARD_DIR = os.path.join(REVIEW_DIR, "shards")
VERDICT_DIR = os.path.join(REVIEW_DIR, "verdicts")
REVIEWED_PATH = os.path.join(HERE, "reviewed.tsv")

SHARD_SIZE = 1800
LIST_ORDER = ("E", "EH", "D", "DH", "S")
# What a reviewer may write; "pass" is every candidate a verdict file does not name.
VERDICTS = ("fail", "drop", "reading", "okuri", "hard")
LEFT_OUT = ("fail", "drop", "okuri")
ALL_REVIEWED_RE = re.compile(r"^# reviewed all (\d+)\s*$")


class Candidate:
    __slots__ = ("head", "reading", "places", "gloss", "also", "first")

    def __init__(self, head, reading, first):
        self.head = head
        self.reading = reading
        self.first = first  # the place in the files of the first kanji that lists it
        self.places = []  # (file, list, kanji, grade)
        self.gloss = ""
        self.also = []

    def file(self):
        # A word both files show is judged for the younger audience.
        return "k1" if any(p[0] == "k1" for p in self.places) else "k2"

    def grade(self):
        return min(p[3] for p in self.places)

    def lists(self):
        order = {t: i for i, t in enumerate(LIST_ORDER)}
        ps = sorted(self.places, key=lambda p: (p[3], order[p[1]], p[2]))
        return " ".join("%s:%s%d" % (t, c, g) for _, t, c, g in ps)


def short_gloss(gloss, n=3, width=70):
    """EDICT's first glosses without its tags: "(n) (P) school/academy" -> "school; academy"."""
    parts = []
    for g in gloss.split("/"):
        g = re.sub(r"\([^()]*\)\s*", "", g).strip()
        if g and g != "EntL":
            parts.append(g)
        if len(parts) == n:
            break
    s = "; ".join(parts)
    return s if len(s) <= width else s[: width - 1] + "…"


def collect(kanji, words, to_hira):
    """(head, reading) -> Candidate of every word the generator's lists hold."""
    cands = collections.OrderedDict()
    for n, k in enumerate(sorted(kanji.values(), key=lambda k: (k.grade, k.id, k.chr))):
        f = "k1" if k.grade <= 6 else "k2"
        for t in LIST_ORDER:
            for item in k.lists[t]:
                key = (item[0], item[1])
                c = cands.get(key)
                if c is None:
                    c = cands[key] = Candidate(item[0], item[1], n)
                c.places.append((f, t, k.chr, k.grade))
    heads = {c.head for c in cands.values()}
    readings = collections.defaultdict(list)
    for w in words:
        if w.head in heads:
            y = to_hira(w.reading)
            if y not in readings[w.head]:
                readings[w.head].append(y)
            c = cands.get((w.head, y))
            if c is not None and not c.gloss:
                c.gloss = short_gloss(w.gloss)
    for c in cands.values():
        c.also = [y for y in readings[c.head] if y != c.reading]
    return cands


def carried_over(cands, child_words, fit_words, compound_readings, pair_words=frozenset()):
    """(head, reading) -> reason of the candidates an earlier hand review passes.

    A child word or a fit word passes with its reading only where the dictionary gives no other
    reading (色紙 has two, so a reviewer says which a child says); a reviewed compound reading
    passes as it stands; so does a word of the hand-reviewed synonym and antonym pairs, unless a
    shard's review fails it."""
    known = {}
    for g in sorted(child_words):
        for h in child_words[g]:
            known.setdefault(h, g)
    out = {}
    for key, c in cands.items():
        h, y = key
        if compound_readings.get(h) == y:
            out[key] = "reviewed reading of a child's word"
        elif h in pair_words:
            out[key] = "a word of the synonym and antonym pairs (hand review)"
        elif c.also:
            continue
        elif h in known:
            out[key] = "a child's word (grade %d review)" % known[h]
        elif h in fit_words:
            out[key] = "reviewed fit (%s)" % fit_words[h]
    return out


def write_shards(cands, carried, folder=SHARD_DIR, size=SHARD_SIZE):
    """Writes the candidates that no earlier review passes and no shard holds yet to new shards of
    about size lines, one file's words to a shard; the committed shards stay as they are, so a
    review once given is never asked again. Returns [(name, count)] of the new shards."""
    shards = read_shards(folder)
    held = {key for rows in shards.values() for key in rows}
    todo = [c for key, c in cands.items() if key not in carried and key not in held]
    by_file = collections.defaultdict(list)
    for c in todo:
        by_file[c.file()].append(c)
    os.makedirs(folder, exist_ok=True)
    out = []
    n = max((int(name[:2]) for name in shards), default=0)
    for f in ("k1", "k2"):
        items = sorted(by_file[f], key=lambda c: (c.first, c.head))
        if not items:
            continue
        parts = max(1, round(len(items) / size))
        for p in range(parts):
            chunk = items[p * len(items) // parts:(p + 1) * len(items) // parts]
            n += 1
            name = "%02d.tsv" % n
            with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as fh:
                fh.write("# shard %s: %d words of %s (see ../FORMAT.md)\n" % (name[:2], len(chunk), f))
                fh.write("# file\tword\treading\tlists (list:kanji grade)\tgrade\tglosses [other readings]\n")
                for c in chunk:
                    gloss = c.gloss + (" [also: %s]" % " ".join(c.also) if c.also else "")
                    fh.write("%s\t%s\t%s\t%s\t%d\t%s\n" % (f, c.head, c.reading, c.lists(), c.grade(), gloss))
            out.append((name, len(chunk)))
    return out


def read_shards(folder=SHARD_DIR):
    """name -> [(head, reading)] of every committed shard."""
    shards = collections.OrderedDict()
    for path in sorted(glob.glob(os.path.join(folder, "*.tsv"))):
        rows = []
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                cols = line.rstrip("\n").split("\t")
                rows.append((cols[1], cols[2]))
        shards[os.path.basename(path)] = rows
    return shards


def read_verdicts(path, shard_rows):
    """{(head, shard reading): (verdict, reading, reason)} of one verdict file, or None while the
    file lacks its closing "# reviewed all N" line (an unfinished review passes nothing)."""
    in_shard = collections.defaultdict(list)
    for h, y in shard_rows:
        in_shard[h].append(y)
    out = {}
    done = False
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            m = ALL_REVIEWED_RE.match(line)
            if m:
                if int(m.group(1)) != len(shard_rows):
                    sys.exit("%s:%d: the shard has %d words, not %s" % (path, n, len(shard_rows), m.group(1)))
                done = True
                continue
            if not line.strip() or line.startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) < 3 or cols[2] not in VERDICTS:
                sys.exit("%s:%d: expected word, reading, one of %s, reason" % (path, n, "/".join(VERDICTS)))
            h, y, v = cols[0], cols[1], cols[2]
            why = cols[3].strip() if len(cols) > 3 else ""
            ys = in_shard.get(h)
            if not ys:
                sys.exit("%s:%d: %s is no word of the shard" % (path, n, h))
            if v == "reading":
                key = (h, y if y in ys else ys[0])
                if y in ys and len(ys) == 1:
                    sys.exit("%s:%d: %s is already read %s" % (path, n, h, y))
            elif y in ys:
                key = (h, y)
            else:
                sys.exit("%s:%d: the shard does not read %s %s" % (path, n, h, y))
            before = out.get(key)
            if before and {before[0], v} == {"reading", "hard"}:
                # a reading a child says and no easy word: both hold
                shown = y if v == "reading" else before[1]
                out[key] = ("reading+hard", shown, why or before[2])
            else:
                out[key] = (v, y, why)
    return out if done else None


def reviewed_table(cands, carried, shards, verdict_dir=VERDICT_DIR):
    """(head, shard reading) -> (verdict, reading a child says, reason) for every reviewed word."""
    table = {}
    for key, why in carried.items():
        table[key] = ("pass", key[1], why)
    for name, rows in shards.items():
        path = os.path.join(verdict_dir, name)
        if not os.path.exists(path):
            continue
        verdicts = read_verdicts(path, rows)
        if verdicts is None:
            continue
        for key in rows:
            v = verdicts.get(key, ("pass", key[1], "reviewed"))
            # an earlier hand review keeps a word that a shard's reviewer would not miss
            if not (key in carried and v[0] == "drop"):
                table[key] = v
    return table


def passed_in_shards(shards, verdict_dir=VERDICT_DIR):
    """The (head, shard reading) of every shard word that a finished review passes."""
    return {key for key, (v, _, _) in reviewed_table({}, {}, shards, verdict_dir).items() if v not in LEFT_OUT}


def write_table(table, path=REVIEWED_PATH):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Every word of the compound lists and its review (written by generate.py from the hand\n")
        f.write("# reviews beside it and review/verdicts/): pass, hard (fit, but no easy word), reading (passes\n")
        f.write("# with the reading a child says), fail (unfit), drop (uncommon), okuri (written with okurigana).\n")
        f.write("# headword\treading\tverdict\treason\n")
        for (h, y), (v, shown, why) in sorted(table.items()):
            if v.startswith("reading"):
                f.write("%s\t%s\t%s\t%s (not %s)\n" % (h, shown, v, why or "the reading a child says", y))
            else:
                f.write("%s\t%s\t%s\t%s\n" % (h, y, v, why or v))
