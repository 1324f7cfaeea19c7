#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The executable's options. Parse gives none and says why in `error` for a bad command line.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    int frames = 0;           // stop after this many frames; 0 runs on
    float fixedStep = 0;      // seconds per frame; 0: the backend's default
    std::string profileDir;   // the settings folder; empty: the per-user data folder
    std::string lang;         // "ja" or "en"; empty: from the environment
    std::string outDir;       // where pictures go
    int screenshotEvery = 0;  // a picture every this many frames; 0 none
    std::string script;       // commands to run against the live scene
    std::string scene;        // a scene file to run instead of assets/Scenes/Main.yaml
    std::optional<std::uint32_t> seed;  // seeds every random source, so that a run repeats

    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* HELP;
};
