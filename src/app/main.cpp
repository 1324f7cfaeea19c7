/*
 * Parses the arguments after the program name, prints an error and exits with 2 if that fails,
 * else runs the app.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "kanji-quiz: %s\n", error.c_str());
        return 2;
    }
    return App::Run(*options);
}
