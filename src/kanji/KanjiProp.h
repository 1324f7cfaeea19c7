#pragma once

// Which text of a kanji a question shows or asks.
enum class KanjiProp {
    None = 0,
    Chr = 1,
    ChrYomi = 2,
    On = 3,
    Kun = 4,
    KunOkuri = 5,
    ChrOkuri = 6,
    ChrYomiOkuri = 7,
    OnKun = 8,
    Jyukugo = 9,
    JyukugoYomi = 10,
};
