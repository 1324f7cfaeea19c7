#include "app/App.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ScriptRunner.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneFile.h"
#include "engine/platform/Platform.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Splash.h"
#include "engine/text/FontCoverage.h"
#include "frame/ArrayExtensions.h"
#include "frame/Director.h"
#include "frame/Gb.h"
#include "kanji/KanjiSub.h"

using namespace engine;

namespace {
void TakeShot(const std::filesystem::path& dir, int frame) {
    static bool warned = false;
    if (!ScriptHooks::shot) {
        if (!warned) Log::Warning("--screenshot-every: no renderer is there to take pictures");
        warned = true;
        return;
    }
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", frame);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string why = ScriptHooks::shot(dir / name);
    if (!why.empty()) Log::Warning(std::string("screenshot ") + name + ": " + why);
}
// The backend the command line asks for; none (logged) when it is not built.
std::unique_ptr<Backend> MakeBackend(bool headless) {
    if (headless) return std::make_unique<HeadlessBackend>();
    std::unique_ptr<Backend> backend = Backend::MakeWindowed();
    if (!backend) {
        Log::Error("The windowed backend is not built yet; run with --headless");
        return nullptr;
    }
    Platform::SetHeadless(false);
    return backend;
}

// One run a settings folder, held for the whole run: a second one would write its own record
// over the first one's. False (logged and shown) when another run holds it.
bool OpenSettingsFolder(const std::string& profileDir, Backend& backend) {
    if (Prefs::Open(profileDir.empty() ? Prefs::DefaultDirectory(Platform::appName())
                                       : std::filesystem::path(profileDir)))
        return true;
    const std::string why = Platform::appName() +
                            " is already running on this settings folder: this copy stops. Close the other "
                            "one first (or give this one another --profile-dir).";
    Log::Error(why);
    backend.ShowStartError(Platform::appTitle(), why);
    return false;
}

// The frame loop until the window closes, the game quits, the script ends or fails, or the
// frame count is reached; the exit status: 1 for a failed or cut-short script.
int RunFrames(const CommandLine& options, Scene& scene, Backend& backend, ScriptRunner* script) {
    for (int frame = 1;; ++frame) {
        if (!backend.PumpEvents(scene)) return 0;
        if (script) {
            const auto state = script->Advance(scene);
            if (state == ScriptRunner::State::Failed) return 1;
            if (state == ScriptRunner::State::Done && options.frames == 0) return 0;
        }
        scene.RunFrame();
        backend.EndFrame(scene);
        if (options.screenshotEvery > 0 && frame % options.screenshotEvery == 0)
            TakeShot(options.outDir, frame);
        if (Platform::quitRequested()) return 0;
        if (options.frames > 0 && frame >= options.frames) {
            int status = 0;
            if (script && script->Advance(scene, false) == ScriptRunner::State::Running) {
                Log::Error("script " + options.script + ": cut short by --frames " +
                           std::to_string(options.frames) + " at line " +
                           std::to_string(script->currentLine()));
                status = 1;
            }
            if (script && script->state() == ScriptRunner::State::Failed) status = 1;
            return status;
        }
    }
}

}  // namespace

// Rare decoy characters and radical forms are not in every face: say once at start-up which
// characters of the game's texts no font can draw.
bool App::CheckGameFonts() {
    if (!FontCoverage::CheckUsable()) return false;
    FontCoverage::CheckResources({"Text/lang", "Text/kanji", "Text/kanji2", "Text/busyu"});
    for (const auto* table : {&KanjiSub::missChr123, &KanjiSub::missChr456, &KanjiSub::missChr7})
        for (const std::string& chr : *table)
            FontCoverage::CheckText(chr, "the decoy tables");
    return true;
}

// The objects the game's code looks up. The list lives here rather than in the scene file,
// so that a cut or damaged scene file cannot lose it along with the objects.
bool App::CheckGameScene(const Scene& scene) {
    static constexpr const char* REQUIRED[] = {
        "Root",    "ScriptMan", "camBack",     "camFront", "MainBack",    "CanvasMain", "Panel",
        "TopRoot", "MenuRoot",  "QzTitleRoot", "MainRoot", "QzPropsRoot", "ResultRoot", "DictRoot",
        "Header",  "FaceRoot",  "DebugRoot",   "DiagBox",  "imgMes",      "txtMes"};
    bool whole = true;
    for (const char* name : REQUIRED)
        if (!scene.Find(name)) {
            Log::Error(std::string("The game's scene lacks the object \"") + name + "\"");
            whole = false;
        }
    // Each director would bring the game up again over the other's record.
    const size_t directors = scene.FindObjectsOfType<Director>().size();
    if (directors != 1) {
        Log::Error("The game's scene holds " + std::to_string(directors) +
                   " directors; it needs exactly one");
        whole = false;
    }
    return whole;
}

int App::Main(int argc, char** argv, ::AppType edition, const char* name, const char* title) {
    Gb::SetBuildAppType(edition);
    Platform::SetApp(name, title);
    Color highlight;
    Gb::ParseHtmlColor(Gb::EditionHighlightColString(edition), highlight);
    Splash::SetName(title, highlight);
    std::string error;
    const auto options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n", name, error.c_str());
        return 2;
    }
    return Run(*options);
}

int App::Run(const CommandLine& options) {
    if (options.help) {
        std::fputs(CommandLine::HELP, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", Platform::appName().c_str(), Platform::version().c_str());
        return 0;
    }
    Platform::SetLanguage(options.lang.empty() ? Platform::LanguageFromEnvironment() : options.lang);
    if (options.fixedStep > 0) Time::SetFrameStep(options.fixedStep);
    if (options.seed) {
        Random::PinSeed(*options.seed);
        ArrayExtensions::Seed(*options.seed);
    }
    if (!ScriptHooks::shot) ScriptHooks::shot = SceneRenderer::CaptureScreen;

    std::unique_ptr<Backend> backend = MakeBackend(options.headless);
    if (!backend) return 1;
    if (!OpenSettingsFolder(options.profileDir, *backend)) return 1;
    if (!backend->Start()) return 1;

    std::optional<ScriptRunner> script;
    if (!options.script.empty()) {
        script = ScriptRunner::Load(options.script, options.outDir);
        if (!script) return 1;
    }

    int status = 0;
    {
        // A game that cannot load its scene, or draw a letter, says so and stops: without
        // saving, for what it read may be incomplete.
        const auto cannotRun = [&] {
            const std::string why =
                "The game cannot run: its files are missing or damaged (the log says which).";
            Log::Error(why);
            backend->ShowStartError(Platform::appTitle(), why);
            return 1;
        };
        if (!Resources::CheckFolder()) return cannotRun();
        Scene scene;
        scene.MakeCurrent();
        const auto roots = options.scene.empty() ? SceneFile::LoadScene(scene, "Main")
                                                 : SceneFile::LoadFile(scene, options.scene);
        if (roots.empty()) {
            Log::Error("Nothing to run: the scene is missing or empty");
            return 1;
        }
        // A scene of the game's (its own or a copy with a director) must be whole to run.
        if (options.scene.empty() || scene.FindObjectOfType<Director>()) {
            if (!CheckGameScene(scene) || !CheckGameFonts()) return cannotRun();
        }
        status = RunFrames(options, scene, *backend, script ? &*script : nullptr);
        scene.ApplicationQuit();
    }
    if (!Prefs::Flush()) status = 1;  // the reason is logged
    backend->Stop();
    return status;
}
