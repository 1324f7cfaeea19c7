// The Sansu edition (arithmetic).
#include "app/App.h"

int main(int argc, char** argv) {
    return App::Main(argc, argv, AppType::Sansu, "sansu-quiz", "算数クイズ");
}
