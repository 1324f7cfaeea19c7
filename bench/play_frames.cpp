// Goal: every frame of a whole play, in every edition, at the window's first size and at full
// HD: from the title through the menu's presses (a grade, a computer opponent, start), every
// quiz of the play with its title card, to the end of the result screen, at 60 frames a
// second of game time, each frame updated and drawn. No frame over 16 ms, the median within
// 4 ms, on every screen.
//
// Each run is a child process of its own: the editions' data and every cache start cold, as
// when a player starts the game, and no run's memory reaches the next. Counters, per screen
// ("Title", "Menu", "QzTitle", each quiz by its type, "Result"; "All" for the whole play):
// worst, p99 and median frame in ms of wall-clock time; for the play: cpu_share (processor
// time of all threads over the game's time: the share of a core the play takes in real time),
// drawn_share (frames that changed the picture over frames run), "SCREEN.changed" (the share of
// the picture a frame of the screen changed, on average), the frames, and peak_MB (the child's peak
// resident set, without a window), glyph_MB and picture_MB (the most the glyph and picture
// caches held). KQ_FRAME_HASHES=FILE writes each frame's picture hash (and
// its screen) to FILE.EDITION.WxH, so that two builds' plays can be compared frame by frame.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneFile.h"
#include "engine/platform/Platform.h"
#include "engine/render/SceneRenderer.h"
#include "frame/ArrayExtensions.h"
#include "frame/Director.h"
#include "frame/Gb.h"
#include "play/GameStatus.h"
#include "play/QzLogicBase.h"

namespace {

// As a player starts a play: the menu comes by itself, then a grade, the computer opponent
// and the confirmation, each a little after the last.
constexpr const char* PLAY_SCRIPT = R"(wait 5
expect-active MenuRoot on
press btnLevel1
wait 1.2
press btnIntl7
wait 1.2
press ConfirmYes
wait 0.5
expect-active QzTitleRoot on
wait 3600
)";
constexpr double RESULT_SECONDS = 40;  // the result screen's own show, then the play ends

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

std::uint64_t PictureHash(const engine::RenderTexture& picture) {
    std::uint64_t h = 1469598103934665603ull;
    const size_t n = static_cast<size_t>(picture.width()) * picture.height();
    for (size_t i = 0; i < n; ++i)
        h = (h ^ picture.Pixels()[i]) * 1099511628211ull;
    return h;
}

double PeakRssMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// The screen by the root that shows (the director shows one at a time).
std::string ScreenName(Director* director) {
    auto shows = [](const engine::Ref<engine::GameObject>& root) { return root && root->activeSelf(); };
    if (!director) return "Other";
    if (shows(director->goMain)) {
        if (QzLogicBase* quiz = Gb::GameStatus()->CurQz()) return std::string(QzTypeName(quiz->qzType));
        return "Main";
    }
    if (shows(director->goQzTitle)) return "QzTitle";
    if (shows(director->goResult)) return "Result";
    if (shows(director->goMenu)) return "Menu";
    if (shows(director->goTop)) return "Title";
    return "Other";
}

// The play in this (child) process; one line a counter on `out`, or an error line.
void Play(AppType edition, const std::string& name, int width, int height, std::ostream& out) {
    std::ofstream hashes;
    if (const char* file = std::getenv("KQ_FRAME_HASHES"))
        hashes.open(std::string(file) + "." + name + "." + std::to_string(width) + "x" +
                    std::to_string(height));
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    Gb::SetBuildAppType(edition);
    engine::Prefs::Close();  // the player's record in memory
    engine::Platform::SetScreenSize(width, height);
    engine::Time::Reset();
    engine::Time::SetFrameStep(1.0f / 60);
    engine::Random::PinSeed(5u);
    ArrayExtensions::Seed(5);
    engine::SceneRenderer renderer;
    engine::Renderer::SetCurrent(&renderer);
    engine::Scene scene;
    scene.MakeCurrent();
    engine::SceneFile::LoadScene(scene, "Main");
    auto script = ScriptRunner::Parse(PLAY_SCRIPT, "play", {});
    std::map<std::string, std::vector<double>> byScreen;
    std::vector<double> all;
    long frames = 0, drawn = 0;
    size_t glyphBytes = 0, pictureBytes = 0;  // the most the caches held
    std::map<std::string, double> changedShare;
    double resultFrom = -1;
    const double cpu0 = ProcessCpuSeconds();
    for (;;) {
        if (script->Advance(scene) == ScriptRunner::State::Failed) {
            out << "error the script failed at line " << script->currentLine() << "\n";
            return;
        }
        const auto t0 = std::chrono::steady_clock::now();
        const long before = renderer.framesDrawn();
        scene.RunFrame();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
        drawn += renderer.framesDrawn() - before;
        double changedPixels = 0;
        for (const engine::SceneRenderer::PixelRect& r : renderer.changedRects())
            changedPixels += static_cast<double>(r.width) * r.height;
        glyphBytes = std::max(glyphBytes, renderer.glyphs().bytes());
        pictureBytes = std::max(pictureBytes, renderer.textures().bytes());
        const std::string screen = ScreenName(Gb::Director());
        changedShare[screen] += changedPixels / (static_cast<double>(width) * height);
        byScreen[screen].push_back(ms);
        all.push_back(ms);
        if (hashes.is_open())
            hashes << frames << " " << screen << " " << std::hex << PictureHash(renderer.frame()) << std::dec
                   << "\n";
        if (screen == "Result" && resultFrom < 0) resultFrom = engine::Time::time();
        if (resultFrom >= 0 && (engine::Time::time() - resultFrom > RESULT_SECONDS || screen != "Result"))
            break;
        if (frames > 60L * 60 * 30) {
            out << "error no result screen within half an hour of play\n";
            return;
        }
    }
    const double cpu = ProcessCpuSeconds() - cpu0;
    for (auto& [screen, ms] : byScreen)
        out << screen << ".changed " << changedShare[screen] / ms.size() << "\n";
    byScreen["All"] = all;
    for (auto& [screen, ms] : byScreen) {
        std::sort(ms.begin(), ms.end());
        const auto at = [&](double q) {
            return ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))];
        };
        out << screen << ".worst_ms " << ms.back() << "\n"
            << screen << ".p99_ms " << at(0.99) << "\n"
            << screen << ".median_ms " << at(0.5) << "\n";
    }
    out << "cpu_share " << cpu / (frames / 60.0) << "\n"
        << "drawn_share " << static_cast<double>(drawn) / frames << "\n"
        << "frames " << frames << "\n"
        << "peak_MB " << PeakRssMb() << "\n"
        << "glyph_MB " << glyphBytes / 1048576.0 << "\n"
        << "picture_MB " << pictureBytes / 1048576.0 << "\n";
}

void BM_PlayEveryFrame(benchmark::State& state, AppType edition, const std::string& name, int width,
                       int height) {
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            std::ostringstream out;
            Play(edition, name, width, height, out);
            const std::string text = out.str();
            for (size_t at = 0; at < text.size();) {
                const ssize_t n = write(pipeEnds[1], text.data() + at, text.size() - at);
                if (n <= 0) break;
                at += static_cast<size_t>(n);
            }
            _exit(0);  // the child's caches and scene go with it
        }
        close(pipeEnds[1]);
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        std::istringstream lines(text);
        for (std::string name; lines >> name;) {
            if (name == "error") {
                std::string why;
                std::getline(lines, why);
                state.SkipWithError(why.c_str());
                return;
            }
            double value = 0;
            lines >> value;
            state.counters[name] = value;
        }
        if (text.empty() || !WIFEXITED(status))
            state.SkipWithError("the play's process ended without its figures");
    }
}

const bool registered = [] {
    const std::pair<const char*, AppType> editions[] = {
        {"kanji", AppType::Kanji}, {"kanji2", AppType::Kanji2}, {"sansu", AppType::Sansu}};
    for (const auto& [name, edition] : editions)
        for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}})
            benchmark::RegisterBenchmark(
                ("BM_PlayEveryFrame/" + std::string(name) + "/" + std::to_string(w) + "x" + std::to_string(h))
                    .c_str(),
                [edition = edition, name = std::string(name), w = w, h = h](benchmark::State& s) {
                    BM_PlayEveryFrame(s, edition, name, w, h);
                })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->UseRealTime();
    return true;
}();

}  // namespace
