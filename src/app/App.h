#pragma once

#include "frame/AppType.h"

struct CommandLine;
namespace engine {
class Scene;
}

// The game's run from the command line: backend, settings store, scene, the frame loop and
// the script. Returns the exit status.
class App {
  public:
    static int Run(const CommandLine& options);
    // main() of an edition's executable: fixes the edition and the application's name (its
    // command, settings folder and window title), reads the command line and runs.
    static int Main(int argc, char** argv, ::AppType edition, const char* name, const char* title);
    // Logs each character of the game's texts that no font face has; false (logged) when no
    // text can be drawn at all.
    static bool CheckGameFonts();
    // Logs each object of the game's scene that its code needs and the scene lacks, and a
    // count of directors other than one; false when any of these holds.
    static bool CheckGameScene(const engine::Scene& scene);
};
