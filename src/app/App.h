#pragma once

struct CommandLine;

// The game's run from the command line: backend, settings store, scene, the frame loop and
// the script. Returns the exit status.
class App {
  public:
    static int Run(const CommandLine& options);
    // Logs each character of the game's texts that no font face has.
    static void CheckGameFonts();
};
