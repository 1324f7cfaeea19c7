/*
 * Holds the romaji spellings as constant data and hands them out as spans, with no lookup of its
 * own. Keys are one to three lower-case letters and values one or two full-width katakana units.
 * Several spellings can share a value, as si, shi and ci all give シ, so the table cannot be turned
 * round into a unique spelling. Rows are not strictly sorted (tsu stands before tso), which rules
 * out a binary search. The key n also begins longer keys such as na and nya, so taking the first
 * matching row would read "na" as ンア instead of ナ.
 */
#include "frame/RomaTable.h"

#include <array>

namespace {
using Row = std::pair<std::u16string_view, std::u16string_view>;

// The values stand as they are, also where they differ from their neighbours (dyu デュ, gwu グ,
// kwa クヮ, wu ウ, yi イ, ye イェ, the q rows).
constexpr Row ROMA_DATA[] = {
    {u"a", u"ア"},     {u"e", u"エ"},     {u"i", u"イ"},     {u"o", u"オ"},     {u"u", u"ウ"},
    {u"n", u"ン"},     {u"ba", u"バ"},    {u"be", u"ベ"},    {u"bi", u"ビ"},    {u"bo", u"ボ"},
    {u"bu", u"ブ"},    {u"bya", u"ビャ"}, {u"bye", u"ビェ"}, {u"byi", u"ビィ"}, {u"byo", u"ビョ"},
    {u"byu", u"ビュ"}, {u"ca", u"カ"},    {u"ce", u"セ"},    {u"cha", u"チャ"}, {u"che", u"チェ"},
    {u"chi", u"チ"},   {u"cho", u"チョ"}, {u"chu", u"チュ"}, {u"ci", u"シ"},    {u"co", u"コ"},
    {u"cu", u"ク"},    {u"cya", u"チャ"}, {u"cye", u"チェ"}, {u"cyi", u"チィ"}, {u"cyo", u"チョ"},
    {u"cyu", u"チュ"}, {u"da", u"ダ"},    {u"de", u"デ"},    {u"dha", u"デャ"}, {u"dhe", u"デェ"},
    {u"dhi", u"ディ"}, {u"dho", u"デョ"}, {u"dhu", u"デュ"}, {u"di", u"ヂ"},    {u"do", u"ド"},
    {u"du", u"ヅ"},    {u"dya", u"ヂャ"}, {u"dye", u"ヂェ"}, {u"dyi", u"ヂィ"}, {u"dyo", u"ヂョ"},
    {u"dyu", u"デュ"}, {u"fa", u"ファ"},  {u"fe", u"フェ"},  {u"fi", u"フィ"},  {u"fo", u"フォ"},
    {u"fu", u"フ"},    {u"ga", u"ガ"},    {u"ge", u"ゲ"},    {u"gi", u"ギ"},    {u"go", u"ゴ"},
    {u"gu", u"グ"},    {u"gwa", u"グァ"}, {u"gwe", u"グェ"}, {u"gwi", u"グィ"}, {u"gwo", u"グォ"},
    {u"gwu", u"グ"},   {u"gya", u"ギャ"}, {u"gye", u"ギェ"}, {u"gyi", u"ギィ"}, {u"gyo", u"ギョ"},
    {u"gyu", u"ギュ"}, {u"ha", u"ハ"},    {u"he", u"ヘ"},    {u"hi", u"ヒ"},    {u"ho", u"ホ"},
    {u"hu", u"フ"},    {u"hya", u"ヒャ"}, {u"hye", u"ヒェ"}, {u"hyi", u"ヒィ"}, {u"hyo", u"ヒョ"},
    {u"hyu", u"ヒュ"}, {u"ja", u"ジャ"},  {u"je", u"ジェ"},  {u"ji", u"ジ"},    {u"jo", u"ジョ"},
    {u"ju", u"ジュ"},  {u"jya", u"ジャ"}, {u"jye", u"ジェ"}, {u"jyi", u"ジィ"}, {u"jyo", u"ジョ"},
    {u"jyu", u"ジュ"}, {u"ka", u"カ"},    {u"ke", u"ケ"},    {u"ki", u"キ"},    {u"ko", u"コ"},
    {u"ku", u"ク"},    {u"kwa", u"クヮ"}, {u"kwe", u"クェ"}, {u"kwi", u"クィ"}, {u"kwo", u"クォ"},
    {u"kwu", u"ク"},   {u"kya", u"キャ"}, {u"kye", u"キェ"}, {u"kyi", u"キィ"}, {u"kyo", u"キョ"},
    {u"kyu", u"キュ"}, {u"la", u"ァ"},    {u"le", u"ェ"},    {u"li", u"ィ"},    {u"lo", u"ォ"},
    {u"lu", u"ゥ"},    {u"lwa", u"ヮ"},   {u"lya", u"ャ"},   {u"lye", u"ェ"},   {u"lyi", u"ィ"},
    {u"lyo", u"ョ"},   {u"lyu", u"ュ"},   {u"ma", u"マ"},    {u"me", u"メ"},    {u"mi", u"ミ"},
    {u"mo", u"モ"},    {u"mu", u"ム"},    {u"mya", u"ミャ"}, {u"mye", u"ミェ"}, {u"myi", u"ミィ"},
    {u"myo", u"ミョ"}, {u"myu", u"ミュ"}, {u"na", u"ナ"},    {u"ne", u"ネ"},    {u"ni", u"ニ"},
    {u"no", u"ノ"},    {u"nu", u"ヌ"},    {u"nya", u"ニャ"}, {u"nye", u"ニェ"}, {u"nyi", u"ニィ"},
    {u"nyo", u"ニョ"}, {u"nyu", u"ニュ"}, {u"pa", u"パ"},    {u"pe", u"ペ"},    {u"pi", u"ピ"},
    {u"po", u"ポ"},    {u"pu", u"プ"},    {u"pya", u"ピャ"}, {u"pye", u"ピェ"}, {u"pyi", u"ピィ"},
    {u"pyo", u"ピョ"}, {u"pyu", u"ピュ"}, {u"qa", u"クァ"},  {u"qe", u"クェ"},  {u"qi", u"クィ"},
    {u"qo", u"クォ"},  {u"qu", u"ク"},    {u"qya", u"クャ"}, {u"qye", u"クェ"}, {u"qyi", u"クィ"},
    {u"qyo", u"クョ"}, {u"qyu", u"クュ"}, {u"ra", u"ラ"},    {u"re", u"レ"},    {u"ri", u"リ"},
    {u"ro", u"ロ"},    {u"ru", u"ル"},    {u"rya", u"リャ"}, {u"rye", u"リェ"}, {u"ryi", u"リィ"},
    {u"ryo", u"リョ"}, {u"ryu", u"リュ"}, {u"sa", u"サ"},    {u"se", u"セ"},    {u"sha", u"シャ"},
    {u"she", u"シェ"}, {u"shi", u"シ"},   {u"sho", u"ショ"}, {u"shu", u"シュ"}, {u"si", u"シ"},
    {u"so", u"ソ"},    {u"su", u"ス"},    {u"sya", u"シャ"}, {u"sye", u"シェ"}, {u"syi", u"シィ"},
    {u"syo", u"ショ"}, {u"syu", u"シュ"}, {u"ta", u"タ"},    {u"te", u"テ"},    {u"tha", u"テャ"},
    {u"the", u"テェ"}, {u"thi", u"ティ"}, {u"tho", u"テョ"}, {u"thu", u"テュ"}, {u"ti", u"チ"},
    {u"to", u"ト"},    {u"tsa", u"ツァ"}, {u"tse", u"ツェ"}, {u"tsi", u"ツィ"}, {u"tsu", u"ツ"},
    {u"tu", u"ツ"},    {u"tso", u"ツォ"}, {u"tya", u"チャ"}, {u"tye", u"チェ"}, {u"tyi", u"チィ"},
    {u"tyo", u"チョ"}, {u"tyu", u"チュ"}, {u"va", u"ヴァ"},  {u"ve", u"ヴェ"},  {u"vi", u"ヴィ"},
    {u"vo", u"ヴォ"},  {u"vu", u"ヴ"},    {u"wa", u"ワ"},    {u"we", u"ウェ"},  {u"wi", u"ウィ"},
    {u"wo", u"ヲ"},    {u"wu", u"ウ"},    {u"xa", u"ァ"},    {u"xe", u"ェ"},    {u"xi", u"ィ"},
    {u"xo", u"ォ"},    {u"xtu", u"ッ"},   {u"xu", u"ゥ"},    {u"xwa", u"ヮ"},   {u"xya", u"ャ"},
    {u"xye", u"ェ"},   {u"xyi", u"ィ"},   {u"xyo", u"ョ"},   {u"xyu", u"ュ"},   {u"ya", u"ヤ"},
    {u"ye", u"イェ"},  {u"yi", u"イ"},    {u"yo", u"ヨ"},    {u"yu", u"ユ"},    {u"za", u"ザ"},
    {u"ze", u"ゼ"},    {u"zi", u"ジ"},    {u"zo", u"ゾ"},    {u"zu", u"ズ"},    {u"zya", u"ジャ"},
    {u"zye", u"ジェ"}, {u"zyi", u"ジィ"}, {u"zyo", u"ジョ"}, {u"zyu", u"ジュ"},
};

// These pairs are kept apart from the main table because they stand for a sound only together with
// what follows: in "kka" the first k gives ッ and the remaining "ka" is an ordinary key, so the
// whole reads ッカ. No key in ROMA_DATA starts with a doubled letter, so the two tables do not
// compete for the same text. A small ッ on its own has the key xtu in the main table.
constexpr std::u16string_view ROMA_DATA_XTSU[] = {u"kk", u"ss", u"tt", u"cc", u"hh", u"mm", u"yy",
                                                  u"rr", u"ww", u"gg", u"jj", u"zz", u"dd", u"bb"};
}  // namespace

// Row is an alias for the pair type written out in the header, so this definition matches that
// declaration. The span points into a constant array with static storage, and its views point at
// string literals, so a caller can keep them for the whole run and has nothing to free.
std::span<const Row> RomaTable::RomaData() {
    return ROMA_DATA;
}
// As with RomaData, the span refers to static data and stays valid; each entry is exactly two
// equal letters.
std::span<const std::u16string_view> RomaTable::RomaDataXtsu() {
    return ROMA_DATA_XTSU;
}
