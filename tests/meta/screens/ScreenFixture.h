#pragma once
// A scene for the screen machinery: the game's component types, an engine on the
// virtual clock, and a scratch assets folder for templates written by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/Modes.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

namespace screens_test {
namespace fs = std::filesystem;

constexpr float kDt = 1.0f / 60.0f;

struct ScratchAssets {
    fs::path root, saved = eng::Resources::root();
    ScratchAssets() {
        std::random_device rd;
        root = fs::temp_directory_path() / ("cookie-screens-" + std::to_string(rd()));
        fs::create_directories(root);
        eng::Resources::SetRoot(root);
    }
    ~ScratchAssets() {
        eng::Resources::SetRoot(saved);
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void Write(const std::string& resourcePath, const std::string& json) const {
        fs::path p = root / (resourcePath + ".json");
        fs::create_directories(p.parent_path());
        std::ofstream(p) << json;
    }
};

// A popup that grows open over 0.25 s and shrinks shut, with a button "Ok".
inline const char* kTestPopup = R"({
  "components": [
    {"type": "RectTransform", "size": [400, 300]},
    {"type": "UIImage", "color": [1, 0.9, 0.8]},
    {"type": "Popup"},
    {"type": "Animator", "default": "Open", "states": {
      "Open": {"tracks": [{"property": "scale", "keys": [[0, 0, 0], [0.25, 1, 1]]}]},
      "Close": {"tracks": [{"property": "scale", "keys": [[0, 1, 1], [0.25, 0, 0]]}]}}}
  ],
  "children": [
    {"name": "Ok", "components": [{"type": "RectTransform", "size": [120, 60]}, {"type": "UIImage"},
                                  {"type": "AnimatedButton"}]}
  ]
})";

struct ScreenTest : ::testing::Test {
    static void SetUpTestSuite() { app::RegisterComponents(); }
    eng::Engine engine;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kDt);
    }
    void Seconds(double s) { engine.Advance(s, kDt); }
};

}  // namespace screens_test
