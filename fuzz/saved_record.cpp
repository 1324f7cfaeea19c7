// The settings store and the saved record on any settings file: it loads, and what the game
// writes back reads back the same (nothing the reader accepted changes on the way round).
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzMain.h"
#include "engine/io/Prefs.h"
#include "play/GameStatus.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"

namespace {
const std::filesystem::path& Dir() {
    // Runs once, at the first call: the quiz data are built a single time and serve all later
    // inputs. The process id in the name keeps fuzzers running side by side from deleting each
    // other's folder.
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("kq-fuzz-record-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        PlayContext::Set(AppType::Kanji, nullptr);
        QzDat::instance().Create(AppType::Kanji);
        return d;
    }();
    return dir;
}

std::unique_ptr<GameStatus> Loaded() {
    // The store is shared, so it is closed and opened again to make each call start from the file
    // on disk.
    engine::Prefs::Close();
    engine::Prefs::Open(Dir());
    auto gs = std::make_unique<GameStatus>(GameStatus::Settings{});
    gs->Init();
    gs->LoadGameStatus();
    return gs;
}

// Takes in IsPlay, so once this holds, asking one of the two whether a play is on answers for
// both.
bool SameRecord(const GameStatus& a, const GameStatus& b) {
    return a.vsComWinCnt == b.vsComWinCnt && a.vsComLoseCnt == b.vsComLoseCnt &&
           a.vsComWinMaxScore == b.vsComWinMaxScore && a.colCntQz == b.colCntQz && a.wrongCntQz == b.wrongCntQz &&
           a.gotScoreQz == b.gotScoreQz && a.kjCol == b.kjCol && a.kjWrong == b.kjWrong &&
           a.quizEnabled == b.quizEnabled && a.prizeEnabled == b.prizeEnabled &&
           a.lastDailyBonusDate == b.lastDailyBonusDate && a.playDays == b.playDays && a.playCnt == b.playCnt &&
           a.requestReviewCnt == b.requestReviewCnt && a.reviewAcceptCnt == b.reviewAcceptCnt &&
           a.IsPlay() == b.IsPlay() && a.you == b.you && a.handi == b.handi;
}

// Compared only when a play is on, since only then has it been saved.
bool SamePlay(const GameStatus& a, const GameStatus& b) {
    return a.qzNum == b.qzNum && a.lv == b.lv && a.qzListThisPlay == b.qzListThisPlay && a.com == b.com &&
           a.score == b.score && a.wrongCnt == b.wrongCnt && a.collectCnt == b.collectCnt &&
           a.suddenDeath == b.suddenDeath;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    std::filesystem::remove_all(Dir());
    // Dir() creates the folder only at its first call, so it has to be made again after each
    // removal.
    std::filesystem::create_directories(Dir());
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // Loaded opens it. Binary mode keeps the line ends as the fuzzer made them.
    std::ofstream(Dir() / "settings.txt", std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    // The first load is not held against the input, which may be damaged; it is the reference for
    // the second.
    auto first = Loaded();
    first->Save();
    if (first->IsPlay()) first->SaveGameStatus();
    const auto second = Loaded();
    FUZZ_CHECK(SameRecord(*first, *second));
    if (first->IsPlay()) FUZZ_CHECK(SamePlay(*first, *second));
    engine::Prefs::Close();
    return 0;
}
