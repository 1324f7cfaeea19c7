"""Unit tests of the reading segmentation and of the checker's row reading."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check  # noqa: E402
import generate  # noqa: E402
import review  # noqa: E402
import sources  # noqa: E402
from kana import stem_forms  # noqa: E402
from readings import Reading, parse_kanjidic_readings, segment  # noqa: E402

READINGS = {
    "学": [Reading("on", "ガク"), Reading("kun", "まな", "ぶ")],
    "校": [Reading("on", "コウ")],
    "一": [Reading("on", "イチ"), Reading("kun", "ひと")],
    "本": [Reading("on", "ホン"), Reading("kun", "もと")],
    "三": [Reading("on", "サン"), Reading("kun", "み")],
    "日": [Reading("on", "ニチ"), Reading("kun", "ひ"), Reading("kun", "か")],
    "月": [Reading("on", "ゲツ"), Reading("kun", "つき")],
    "大": [Reading("on", "ダイ"), Reading("kun", "おお")],
    "人": [Reading("on", "ジン"), Reading("kun", "ひと")],
    "上": [Reading("on", "ジョウ"), Reading("kun", "あ", "げる"), Reading("kun", "あ", "がる")],
    "取": [Reading("on", "シュ"), Reading("kun", "と", "る")],
    "引": [Reading("on", "イン"), Reading("kun", "ひ", "く")],
}


def seg(head, reading):
    return segment(head, reading, READINGS.get)


def used(result):
    return [(i, f.reading.key()) for i, f in result[1]]


class SegmentTest(unittest.TestCase):
    def test_regular_words_split_with_sound_changes(self):
        cases = [
            ("学校", "がっこう", [(0, ("on", "ガク", "")), (1, ("on", "コウ", ""))]),
            ("一本", "いっぽん", [(0, ("on", "イチ", "")), (1, ("on", "ホン", ""))]),
            ("三日月", "みかづき",
             [(0, ("kun", "み", "")), (1, ("kun", "か", "")), (2, ("kun", "つき", ""))]),
            ("人々", "ひとびと", [(0, ("kun", "ひと", "")), (1, ("kun", "ひと", ""))]),
        ]
        for head, reading, want in cases:
            with self.subTest(head=head):
                r = seg(head, reading)
                self.assertIsNotNone(r)
                self.assertEqual(used(r), want)
                self.assertFalse(r[2])

    def test_irregular_reading_does_not_split(self):
        self.assertIsNone(seg("大人", "おとな"))

    def test_written_okurigana_picks_the_fitting_reading(self):
        self.assertEqual(used(seg("上がる", "あがる")), [(0, ("kun", "あ", "がる"))])
        self.assertEqual(used(seg("上げる", "あげる")), [(0, ("kun", "あ", "げる"))])

    def test_a_sound_change_at_the_word_start_or_end_is_refused(self):
        self.assertIsNone(seg("校", "ごう"))
        self.assertIsNone(seg("学", "がっ"))

    def test_left_out_okurigana_is_marked(self):
        r = seg("取引", "とりひき")
        self.assertIsNotNone(r)
        self.assertTrue(r[2])


class ParseReadingsTest(unittest.TestCase):
    def test_affixes_voiced_forms_and_resplit_words_collapse(self):
        got = parse_kanjidic_readings(["キン", "-キン"],
                                      ["かね", "-がね", "おこな.う", "おこ.なう", "うわ-"])
        want = [("on", "キン", ""), ("kun", "かね", ""), ("kun", "おこな", "う"), ("kun", "うわ", "")]
        self.assertEqual([r.key() for r in got], want)

    def test_a_suffix_only_reading_is_marked(self):
        got = parse_kanjidic_readings([], ["か.く", "-が.き", "かね", "-かね"])
        self.assertEqual([(r.key(), r.suffix) for r in got],
                         [(("kun", "か", "く"), False), (("kun", "が", "き"), True), (("kun", "かね", ""), False)])


class RadicalTest(unittest.TestCase):
    def test_a_radical_is_named_by_its_place_in_the_kanji(self):
        cases = [("味", 30, "1-3-5", "くちへん"), ("和", 30, "1-5-3", "くち"), ("右", 30, "3-2-3", "くち"),
                 ("買", 154, "2-5-7", "かい・こがい"), ("財", 154, "1-7-3", "かいへん"),
                 ("区", 23, "3-2-2", "はこがまえ"), ("休", 9, "1-2-4", "にんべん"),
                 # a kanji that is its own radical takes the radical's own name
                 ("雨", 173, "4-8-3", "あめ"), ("雪", 173, "2-8-3", "あめかんむり"),
                 ("王", 96, "4-4-1", "おう"), ("球", 96, "1-4-7", "おうへん")]
        kanji = {}
        for c, radical, skip, _ in cases:
            e = sources.KanjiEntry()
            e.literal, e.grade, e.radical, e.skip = c, 1, radical, skip
            kanji[c] = generate.Kanji(c, e)
        names = generate.assign_radicals(kanji)
        for c, _, _, want in cases:
            with self.subTest(kanji=c):
                self.assertEqual(names[kanji[c].busyu], want)


class StemFormsTest(unittest.TestCase):
    def test_forms_without_okurigana(self):
        cases = [
            (("と", "る"), ["と", "とり"]),
            (("う", "ける"), ["うけ"]),
            (("たか", "い"), ["たか"]),
            (("か", "く"), ["かき"]),
            (("あ", "がる"), ["あがり"]),
            (("しず", "か"), ["しずか"]),
        ]
        for (stem, okuri), want in cases:
            with self.subTest(stem=stem, okuri=okuri):
                self.assertEqual(stem_forms(stem, okuri), want)


class JudgeReadingsTest(unittest.TestCase):
    def test_attested_readings_outside_the_table_are_difficult_the_most_used_first(self):
        e = sources.KanjiEntry()
        e.literal, e.grade, e.on, e.kun = "金", 1, ["キン", "ゴン", "コン", "ギン"], ["かね", "かな", "かなえ"]
        kanji = {"金": generate.Kanji("金", e)}

        def word(head, reading, common=False):
            return sources.Word(head, reading, common, frozenset({"P"} if common else ()), 0)

        words = [word("金", "きん", True)]
        words += [word("あ金", "あごん", True)]  # a voiced reading inside a word only
        words += [word("金" + c, "こん" + c) for c in "あいうえお"]  # five uncommon words
        words += [word("金" + c, "かな" + c) for c in "かき"]
        words += [word("金", "かね", True)]  # on the stop list: attests nothing
        generate.judge_readings(kanji, words, {("金", "かね")}, {}, {"金": (["キン"], ["かね"])})
        k = kanji["金"]
        self.assertEqual((k.on, k.nanon, k.kun, k.nankun), (["キン"], ["コン", "ゴン"], ["かね"], ["かな"]))

    def test_a_kanji_the_table_lacks_is_refused(self):
        e = sources.KanjiEntry()
        e.literal, e.grade, e.on = "金", 1, ["キン"]
        kanji = {"金": generate.Kanji("金", e)}
        with self.assertRaises(SystemExit):
            generate.judge_readings(kanji, [], set(), {}, {})

    def test_the_official_table_decides_and_the_rest_attested_is_difficult(self):
        e = sources.KanjiEntry()
        e.literal, e.grade, e.on, e.kun = "金", 1, ["キン", "コン", "ゴン"], ["かね", "かな", "-がね"]
        kanji = {"金": generate.Kanji("金", e)}
        words = [sources.Word("金", r, True, frozenset({"P"}), 0) for r in ("きん", "ごん", "かね")]
        report = {}
        generate.judge_readings(kanji, words, set(), report, {"金": (["キン", "コン"], ["かね", "かな"])})
        k = kanji["金"]
        self.assertEqual((k.on, k.nanon, k.kun, k.kunokuri, k.nankun), (["キン", "コン"], ["ゴン"], ["かね", "かな"], [], []))
        self.assertTrue(report["official readings KANJIDIC2 lacks"].startswith("0"))


class UnfitWordsTest(unittest.TestCase):
    def test_tags_glosses_and_reviewed_lists_decide(self):
        def word(head, reading, gloss, common=False, tags=()):
            tags = set(tags) | ({"P"} if common else set())
            return sources.Word(head, reading, common, frozenset(tags), 0, gloss)

        words = [
            word("殺人", "さつじん", "(n) murder/homicide/(P)/", True),
            word("交通", "こうつう", "(n) (1) traffic/(2) communication/intercourse/(P)/", True),
            word("息子", "むすこ", "(n) (1) son/(2) (vulg) penis/(P)/", True, {"vulg"}),
            word("工夫", "くふう", "(n) means/device/(P)/", True),
            word("工夫", "こうふ", "(n) (sens) laborer/", False, {"sens"}),
            word("土人", "どじん", "(n) natives/", True),
            word("乳間", "ちちま", "(n) between the breasts/"),
            word("胸部", "きょうぶ", "(n) chest/breast/(P)/", True),
            word("淫雨", "いんう", "(n) long rain/"),
        ]
        got = generate.unfit_words(words, lambda h: True)
        self.assertEqual(set(got), {("殺人", "さつじん"), ("工夫", "こうふ"), ("土人", "どじん"),
                                    ("乳間", "ちちま"), ("淫雨", "いんう")})
        self.assertTrue(got[("殺人", "さつじん")].startswith("violent"))


GOOD = "1,一,一,1,1,1,イチ,ひと,ひと-つ,,,一一,,,,,いちいち,,,,"


def row(**changes):
    cols = GOOD.split(",")
    for index, value in changes.items():
        cols[int(index[1:])] = value
    return ",".join(cols)


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


class ReviewTest(unittest.TestCase):
    SHARD = [("水子", "みずこ"), ("色紙", "しきし"), ("年金", "ねんきん"), ("水田", "すいでん")]

    def verdicts(self, text):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "01.tsv")
            write(path, text)
            return review.read_verdicts(path, self.SHARD)

    def test_only_a_finished_review_counts_and_unnamed_words_pass(self):
        self.assertIsNone(self.verdicts("水子\tみずこ\tfail\tmorbid\n"))
        got = self.verdicts("水子\tみずこ\tfail\tmorbid: a miscarried child\n"
                            "色紙\tいろがみ\treading\n年金\tねんきん\thard\ta pension\n# reviewed all 4\n")
        self.assertEqual(got, {("水子", "みずこ"): ("fail", "みずこ", "morbid: a miscarried child"),
                               ("色紙", "しきし"): ("reading", "いろがみ", ""),
                               ("年金", "ねんきん"): ("hard", "ねんきん", "a pension")})
        with tempfile.TemporaryDirectory() as d:
            write(os.path.join(d, "01.tsv"), "水子\tみずこ\tfail\tmorbid\n# reviewed all 4\n")
            table = review.reviewed_table({}, {}, {"01.tsv": self.SHARD, "02.tsv": [("一一", "いちいち")]}, d)
        self.assertEqual(table[("水田", "すいでん")][0], "pass")
        self.assertNotIn(("一一", "いちいち"), table)  # its shard has no finished review

    def test_a_reading_and_hard_together(self):
        got = self.verdicts("色紙\tいろがみ\treading\n色紙\tしきし\thard\n# reviewed all 4\n")
        self.assertEqual(got[("色紙", "しきし")][:2], ("reading+hard", "いろがみ"))

    def test_a_verdict_file_that_does_not_fit_its_shard_is_refused(self):
        for text in ("水子\tみずこ\tfail\tx\n# reviewed all 3\n",   # wrong count
                     "火山\tかざん\tdrop\n# reviewed all 4\n",      # no word of the shard
                     "水子\tみずこ\tbad\n# reviewed all 4\n",        # unknown verdict
                     "水田\tすいでん\treading\n# reviewed all 4\n"):  # the reading it has
            with self.subTest(text=text), self.assertRaises(SystemExit):
                self.verdicts(text)

    def test_lists_keep_passed_words_and_move_words_a_child_does_not_know(self):
        e = sources.KanjiEntry()
        e.literal, e.grade = "紙", 2
        kanji = {c: generate.Kanji(c, e) for c in "紙色水"}
        for c, on, kun in (("紙", "シ", "かみ"), ("色", "シキ", "いろ"), ("水", "スイ", "みず")):
            kanji[c].std = [Reading("on", on), Reading("kun", kun)]
        k = kanji["紙"]
        item = lambda h, y: (h, y, True, 1, 100, False)  # noqa: E731
        k.lists["E"] = [item("色紙", "しきし"), item("紙水", "しすい"), item("水紙", "みずかみ")]
        k.lists["D"] = [item("紙色", "かみいろ")]
        table = {("色紙", "しきし"): ("reading", "いろがみ", ""), ("紙水", "しすい"): ("hard", "しすい", ""),
                 ("水紙", "みずかみ"): ("fail", "みずかみ", "x")}
        report = {}
        generate.apply_review(kanji, table, {}, report)
        self.assertEqual([x[:2] for x in k.lists["E"]], [("色紙", "いろがみ")])
        self.assertEqual([x[:2] for x in k.lists["D"]], [("紙水", "しすい")])
        self.assertEqual(report["listed words no review passed yet"], 1)  # 紙色


class CheckerTest(unittest.TestCase):
    def read(self, lines, busyu="一,いち\n"):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "kanji.txt"), "w", encoding="utf-8", newline="") as f:
                f.write("\n".join(lines) + "\n")
            with open(os.path.join(d, "busyu.txt"), "w", encoding="utf-8", newline="") as f:
                f.write(busyu)
            faults = []
            rows = check.parse_kanji_file(os.path.join(d, "kanji.txt"), range(1, 7), faults)
            names = check.parse_busyu(os.path.join(d, "busyu.txt"), faults)
            check.check_set(rows, names, faults)
            return faults

    def test_sound_row_has_no_fault(self):
        self.assertEqual(self.read([GOOD]), [])

    def test_each_misreading_is_reported(self):
        cases = [
            (GOOD[:-1], "20 columns"),
            (row(c11="|一一"), "begins with '|'"),
            (row(c11="一一|"), "empty item"),
            (row(c16="いちいち|ひとつ"), "1 E compounds but 2 readings"),
            (row(c1="𠮟"), "not one 16-bit unit"),
            (row(c0="0"), "id 0"),
            (row(c0=" 1"), "not a plain integer"),
            (row(c4="7"), "grade 7"),
            (row(c5="6"), "rarity 6"),
            (row(c2="亻"), "has no name"),
            (row(c8="ひとつ"), "not stem-okurigana"),
            (row(c6="いち"), "wrong script"),
            (row(c16="イチイチ"), "not hiragana"),
            (GOOD + "\r", "carriage return"),
        ]
        for line, want in cases:
            with self.subTest(want=want):
                faults = self.read([line])
                self.assertTrue(any(want in f for f in faults), faults)

    def test_duplicate_ids_and_characters_are_reported(self):
        faults = self.read([GOOD, row(c1="二", c11="", c16="")])
        self.assertTrue(any("id 1 also" in f for f in faults), faults)
        faults = self.read([GOOD, row(c0="2")])
        self.assertTrue(any("一 also" in f for f in faults), faults)

    def test_unfit_compound_in_any_list_is_reported(self):
        with tempfile.TemporaryDirectory() as d:
            unfit = os.path.join(d, "unfit.tsv")
            listed = os.path.join(d, "listed.tsv")
            with open(unfit, "w", encoding="utf-8") as f:
                f.write("# head\treading\twhy\n一一\tいちいち\tviolent: kill\n")
            with open(listed, "w", encoding="utf-8") as f:
                f.write("一人\tsexual\n")
            for line, want in ((GOOD, 1), (row(c11="", c16="", c15="一人", c20="ひとり"), 1),
                               (row(c11="", c16="", c12="淫一", c17="いんいち"), 1),
                               (row(c16="ひとつひとつ"), 0)):
                with self.subTest(line=line):
                    faults = []
                    with open(os.path.join(d, "kanji.txt"), "w", encoding="utf-8") as f:
                        f.write(line + "\n")
                    rows = check.parse_kanji_file(os.path.join(d, "kanji.txt"), range(1, 7), faults)
                    self.assertEqual(check.check_unfit(rows, unfit, listed, faults), want, faults)

    def test_a_listed_word_the_review_does_not_pass_is_reported(self):
        with tempfile.TemporaryDirectory() as d:
            table = os.path.join(d, "reviewed.tsv")
            write(table, "# h\ty\tverdict\twhy\n一一\tいちいち\tpass\teveryday word\n"
                         "一人\tひとり\tfail\tsexual\n一つ\tひとつ\treading\tx\n")
            for line, want in ((GOOD, []), (row(c16="ひとつひとつ"), ["not reviewed"]),
                               (row(c11="一人", c16="ひとり"), ["fail"]),
                               (row(c11="一一|一つ", c16="いちいち|ひとつ"), [])):
                with self.subTest(line=line):
                    faults = []
                    write(os.path.join(d, "kanji.txt"), line + "\n")
                    rows = check.parse_kanji_file(os.path.join(d, "kanji.txt"), range(1, 7), faults)
                    check.check_reviewed(rows, table, faults)
                    self.assertEqual([f.rsplit(": ", 1)[1] for f in faults], want)

    def test_compound_in_the_list_of_the_wrong_grade_is_reported(self):
        two = "2,二,一,2,2,1,ニ,ふた,ふた-つ,,,,,,,,,,,,"
        faults = self.read([row(c11="", c16="", c13="一二", c18="いちに"), two])
        self.assertFalse(any("above grade" in f for f in faults), faults)
        faults = self.read([row(c11="一二", c16="いちに"), two])
        self.assertTrue(any("E compound 一二 has a kanji above grade 1" in f for f in faults), faults)

    def test_readings_outside_the_official_table_are_reported(self):
        with tempfile.TemporaryDirectory() as d:
            table = os.path.join(d, "jouyou.tsv")
            with open(table, "w", encoding="utf-8") as f:
                f.write("一\tイチ イツ\tひと ひと-つ\n")
            for line, want in ((GOOD, ["on readings イチ, the table has イチ/イツ"]),
                               (row(c6="イチ|イツ"), []),
                               (row(c6="イチ|イツ", c7=""), ["kun readings ひと-つ, the table has ひと/ひと-つ"])):
                with self.subTest(line=line):
                    faults = []
                    with open(os.path.join(d, "kanji.txt"), "w", encoding="utf-8") as f:
                        f.write(line + "\n")
                    rows = check.parse_kanji_file(os.path.join(d, "kanji.txt"), range(1, 7), faults)
                    check.check_official(rows, table, faults)
                    self.assertEqual([f.split(": ", 1)[1] for f in faults], ["一 " + w for w in want])

    def test_compound_of_unknown_character_is_reported(self):
        faults = self.read([row(c11="一二")])
        self.assertTrue(any("character of no row" in f for f in faults), faults)


if __name__ == "__main__":
    unittest.main()
