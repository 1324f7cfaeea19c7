// The Kanji2 edition (grades 7 to 10).
#include "app/App.h"

int main(int argc, char** argv) {
    return App::Main(argc, argv, AppType::Kanji2, "kanji2-quiz", "漢字クイズ2");
}
