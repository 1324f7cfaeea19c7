/*
 * Holds the constant table of honours and finds an entry by id with a linear search.
 */
#include "play/Title.h"

const std::vector<Title> Title::list = {
    Title(1, TextKey::none, TitleCondifion::PLAY_DAYS, 1),
    Title(2, TextKey::none, TitleCondifion::PLAY_DAYS, 1),
};

Title::Title(int id, TextKey tkTitle, TitleCondifion condition, int paramInt)
    : id(id), tkTitle(tkTitle), condition(condition), paramInt(paramInt) {}

Title::Title(int id, TextKey tkTitle, TitleCondifion condition, int comIdx, int paramInt)
    : id(id), tkTitle(tkTitle), condition(condition), comIdx(comIdx), paramInt(paramInt) {}

// The two five-argument constructors differ only in the fourth argument: a plain int sets comIdx,
// a QzType sets qzType.
Title::Title(int id, TextKey tkTitle, TitleCondifion condition, QzType qzType, int paramInt)
    : id(id), tkTitle(tkTitle), condition(condition), qzType(qzType), paramInt(paramInt) {}

const Title* Title::GetTitle(int id) {
    for (const Title& t : list)
        if (t.id == id) return &t;
    return nullptr;
}
