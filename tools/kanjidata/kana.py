"""Kana helpers shared by the generator and the checker."""

HIRA_FIRST, HIRA_LAST = 0x3041, 0x3096
KATA_FIRST, KATA_LAST = 0x30A1, 0x30F6

VOICED = dict(zip("かきくけこさしすせそたちつてとはひふへほ", "がぎぐげござじずぜぞだぢづでどばびぶべぼ"))
HALF_VOICED = dict(zip("はひふへほ", "ぱぴぷぺぽ"))
U_TO_I = dict(zip("うくぐすずつづぬふぶぷむゆる", "いきぎしじちぢにひびぴみゆり"))
E_ROW = set("えけげせぜてでねへべぺめれ")
I_ROW = set("いきぎしじちぢにひびぴみり")
SOKUON_ENDS = set("つちくき")


def to_hira(s):
    return "".join(chr(ord(c) - 0x60) if KATA_FIRST <= ord(c) <= KATA_LAST else c for c in s)


def to_kata(s):
    return "".join(chr(ord(c) + 0x60) if HIRA_FIRST <= ord(c) <= HIRA_LAST else c for c in s)


def is_hira(c):
    return HIRA_FIRST <= ord(c) <= HIRA_LAST or c == "ー"


def is_kata(c):
    return KATA_FIRST <= ord(c) <= KATA_LAST or c == "ー"


def is_kana(c):
    return is_hira(c) or is_kata(c)


def voiced_forms(r):
    """The forms a reading takes when voiced inside a word (rendaku, and p after a sokuon)."""
    out = []
    if r and r[0] in VOICED:
        out.append(VOICED[r[0]] + r[1:])
    if r and r[0] in HALF_VOICED:
        out.append(HALF_VOICED[r[0]] + r[1:])
    return out


def unvoiced_forms(r):
    """The readings whose voiced form r is."""
    out = []
    for plain, voiced in list(VOICED.items()) + list(HALF_VOICED.items()):
        if r and r[0] == voiced:
            out.append(plain + r[1:])
    return out


def sokuon_form(r):
    """The form a reading takes when its last kana doubles the next consonant."""
    if len(r) >= 2 and r[-1] in SOKUON_ENDS:
        return r[:-1] + "っ"
    return None


def stem_forms(stem, okuri):
    """Forms of a kun reading written without its okurigana inside a compound (取引 とりひき)."""
    forms = []
    last = okuri[-1]
    if last == "い":
        forms.append(stem + okuri[:-1])
    elif last == "る":
        if len(okuri) >= 2 and (okuri[-2] in E_ROW or okuri[-2] in I_ROW):
            forms.append(stem + okuri[:-1])  # ichidan: 受ける うけ
        else:
            if len(okuri) == 1:
                forms.append(stem)  # 見る み (ichidan) or 取る とり (godan): both
            forms.append(stem + okuri[:-1] + "り")
    elif last in U_TO_I:
        forms.append(stem + okuri[:-1] + U_TO_I[last])
    else:
        forms.append(stem + okuri)
    seen = []
    for f in forms:
        if f and f not in seen:
            seen.append(f)
    return seen
