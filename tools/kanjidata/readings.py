"""Reading candidates of a kanji and the segmentation of a word's reading over its characters."""

from kana import is_kana, sokuon_form, stem_forms, to_hira, unvoiced_forms, voiced_forms

# Costs of the ways a reading may change inside a word; the cheapest segmentation wins.
COST_VOICED = 1
COST_SOKUON = 1
COST_NO_OKURI = 3


class Reading:
    """One reading of a kanji: on (katakana), kun without okurigana, or kun stem with okurigana."""

    __slots__ = ("kind", "text", "okuri", "suffix")

    def __init__(self, kind, text, okuri="", suffix=False):
        self.kind = kind  # "on" or "kun"
        self.text = text  # katakana for on, hiragana stem for kun
        self.okuri = okuri
        self.suffix = suffix  # only ever the second part of a word (書 -がき): never standard

    def key(self):
        return (self.kind, self.text, self.okuri)

    def hira(self):
        return to_hira(self.text)

    def __repr__(self):
        return "%s:%s%s" % (self.kind, self.text, "." + self.okuri if self.okuri else "")


def parse_kanjidic_readings(on_list, kun_list):
    """KANJIDIC2 readings as Reading objects, affix marks dropped, duplicates removed, order kept.

    A kun reading that is only the voiced form of another (かね and がね) or the same word split
    at another place (おこな.う and おこ.なう) is left out: words find it through the other."""
    out, seen, whole = [], set(), set()

    def add(r):
        if r.text and r.key() not in seen:
            seen.add(r.key())
            out.append(r)

    for on in on_list:
        add(Reading("on", on.strip("-")))
    kuns = []
    plain_kun = {k.strip("-") for k in kun_list if not k.startswith("-")}
    for kun in kun_list:
        stem, _, okuri = kun.strip("-").partition(".")
        kuns.append(Reading("kun", stem, okuri, kun.startswith("-") and kun.strip("-") not in plain_kun))
    plain = {(r.text + r.okuri, bool(r.okuri)) for r in kuns}
    for r in kuns:
        full = r.text + r.okuri
        if any((unvoiced, bool(r.okuri)) in plain for unvoiced in unvoiced_forms(full)):
            continue
        if (full, bool(r.okuri)) in whole:
            continue
        whole.add((full, bool(r.okuri)))
        add(r)
    return out


class Form:
    __slots__ = ("text", "reading", "cost", "no_okuri")

    def __init__(self, text, reading, cost, no_okuri=False):
        self.text = text
        self.reading = reading
        self.cost = cost
        self.no_okuri = no_okuri


def forms_of(readings, first, last, before_kana):
    """The kana strings a kanji may stand for at one place of a word.

    first/last: the kanji begins or ends the word's kanji run (no voicing at the start, no
    sokuon at the end); before_kana: kana of the headword follow it (its okurigana)."""
    out = []
    for r in readings:
        bases = []
        if r.okuri:
            if before_kana:
                bases.append((r.hira(), 0, False))
            else:
                bases.extend((f, COST_NO_OKURI, True) for f in stem_forms(r.hira(), r.okuri))
        else:
            bases.append((r.hira(), 0, False))
        for text, cost, no_okuri in bases:
            variants = [(text, cost)]
            if not first:
                variants += [(v, cost + COST_VOICED) for v in voiced_forms(text)]
            if not last and not before_kana:
                more = []
                for v, c in variants:
                    s = sokuon_form(v)
                    if s:
                        more.append((s, c + COST_SOKUON))
                variants += more
            for v, c in variants:
                out.append(Form(v, r, c, no_okuri))
    return out


def okuri_fits(reading, following):
    """Whether the kana written after a kanji can be the okurigana of this kun reading."""
    o = reading.okuri
    if not o:
        return True
    return following.startswith(o[:-1]) and len(following) >= len(o)


def common_prefix(a, b):
    n = 0
    while n < len(a) and n < len(b) and a[n] == b[n]:
        n += 1
    return n


def segment(head, reading, readings_of):
    """Splits a word's reading over its characters.

    head: the headword; reading: its reading; readings_of(ch) gives the Reading list of a kanji or
    None for a character that is not one. Returns (cost, [(index, Form)], used_no_okuri) of the
    cheapest split, or None when the reading does not split into the kanji's readings."""
    chars = list(head)
    for i, c in enumerate(chars):
        if c == "々":
            if i == 0 or readings_of(chars[i - 1]) is None:
                return None
            chars[i] = chars[i - 1]
    y = to_hira(reading)
    n = len(chars)
    kinds = []
    for c in chars:
        if is_kana(c):
            kinds.append("kana")
        elif readings_of(c) is not None:
            kinds.append("kanji")
        else:
            return None
    if "kanji" not in kinds:
        return None

    memo = {}

    def run_bounds(i):
        first = i == 0 or kinds[i - 1] != "kanji"
        last = i == n - 1 or kinds[i + 1] != "kanji"
        return first, last

    def go(i, j):
        if i == n:
            return (0, ()) if j == len(y) else None
        key = (i, j)
        if key in memo:
            return memo[key]
        best = None
        if kinds[i] == "kana":
            if j < len(y) and to_hira(chars[i]) == y[j]:
                rest = go(i + 1, j + 1)
                if rest is not None:
                    best = rest
        else:
            first, last = run_bounds(i)
            before_kana = i + 1 < n and kinds[i + 1] == "kana"
            following = to_hira("".join(chars[i + 1 :]))
            for f in forms_of(readings_of(chars[i]), first, last, before_kana):
                if not f.text or not y.startswith(f.text, j):
                    continue
                if before_kana and f.reading.okuri and not okuri_fits(f.reading, following):
                    continue
                rest = go(i + 1, j + len(f.text))
                if rest is None:
                    continue
                cost = f.cost
                if before_kana and f.reading.okuri:
                    # Of two okurigana that fit, the one matching more of the written kana wins.
                    cost -= 0.001 * common_prefix(f.reading.okuri, following)
                cand = (rest[0] + cost, ((i, f),) + rest[1])
                if best is None or cand[0] < best[0]:
                    best = cand
        memo[key] = best
        return best

    res = go(0, 0)
    if res is None:
        return None
    cost, parts = res
    return cost, list(parts), any(f.no_okuri for _, f in parts)
