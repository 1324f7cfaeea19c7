// The scene reader on any text: damaged files are reported, never a crash or a hang.
#include "FuzzMain.h"
#include "engine/core/Scene.h"
#include "engine/io/SceneFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    engine::Scene scene;
    scene.MakeCurrent();
    engine::SceneFile::Load(scene, text, "fuzz");
    return 0;
}
