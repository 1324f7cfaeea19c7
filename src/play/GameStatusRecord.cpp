// The saved player record and the saved play in progress of GameStatus.
#include <sys/types.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Platform.h"
#include "frame/Formatter.h"
#include "kanji/KanjiDB.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"
#include "play/QzLogicBase.h"

using engine::Prefs;

namespace {

// Saving and loading both build their key names here, so a change of the format would make
// existing records unreadable.
std::string Key(std::string_view a, int b) {
    return std::string(a) + std::to_string(b);
}
// Key("Res", 2, 1) gives "Res2_1". The underscore keeps the pairs 1, 12 and 11, 2 apart, as "1_12"
// and "11_2".
std::string Key(std::string_view a, int b, int c) {
    return Key(a, b) + "_" + std::to_string(c);
}

// Each field of the record is read on its own: a value that does not parse, or one out of its
// range, keeps the default (or is clamped) and is logged once; so that whoever mends the file
// can see what it held, the file as it was is kept aside whenever a value is dropped or
// changed. A value stored under another type (by hand, by another version) is read as the
// record's own type when its text allows.
void LogBad(const std::string& key, std::string_view why, bool changed = true) {
    engine::Log::Warning("Saved record: " + key + " " + std::string(why));
    // A value that was merely converted from another type has lost nothing, so those callers pass
    // false and no copy is kept.
    if (changed) Prefs::KeepDamagedCopy();
}

// The result is a view into the caller's text and must not outlive it. Line breaks are not
// removed, so a number followed by one does not parse.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

template <class T>
std::optional<T> ParseNumberText(std::string_view s, int base = 10) {
    s = Trim(s);
    T v{};
    std::from_chars_result r;
    // The floating-point overload of from_chars takes no base, so the two calls have to be
    // separated at compile time.
    if constexpr (std::is_floating_point_v<T>)
        r = std::from_chars(s.data(), s.data() + s.size(), v);
    else
        r = std::from_chars(s.data(), s.data() + s.size(), v, base);
    // The whole text has to be consumed: "12a" stops at the a and is refused, as are an empty text
    // and a number too large for T.
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<int> ParseIntText(std::string_view s, int base = 10) {
    return ParseNumberText<int>(s, base);
}

// The value of a key that holds another type than `what`, read from its text.
template <class T>
std::optional<T> ReadOtherType(const std::string& key, std::string_view what,
                               const std::function<std::optional<T>(std::string_view)>& parse) {
    // The raw text is read whatever type it is stored under. When it does not parse, the empty
    // result tells the caller to fall back to its own default.
    const std::string text = Prefs::GetText(key).value_or("");
    const auto v = parse(text);
    if (v)
        LogBad(key, "is stored as another type; read as " + std::string(what), false);
    else
        LogBad(key, "is not " + std::string(what) + " (" + engine::Log::Excerpt(text) + "), default kept");
    return v;
}

int ReadInt(const std::string& key, int def, int lo = INT_MIN, int hi = INT_MAX) {
    // A missing key is normal, for instance in a record that was never written, so the default is
    // returned without a log entry.
    if (!Prefs::HasKey(key)) return def;
    int a = Prefs::GetInt(key, 0);
    // Reading twice with different fallbacks shows whether the key really holds an int: a stored
    // int comes back the same both times, while 0 and then 1 means that both reads fell back. No
    // value has to be reserved as a marker this way.
    if (a != Prefs::GetInt(key, 1)) {
        const auto v =
            ReadOtherType<int>(key, "a number", [](std::string_view t) { return ParseIntText(t); });
        if (!v) return def;
        a = *v;
    }
    // The limits also apply to a number recovered from text. With a lower limit of 0, a stored -3
    // becomes 0 and is logged.
    if (a < lo || a > hi) {
        LogBad(key, "is out of range, clamped");
        return std::clamp(a, lo, hi);
    }
    return a;
}

std::int64_t ReadInt64(const std::string& key, std::int64_t def) {
    if (!Prefs::HasKey(key)) return def;
    const std::int64_t a = Prefs::GetInt64(key, 0);
    // The same test with two fallbacks as in ReadInt; equal answers are the stored value itself.
    if (a == Prefs::GetInt64(key, 1)) return a;
    return ReadOtherType<std::int64_t>(key, "a 64-bit number",
                                       [](std::string_view t) { return ParseNumberText<std::int64_t>(t); })
        .value_or(def);
}

float ReadFloat(const std::string& key, float def) {
    if (!Prefs::HasKey(key)) return def;
    float a = Prefs::GetFloat(key, 0);
    if (a != Prefs::GetFloat(key, 1)) {
        const auto v = ReadOtherType<float>(key, "a number",
                                            [](std::string_view t) { return ParseNumberText<float>(t); });
        if (!v) return def;
        a = *v;
    }
    // from_chars accepts "inf" and "nan", so a value that parsed can still be unusable here.
    // Letting it through would spoil every sum it enters.
    if (!std::isfinite(a)) {
        LogBad(key, "is not a finite number, default kept");
        return def;
    }
    return a;
}

bool ReadBool(const std::string& key, bool def) {
    if (!Prefs::HasKey(key)) return def;
    const bool a = Prefs::GetBool(key, false);
    // With false and true as fallbacks, equal answers can only come from a stored switch.
    if (a == Prefs::GetBool(key, true)) return a;
    return ReadOtherType<bool>(key, "a switch (0 or 1)",
                               [](std::string_view t) -> std::optional<bool> {
                                   t = Trim(t);
                                   // The words are matched in lower case only; "True" does not
                                   // parse and the default is kept.
                                   if (t == "1" || t == "true") return true;
                                   if (t == "0" || t == "false") return false;
                                   return std::nullopt;
                               })
        .value_or(def);
}

// An on/off setting saved as 1 or 0; any other value reads as off, and is said.
bool ReadSwitch(const std::string& key) {
    // The default of 1 means that a missing key, or a text that is no number, reads as on; a
    // number other than 0 and 1 reads as off.
    const int v = ReadInt(key, 1);
    if (v != 0 && v != 1) LogBad(key, "is " + std::to_string(v) + ", neither 1 nor 0: read as off");
    return v == 1;
}

std::string ReadString(const std::string& key) {
    if (!Prefs::HasKey(key)) return "";
    const std::string a = Prefs::GetString(key, "\x01");
    // One marker would not be enough, because the stored text could itself be "\x01". In that case
    // the second read returns "\x01" and not "\x02", so the text is still recognised as stored.
    // Both fallbacks coming back means another type.
    if (a != "\x01" || Prefs::GetString(key, "\x02") != "\x02") return a;
    LogBad(key, "is stored as another type; read as a text", false);
    return Prefs::GetText(key).value_or("");
}

// Empty fields are kept, so "3,,5" gives three fields and an empty text gives one. The fields are
// views into s, which has to stay alive while they are used.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    for (size_t start = 0;;) {
        const size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

// A result row "a,b,c": each field on its own; fewer than three fields read as zeros.
void ReadRow(const std::string& key, std::array<int*, 3> cells, std::array<int, 3> lows,
             std::array<int, 3> highs) {
    // Cleared first, so that each early return below leaves zeros and not the values of an earlier
    // load.
    for (int* c : cells)
        *c = 0;
    if (!Prefs::HasKey(key)) return;
    const std::string text = ReadString(key);
    if (Trim(text).empty()) {
        LogBad(key, "is empty, read as zeros");
        return;
    }
    const auto fields = Split(text, ',');
    // Extra fields after the third are ignored; a row that is too short is dropped whole, since it
    // cannot be told which field was lost.
    if (fields.size() < 3) {
        LogBad(key, "has fewer than three fields, read as zeros");
        return;
    }
    bool logged = false;
    for (size_t i = 0; i < 3; ++i) {
        const auto v = ParseIntText(fields[i]);
        // A field that is no number keeps the 0 set above, and one out of range is clamped. With a
        // lower limit of 0, the row "-2,x,30" gives 0, 0 and, if the upper limit allows, 30. The
        // row is logged once, however many fields are bad.
        if (!v || *v < lows[i] || *v > highs[i]) {
            if (!logged) LogBad(key, "has a bad field, default kept or clamped");
            logged = true;
            if (v) *cells[i] = std::clamp(*v, lows[i], highs[i]);
            continue;
        }
        *cells[i] = *v;
    }
}

// Version 1 wrote one digit a counter, later versions three; a text of exactly one of those
// lengths tells its width whatever version it is stored under.
void ReadCounters(const std::string& key, std::string_view text, int ver,
                  std::array<int, GameStatus::MAX_KANJI_CNT>& out) {
    // Cleared before any return, so counters the text does not cover are 0.
    out.fill(0);
    text = Trim(text);
    // An absent key also arrives here as an empty text; the key test limits the warning to a key
    // that exists but holds nothing.
    if (text.empty()) {
        if (Prefs::HasKey(key)) LogBad(key, "is empty, every counter stays 0");
        return;
    }
    size_t width = ver < 2 ? 1 : 3;
    // Any length other than the two exact ones gives 0, and then the version decides the width.
    const size_t by = text.size() == out.size() ? 1 : text.size() == out.size() * 3 ? 3 : 0;
    if (by && by != width) {
        LogBad(key, "has " + std::to_string(by) + "-digit counters in a record of version " +
                        std::to_string(ver) + ", read by their length");
        width = by;
    }
    if (text.size() < out.size() * width) LogBad(key, "is short, the missing counters stay 0");
    bool logged = false;
    // Only complete groups are read: at width 3, a text of 8 characters fills two counters and its
    // last two characters are ignored.
    for (size_t n = 0; n < out.size() && (n + 1) * width <= text.size(); ++n) {
        const std::string_view digits = text.substr(n * width, width);
        // ParseIntText trims its input, so a group such as " 1f" would be accepted; comparing it
        // with its trimmed form refuses it. The digits are hexadecimal: "01f" is 31.
        const auto v = Trim(digits) == digits ? ParseIntText(digits, 16) : std::nullopt;
        // The sign needs its own test because "-00" parses as 0 and would pass the test for
        // negative values.
        if (!v || *v < 0 || text[n * width] == '+' || text[n * width] == '-') {
            if (!logged) LogBad(key, "holds a counter that is not hexadecimal, it stays 0");
            logged = true;
            continue;
        }
        out[n] = std::min(*v, GameStatus::MAX_KJ_GET_CNT);
    }
}

std::string CountersText(const std::array<int, GameStatus::MAX_KANJI_CNT>& counters) {
    std::string out;
    out.reserve(counters.size() * 3);
    char buf[8];
    for (int v : counters) {
        // %03x sets a minimum width, not a maximum. Without the clamp a negative counter would
        // print as more than three digits and shift all the counters after it. 31 is written as
        // "01f", which ReadCounters turns back into 31.
        std::snprintf(buf, sizeof buf, "%03x",
                      static_cast<unsigned>(std::clamp(v, 0, GameStatus::MAX_KJ_GET_CNT)));
        out += buf;
    }
    return out;
}

// The local date and time in 100-nanosecond units since 0001-01-01 00:00.
std::int64_t NowTicks() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm lt{};
    localtime_r(&t, &lt);
    // The clock counts from 1970 in UTC; localtime_r supplies the offset that applies at this
    // moment, summer time included.
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    constexpr std::int64_t EPOCH_TICKS = 621355968000000000LL;
    // Microseconds plus the offset, times ten, are 100-nanosecond units since 1970, and the
    // constant moves the start to year 1. One second after the start of 1970 at an offset of nine
    // hours adds (1000000 + 32400 * 1000000) * 10 = 324010000000 to it.
    return (us + static_cast<std::int64_t>(lt.tm_gmtoff) * 1000000) * 10 + EPOCH_TICKS;
}

}  // namespace

// --- Dates ---

std::string GameStatus::FormatDate(DateTime d) {
    using namespace std::chrono;
    // floor rounds down before 1970 as well, so the time of day is never negative: one second
    // before 1970 is 23:59:59 on the last day of 1969.
    const local_days day = floor<days>(d);
    const year_month_day ymd(day);
    const hh_mm_ss hms(d - day);
    char buf[40];
    // The year is padded to four digits because ParseDate recognises a leading year by its length:
    // "0001-01-01T00:00:00" would otherwise look like a date that begins with a month.
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return buf;
}

std::optional<GameStatus::DateTime> GameStatus::ParseDate(std::string_view s) {
    using namespace std::chrono;
    // Numbers of the text in order, and a 12-hour marker where one stands.
    std::vector<int> nums;
    size_t firstDigits = 0;  // a year written first has more than two digits (ISO form)
    int half = 0;            // 1 morning, 2 afternoon
    char dateSep = 0;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            size_t j = i;
            // A run is cut after six digits, which keeps the number within an int; further digits
            // start a new number.
            while (j < s.size() && s[j] >= '0' && s[j] <= '9' && j - i < 6)
                ++j;
            const auto v = ParseIntText(s.substr(i, j - i));
            if (!v) return std::nullopt;
            if (nums.empty()) firstDigits = j - i;
            nums.push_back(*v);
            i = j;
            continue;
        }
        const std::string_view rest = s.substr(i);
        if (rest.starts_with("AM") || rest.starts_with("am") || rest.starts_with("午前")) {
            half = 1;
            // The Japanese marker takes several bytes a character, so its length is taken from the
            // literal. A smaller step would land inside a character and fail the text.
            i += rest.starts_with("午前") ? std::string_view("午前").size() : 2;
            continue;
        }
        if (rest.starts_with("PM") || rest.starts_with("pm") || rest.starts_with("午後")) {
            half = 2;
            i += rest.starts_with("午後") ? std::string_view("午後").size() : 2;
            continue;
        }
        if (c == '/' || c == '-' || c == '.') {
            // The separator counts only while at most two numbers have been read, that is, within
            // the date part.
            if (nums.size() <= 2 && !dateSep) dateSep = c;
        } else if (c != ' ' && c != 'T' && c != ':') {
            return std::nullopt;
        }
        ++i;
    }
    // Five numbers are a date with hours and minutes, and the seconds are then 0; six include the
    // seconds.
    if (nums.size() < 5 || nums.size() > 6 || !dateSep) return std::nullopt;
    int y, m, d;
    // "2024-03-04" has its year first. In "25/3/2024" the 25 cannot be a month, so the day is
    // first. An ambiguous "3/4/2024" is read with the month first, as 4 March.
    if (nums[0] > 31 || firstDigits > 2) {
        y = nums[0], m = nums[1], d = nums[2];
    } else if (nums[0] > 12) {
        d = nums[0], m = nums[1], y = nums[2];
    } else {
        m = nums[0], d = nums[1], y = nums[2];
    }
    int h = nums[3];
    const int mi = nums[4], sec = nums.size() > 5 ? nums[5] : 0;
    if (half) {
        if (h < 1 || h > 12) return std::nullopt;
        // On a 12-hour clock 12 stands for 0: 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes
        // 15.
        h = h % 12 + (half == 2 ? 12 : 0);
    }
    const year_month_day ymd{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
    // ok() refuses days that do not exist, such as 29 February 2023. The numbers were read without
    // signs, so the time of day needs upper limits only.
    if (!ymd.ok() || h > 23 || mi > 59 || sec > 59) return std::nullopt;
    return DateTime(local_days(ymd)) + hours(h) + minutes(mi) + seconds(sec);
}

// --- Record ---

void GameStatus::Init() {
    // One score cell is kept for each quiz of the catalogue; WritePlay and LoadGameStatus use the
    // same count.
    const size_t n = QzDat::instance().list.size();
    for (auto& row : scoreQuiz)
        row.assign(n, 0);
    vsComLoseCnt = {};
    vsComWinCnt = {};
    vsComWinMaxScore = {};
    kjCol.fill(0);
    kjWrong.fill(0);
    kjChance.fill(0);
    // All types are switched off first, so that only those of the running edition are on by
    // default.
    quizEnabled.fill(false);
    for (QzType t : IsSansuEdition() ? QzDat::qzListSansu : QzDat::qzListKanji)
        quizEnabled[static_cast<size_t>(t)] = true;
    prizeEnabled = {true, true};
    // Load comes last because it overwrites the defaults set above. A developer run with
    // clearSaveData skips it and begins with those defaults.
    if (!(settings.development && settings.clearSaveData)) Load();
}

void GameStatus::Load() {
    // 0 stands for a missing version; the steps below decide whether that means no record or a
    // damaged one.
    int v = ReadInt("saveDataVer", 0);
    // A damaged or lost version must not turn a whole record into defaults that the next save
    // writes over it: read it as the current version. A file cut at a line boundary loses the
    // version line first (keys are written sorted), so any other key of the record counts.
    if (v <= 0 && engine::Prefs::HasKey("saveDataVer")) {
        LogBad("saveDataVer", "is not a version, read as the current one");
        v = saveDataVer;
    } else if (v <= 0) {
        // These names have to match what WriteRecord and SaveResults write. Finding one of them is
        // enough to tell a record that lost its version from a first start.
        static const char* const RECORD_KEYS[] = {"ColKanji", "WrongKanji",    "Res0_0",
                                                  "ResQz0_0", "SavedDateTime", "lastDailyBonusDate",
                                                  "playCnt",  "playDays",      "quiz00Enabled"};
        for (const char* key : RECORD_KEYS)
            if (engine::Prefs::HasKey(key)) {
                LogBad("saveDataVer", "is missing from a saved record, read as the current version");
                v = saveDataVer;
                break;
            }
    }
    // Nothing was ever saved: the defaults from Init stay, without a warning.
    if (v <= 0) return;
    if (v > saveDataVer) {
        LogBad("saveDataVer", "is " + std::to_string(v) + ", newer than this game's " +
                                  std::to_string(saveDataVer) + "; read as version " +
                                  std::to_string(saveDataVer));
        // The version is lowered because this code knows no later layout. In this file the number
        // affects only the width of the kanji counters.
        v = saveDataVer;
    }
    LoadResults(v);
    muted = ReadBool("sound", false);
    // The setting is passed on to the sound hook, if one is set, so that the running game follows
    // the record at once.
    if (settings.setMute) settings.setMute(muted);
    const std::string date = ReadString("lastDailyBonusDate");
    // ReadString gives an empty text for a missing key, so a record without this date is not
    // reported as damaged.
    if (!date.empty()) {
        if (const auto d = ParseDate(date))
            lastDailyBonusDate = *d;
        else
            LogBad("lastDailyBonusDate", "is not a date, default kept");
    }
    playDays = ReadInt("playDays", 0, 0, MAX_COUNT);
    playCnt = ReadInt("playCnt", 0, 0, MAX_COUNT);
    requestReviewCnt = ReadInt("requestReviewCnt", 0, 0, MAX_COUNT);
    reviewAcceptCnt = ReadInt("reviewAcceptCnt", 0, 0, MAX_COUNT);
    savedDateTime = ReadInt64("SavedDateTime", 0);
    // The number is written with two digits, so type 3 is looked up as "quiz03Enabled".
    for (int t = 0; t < QZ_TYPE_CNT; ++t)
        quizEnabled[static_cast<size_t>(t)] = ReadSwitch(Formatter::Format("quiz{0:00}Enabled", t));
    for (int i = 0; i < 2; ++i)
        prizeEnabled[static_cast<size_t>(i)] = ReadSwitch(Formatter::Format("prize{0:00}Enabled", i));
}

void GameStatus::LoadResults(int ver) {
    for (int l = 0; l < MAX_LEVEL_CNT; ++l) {
        const auto L = static_cast<size_t>(l);
        for (int c = 0; c < MAX_COM_CNT; ++c) {
            const auto C = static_cast<size_t>(c);
            // The field order, lost, won, best score, must match SaveResultsCom. The score has a
            // negative lower limit because it may fall below zero, unlike the two counts.
            ReadRow(Key("Res", l, c), {&vsComLoseCnt[L][C], &vsComWinCnt[L][C], &vsComWinMaxScore[L][C]},
                    {0, 0, -MAX_POINTS}, {MAX_COUNT, MAX_COUNT, MAX_POINTS});
        }
        for (int q = 0; q < QZ_TYPE_CNT; ++q) {
            const auto Q = static_cast<size_t>(q);
            // The order, correct, wrong, points, must match SaveResultsQz.
            ReadRow(Key("ResQz", l, q), {&colCntQz[L][Q], &wrongCntQz[L][Q], &gotScoreQz[L][Q]},
                    {0, 0, -MAX_POINTS}, {MAX_COUNT, MAX_COUNT, MAX_POINTS});
        }
    }
    // Other series have no kanji counters; SaveResults makes the same test, so their records never
    // gain these keys.
    if (!PlayContext::IsKanjiSeries(settings.appType)) return;
    // Each counter text on its own: a damaged one never drops the other.
    ReadCounters("ColKanji", ReadString("ColKanji"), ver, kjCol);
    ReadCounters("WrongKanji", ReadString("WrongKanji"), ver, kjWrong);
}

bool GameStatus::Muted() const {
    // Where a hook is set, its answer takes precedence over the remembered flag.
    return settings.getMute ? settings.getMute() : muted;
}

void GameStatus::WriteRecord() {
    // This fills the preferences store without flushing it, so callers can add further values
    // before a single Prefs::Flush.
    Prefs::SetInt("saveDataVer", saveDataVer);
    SaveResults();
    Prefs::SetBool("sound", Muted());
    for (int t = 0; t < QZ_TYPE_CNT; ++t)
        Prefs::SetInt(Formatter::Format("quiz{0:00}Enabled", t), quizEnabled[static_cast<size_t>(t)] ? 1 : 0);
    for (int i = 0; i < 2; ++i)
        Prefs::SetInt(Formatter::Format("prize{0:00}Enabled", i),
                      prizeEnabled[static_cast<size_t>(i)] ? 1 : 0);
    Prefs::SetString("lastDailyBonusDate", FormatDate(lastDailyBonusDate));
    Prefs::SetInt("playDays", playDays);
    Prefs::SetInt("playCnt", playCnt);
    Prefs::SetInt("requestReviewCnt", requestReviewCnt);
    Prefs::SetInt("reviewAcceptCnt", reviewAcceptCnt);
    Prefs::SetInt64("SavedDateTime", NowTicks());
}

void GameStatus::Flush() {
    WriteRecord();
    Prefs::Flush();
}

void GameStatus::Save() {
    Flush();
}

void GameStatus::SaveResults() {
    for (int l = 0; l < MAX_LEVEL_CNT; ++l) {
        for (int c = 0; c < MAX_COM_CNT; ++c)
            SaveResultsCom(l, c);
        for (int q = 0; q < QZ_TYPE_CNT; ++q)
            SaveResultsQz(l, q);
    }
    if (!PlayContext::IsKanjiSeries(settings.appType)) return;
    Prefs::SetString("ColKanji", CountersText(kjCol));
    Prefs::SetString("WrongKanji", CountersText(kjWrong));
}

void GameStatus::SaveResultsCom(int lvIdx, int comIdx) {
    // Indexes out of range are ignored. The test has to precede the casts, which would turn a
    // negative index into a huge one.
    if (lvIdx < 0 || lvIdx >= MAX_LEVEL_CNT || comIdx < 0 || comIdx >= MAX_COM_CNT) return;
    const auto L = static_cast<size_t>(lvIdx), C = static_cast<size_t>(comIdx);
    Prefs::SetString(Key("Res", lvIdx, comIdx), std::to_string(vsComLoseCnt[L][C]) + "," +
                                                    std::to_string(vsComWinCnt[L][C]) + "," +
                                                    std::to_string(vsComWinMaxScore[L][C]));
}

void GameStatus::SaveResultsQz(int lvIdx, int qzIdx) {
    // The same guard as for opponents, with the number of quiz types as the upper limit.
    if (lvIdx < 0 || lvIdx >= MAX_LEVEL_CNT || qzIdx < 0 || qzIdx >= QZ_TYPE_CNT) return;
    const auto L = static_cast<size_t>(lvIdx), Q = static_cast<size_t>(qzIdx);
    Prefs::SetString(Key("ResQz", lvIdx, qzIdx), std::to_string(colCntQz[L][Q]) + "," +
                                                     std::to_string(wrongCntQz[L][Q]) + "," +
                                                     std::to_string(gotScoreQz[L][Q]));
}

void GameStatus::SaveSound(bool b) {
    muted = b;
    WriteRecord();
    // WriteRecord stores what Muted returns, and a sound hook may still report the old state then.
    // Writing b afterwards makes the requested setting the one that is kept.
    Prefs::SetBool("sound", b);
    Prefs::Flush();
}

void GameStatus::FlushSaveData() {
    Flush();
}

void GameStatus::WritePlay() {
    // Without a level or a quiz list there is nothing to resume, and the values stored earlier
    // stay as they are.
    if (!lv || qzListThisPlay.empty()) {
        engine::Log::Warning("SaveGameStatus : no play to save");
        return;
    }
    Prefs::SetInt("qzNum", qzNum);
    // The level's index is stored instead of the pointer, and LoadGameStatus searches the level
    // list for it.
    Prefs::SetInt("lv", lv->index);
    Prefs::SetInt("qzListThisPlayCnt", static_cast<int>(qzListThisPlay.size()));
    // An empty entry is stored as QzType::None, so the numbering has no gaps and the count still
    // matches.
    for (size_t i = 0; i < qzListThisPlay.size(); ++i)
        Prefs::SetInt(Key("qzListThisPlay", static_cast<int>(i)),
                      qzListThisPlay[i] ? qzListThisPlay[i]->qzId() : static_cast<int>(QzType::None));
    Prefs::SetBool("suddenDeath", suddenDeath);
    Prefs::SetInt("you", you);
    for (int s = 0; s < 2; ++s) {
        const Com* c = com[static_cast<size_t>(s)];
        // The word "null" marks an empty slot; LoadGameStatus compares with exactly this text.
        Prefs::SetString(Key("com", s), c ? c->name : "null");
    }
    // The number of cells comes from the catalogue and not from scoreQuiz, and a cell the vector
    // lacks is stored as 0. MissingPlayKey expects all of these keys.
    const int cells = static_cast<int>(QzDat::instance().list.size());
    for (int p = 0; p < 2; ++p) {
        const auto P_ = static_cast<size_t>(p);
        Prefs::SetInt(Key("score", p), score[P_]);
        Prefs::SetInt(Key("scoreQuizStarted", p), scoreQuizStarted[P_]);
        Prefs::SetInt(Key("handi", p), handi[P_]);
        for (int k = 0; k < cells; ++k) {
            const auto K = static_cast<size_t>(k);
            Prefs::SetInt(Key("scoreQuiz", p, k), K < scoreQuiz[P_].size() ? scoreQuiz[P_][K] : 0);
        }
        Prefs::SetFloat(Key("totalAnsTime", p), totalAnsTime[P_]);
        Prefs::SetInt(Key("ansCount", p), ansCount[P_]);
        // The key says wrongCount while the member is wrongCnt; the loader and MissingPlayKey use
        // the key's spelling.
        Prefs::SetInt(Key("wrongCount", p), wrongCnt[P_]);
        Prefs::SetInt(Key("collectCnt", p), collectCnt[P_]);
    }
}

void GameStatus::SaveGameStatus() {
    // Play and record are both put into the store before the one flush, so they are written
    // together.
    WritePlay();
    Flush();
}

namespace {
// The first key of a saved play of `quizzes` quizzes and `cells` score cells a player that the
// store lacks; empty when every one is there. SaveGameStatus writes them all, so a play with
// one missing was cut or damaged: its other values cannot be trusted either.
std::string MissingPlayKey(int quizzes, int cells) {
    // This list must follow WritePlay: a key added here but not written there would make
    // LoadGameStatus clear every saved play. qzNum is left out because the caller has already
    // returned when it is missing and reads as -1.
    std::vector<std::string> keys = {"lv", "qzListThisPlayCnt", "suddenDeath", "you", "com0", "com1"};
    for (int i = 0; i < quizzes; ++i)
        keys.push_back(Key("qzListThisPlay", i));
    for (int p = 0; p < 2; ++p) {
        for (const char* k :
             {"score", "scoreQuizStarted", "handi", "totalAnsTime", "ansCount", "wrongCount", "collectCnt"})
            keys.push_back(Key(k, p));
        for (int k = 0; k < cells; ++k)
            keys.push_back(Key("scoreQuiz", p, k));
    }
    for (const std::string& k : keys)
        if (!Prefs::HasKey(k)) return k;
    return "";
}
}  // namespace

void GameStatus::LoadGameStatus() {
    const QzDat& dat = QzDat::instance();
    // -1 stands for no saved play, which is also what a missing key gives.
    qzNum = ReadInt("qzNum", -1);
    const int lvIdx = ReadInt("lv", 0);
    // A level index that is not in the list leaves this null, and the checks below then refuse the
    // play.
    lv = nullptr;
    for (const Level* l : dat.lvList)
        if (l->index == lvIdx) {
            lv = l;
            break;
        }
    // More quizzes than the catalogue has cannot be a play; the list is not read then.
    const int n = ReadInt("qzListThisPlayCnt", 0);
    const bool countOk = n >= 1 && n <= static_cast<int>(dat.list.size());
    std::vector<QzType> types;
    // The count is tested in the loop condition, so a damaged, huge number does not cause as many
    // reads and log entries.
    for (int i = 0; countOk && i < n; ++i)
        types.push_back(static_cast<QzType>(ReadInt(Key("qzListThisPlay", i), 0)));
    qzListThisPlay = dat.CreateListFromTypes(types);
    suddenDeath = ReadBool("suddenDeath", false);
    you = ReadInt("you", 0);
    std::string badName;
    for (int s = 0; s < 2; ++s) {
        const std::string name = ReadString(Key("com", s));
        Com*& slot = com[static_cast<size_t>(s)];
        slot = name == "null" ? nullptr : Com::GetComByName(name);
        // An unknown name leaves the slot empty and is kept for the message. A missing key gives
        // an empty name, which does not show here; the check for missing lines reports it instead.
        if (name != "null" && !slot) badName = name;
    }
    const int cells = static_cast<int>(dat.list.size());
    for (int p = 0; p < 2; ++p) {
        const auto P_ = static_cast<size_t>(p);
        score[P_] = ReadInt(Key("score", p), 0, -MAX_POINTS, MAX_POINTS);
        scoreQuizStarted[P_] = ReadInt(Key("scoreQuizStarted", p), 0, -MAX_POINTS, MAX_POINTS);
        // The handicap is read without limits, as the player slot is, so that the checks below can
        // still tell a bad value from a good one.
        handi[P_] = ReadInt(Key("handi", p), 0);
        scoreQuiz[P_].assign(static_cast<size_t>(cells), 0);
        for (int k = 0; k < cells; ++k)
            scoreQuiz[P_][static_cast<size_t>(k)] =
                ReadInt(Key("scoreQuiz", p, k), 0, -MAX_POINTS, MAX_POINTS);
        totalAnsTime[P_] = ReadFloat(Key("totalAnsTime", p), 0);
        ansCount[P_] = ReadInt(Key("ansCount", p), 0, 0, MAX_COUNT);
        wrongCnt[P_] = ReadInt(Key("wrongCount", p), 0, 0, MAX_COUNT);
        collectCnt[P_] = ReadInt(Key("collectCnt", p), 0, 0, MAX_COUNT);
    }
    // Later code indexes by these whether or not a play was saved.
    const int savedYou = you;
    // The raw values are kept for the checks, since the next lines replace those out of range.
    const std::array<int, 2> savedHandi = handi;
    // This has to happen before the checks, which look up the opponent as com[1 - you]: 0 gives
    // slot 1 and 1 gives slot 0.
    if (you != 0 && you != 1) you = 0;
    handi = {std::clamp(handi[0], 0, MAX_HANDI), std::clamp(handi[1], 0, MAX_HANDI)};
    // With no saved play the fields hold defaults and nothing is cleared or reported.
    if (qzNum == -1) return;

    // The menu offers a saved play as it stands: one that cannot run is cleared here.
    std::string why;
    // The first failing check supplies the reason. Missing lines come first because their defaults
    // can look valid: a lost "you" reads as 0. With a bad count no quiz lines are asked for, as
    // their number is unknown.
    if (const std::string lost = MissingPlayKey(countOk ? n : 0, cells); !lost.empty())
        why = "its line " + lost + " is missing";
    else if (qzNum < 0)
        why = "quiz number " + std::to_string(qzNum);
    else if (!lv)
        why = "unknown level " + std::to_string(lvIdx);
    else if (!countOk)
        why = "quiz count " + std::to_string(n);
    else if (std::find(qzListThisPlay.begin(), qzListThisPlay.end(), nullptr) != qzListThisPlay.end())
        why = "a quiz type of another edition";
    else if (qzNum >= n)
        why = "quiz number " + std::to_string(qzNum) + " of " + std::to_string(n);
    else if (savedYou != 0 && savedYou != 1)
        why = "player slot " + std::to_string(savedYou);
    else if (!badName.empty())
        why = "unknown opponent " + badName;
    else if (!com[static_cast<size_t>(1 - you)])
        why = "no opponent";
    else if (savedHandi != handi)
        why = "handicap " + std::to_string(savedHandi[0]) + "," + std::to_string(savedHandi[1]);
    if (why.empty()) return;
    engine::Log::Warning("LoadGameStatus : the saved play cannot run (" + why + "), cleared");
    // The copy is taken before ClearGameStatus changes the store, so it still shows the play as it
    // was saved.
    Prefs::KeepDamagedCopy();
    ClearGameStatus();
    // With the list empty, WritePlay refuses to store the rejected play again.
    qzListThisPlay.clear();
}

void GameStatus::ClearGameStatus() {
    qzNum = -1;
    // This one key marks the play as gone; its other keys stay in the store. There is no flush
    // here, so the change waits for the next one.
    Prefs::SetInt("qzNum", -1);
}

std::optional<std::filesystem::path> GameStatus::DeveloperFile(const std::string& name) const {
    if (!settings.development) return std::nullopt;
    std::filesystem::path dir = settings.developerDir;
    // The configured folder comes first, then the folder of the preferences file, then the default
    // folder.
    if (dir.empty())
        dir = Prefs::file().empty() ? Prefs::DefaultDirectory(engine::Platform::appName())
                                    : Prefs::file().parent_path();
    std::error_code ec;
    // With an error code the call does not throw. A folder that could not be made shows up later,
    // when the file in it cannot be opened.
    std::filesystem::create_directories(dir, ec);
    return dir / name;
}

bool GameStatus::DumpChance() const {
    const auto path = DeveloperFile("Chance.csv");
    if (!path) {
        engine::Log::Warning("DumpChance : developer files are written in developer mode only");
        return false;
    }
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    const KanjiDB& db = KanjiDB::instance();
    // The stream is tested on each pass, so a failed open or write ends the loop. Numbers without
    // a kanji in the database get no row.
    for (int id = 0; out && id < MAX_KANJI_CNT; ++id)
        if (const Kanji* k = db.GetOneById(id))
            out << k->chr << "," << kjChance[static_cast<size_t>(id)] << "\n";
    // Closing writes out what is still buffered, and that can fail too, so the stream is tested
    // only afterwards.
    out.close();
    if (!out) {
        engine::Log::Error("DumpChance : could not write " + path->string());
        return false;
    }
    engine::Log::Info("DumpChance : " + path->string());
    return true;
}
