#pragma once

#include <vector>

#include "frame/QzType.h"
#include "frame/TextKey.h"

enum class TitleCondifion : std::int32_t {
    PLAY_DAYS = 0,
    WIN_SCORE = 1,
    WIN_COUNT = 2,
    WIN_NOMISS = 3,
    SLOT = 4
};

// A record of an honour. Nothing in the game evaluates the conditions yet.
class Title {
  public:
    static const std::vector<Title> list;

    int id = 0;  // also the index into GameStatus::gotTitle
    TextKey tkTitle = TextKey::none;
    TitleCondifion condition = TitleCondifion::PLAY_DAYS;
    QzType qzType = QzType::Saiten;
    int comIdx = 0;
    int paramInt = 0;

    Title() = default;
    Title(int id, TextKey tkTitle, TitleCondifion condition, int paramInt);
    Title(int id, TextKey tkTitle, TitleCondifion condition, int comIdx, int paramInt);
    Title(int id, TextKey tkTitle, TitleCondifion condition, QzType qzType, int paramInt);

    // The first title of the list with that id, or none.
    static const Title* GetTitle(int id);
};
