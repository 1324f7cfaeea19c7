#include "kanji/LevelKanji.h"

#include "frame/Formatter.h"
#include "frame/TextManager.h"

LevelKanji::LevelKanji(int idx, int nen, TextKey name) : nen(nen) {
    nameKey = name;
    disc = TextKey::no;
    index = idx;
}

std::string LevelKanji::Name() const {
    if (nen > 6) return Level::Name();
    return Formatter::Format(TextManager::Get(TextKey::grade_n), nen);
}
