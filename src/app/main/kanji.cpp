// The Kanji edition (grades 1 to 6).
#include "app/App.h"

int main(int argc, char** argv) {
    return App::Main(argc, argv, AppType::Kanji, "kanji-quiz", "漢字クイズ");
}
