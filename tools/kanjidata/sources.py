"""Readers for the two EDRDG dictionaries as Debian packages them."""

import gzip
import os
import re
import xml.etree.ElementTree as ET

KANJIDIC_PATHS = [
    "/usr/share/edict/kanjidic2.xml.gz",
    "/usr/share/xml/kanjidic2/kanjidic2.xml.gz",
    "/usr/share/xml/kanjidic2/kanjidic2.xml",
]
EDICT_PATHS = ["/usr/share/edict/edict"]
# The IPA dictionary's word costs (from a corpus: lower is more frequent) rank compounds by how
# familiar they are.
IPADIC_PATHS = ["/usr/share/chasen/ipadic"]

# The four jouyou characters outside one 16-bit unit or outside common fonts are written in
# their widespread forms: the character index is keyed by one 16-bit unit.
CHAR_MAP = {"塡": "填", "頰": "頬", "𠮟": "叱", "剝": "剥"}


def find(paths):
    for p in paths:
        if os.path.exists(p):
            return p
    return None


class KanjiEntry:
    def __init__(self):
        self.literal = ""
        self.grade = 0
        self.strokes = 0
        self.radical = 0
        self.skip = ""
        self.on = []
        self.kun = []  # raw KANJIDIC2 kun readings ("あ.げる", "-うえ")


def read_kanjidic(path):
    """Every character of KANJIDIC2, keyed by its literal."""
    opener = gzip.open if path.endswith(".gz") else open
    entries = {}
    with opener(path, "rb") as f:
        for _, el in ET.iterparse(f):
            if el.tag != "character":
                continue
            e = KanjiEntry()
            e.literal = el.findtext("literal")
            misc = el.find("misc")
            g = misc.findtext("grade")
            e.grade = int(g) if g else 0
            e.strokes = int(misc.findtext("stroke_count"))
            for rv in el.iter("rad_value"):
                if rv.get("rad_type") == "classical":
                    e.radical = int(rv.text)
            for q in el.iter("q_code"):
                if q.get("qc_type") == "skip" and not q.get("skip_misclass"):
                    e.skip = q.text
            for r in el.iter("reading"):
                if r.get("r_type") == "ja_on":
                    e.on.append(r.text)
                elif r.get("r_type") == "ja_kun":
                    e.kun.append(r.text)
            entries[e.literal] = e
            el.clear()
    return entries


class Word:
    __slots__ = ("head", "reading", "common", "tags", "line", "gloss")

    def __init__(self, head, reading, common, tags, line, gloss=""):
        self.head = head
        self.reading = reading
        self.common = common
        self.tags = tags
        self.line = line
        self.gloss = gloss


LINE_RE = re.compile(r"^(\S+)(?: \[([^\]]*)\])? /(.*)$")
TAG_RE = re.compile(r"\(([^()]*)\)")


def normalise(s):
    return "".join(CHAR_MAP.get(c, c) for c in s)


def read_edict(path):
    """EDICT lines as words, in file order; headwords use the mapped characters."""
    words = []
    with open(path, "rb") as f:
        data = f.read().decode("euc_jp", errors="replace")
    for n, line in enumerate(data.split("\n")):
        m = LINE_RE.match(line)
        if not m or n == 0:
            continue
        head, reading, gloss = m.group(1), m.group(2), m.group(3)
        if reading is None:
            reading = head
        tags = set()
        for t in TAG_RE.findall(gloss):
            for part in t.split(","):
                tags.add(part.strip())
        words.append(Word(normalise(head), reading, "P" in tags, frozenset(tags), n, gloss))
    return words


IPADIC_RE = re.compile(r"\(見出し語 \((\S+) (\d+)\)\) \(読み (\S+?)\)")


def read_ipadic(folder):
    """The lowest cost of every (headword, hiragana reading) of the IPA dictionary's word files."""
    from kana import to_hira

    costs = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".dic"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
            for line in f:
                m = IPADIC_RE.search(line)
                if not m:
                    continue
                head, cost = normalise(m.group(1)), int(m.group(2))
                for y in m.group(3).strip("{}").split("/"):
                    key = (head, to_hira(y))
                    if cost < costs.get(key, 1 << 30):
                        costs[key] = cost
    return costs
