// The kanji, radical and pair readers on any text: never a crash, every record in range.
#include "FuzzMain.h"
#include "kanji/KanjiDB.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    KanjiDB& db = KanjiDB::instance();
    db.Clear();
    db.ReadKanjiText(text);
    db.ReadBusyuText(text);
    db.ReadRuitaiText(text, false);
    db.CreateKanjiAllDB();
    for (int g = 0; g < KanjiDB::MAX_NEN; ++g)
        for (const Kanji* k : db.kanji[static_cast<std::size_t>(g)]) {
            FUZZ_CHECK(k->nen == g + 1);
            FUZZ_CHECK(!k->chr.empty());
            FUZZ_CHECK(db.GetOneById(k->id) != nullptr);
        }
    return 0;
}
