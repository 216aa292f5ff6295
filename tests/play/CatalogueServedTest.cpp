// Every resource of the catalogue as the game serves it: each template is loaded
// and instantiated through the engine and drawn by the front end, and no sprite
// path anywhere in it may be served the placeholder. (tests/art/CatalogueArtTest.cpp
// checks that the picture files themselves decode and draw something.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/Modes.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SpriteCache.h"

namespace fs = std::filesystem;

namespace {

struct Entry {
    std::string templ, sprite;
    int line;
};

std::vector<Entry> Catalogue() {
    std::vector<Entry> out;
    std::ifstream in(eng::Resources::root() / "catalogue.txt");
    std::string l;
    for (int n = 1; std::getline(in, l); ++n) {
        if (l.empty() || l[0] == '#') continue;
        auto tab = l.find('\t');
        if (tab == std::string::npos) continue;  // the art test reports malformed lines
        out.push_back({l.substr(0, tab), l.substr(tab + 1), n});
    }
    return out;
}

// Every string in a template that names a picture, wherever it sits (renderers,
// images, behaviours that swap sprites, children).
void SpritePaths(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s.rfind("Sprites/", 0) == 0 || s.rfind("Cakes/", 0) == 0) out.insert(s);
    } else if (j.is_array() || j.is_object()) {
        for (auto& v : j) SpritePaths(v, out);
    }
}

TEST(CatalogueServedTest, NoPathOfTheCatalogueIsServedThePlaceholder) {
    auto entries = Catalogue();
    ASSERT_GT(entries.size(), 200u) << "no catalogue at " << (eng::Resources::root() / "catalogue.txt");
    std::vector<std::string> errors;
    int sink = eng::Log::AddSink([&](eng::LogLevel l, std::string_view m) {
        if (l == eng::LogLevel::Error) errors.emplace_back(m);
    });
    eng::Log::SetQuiet(true);
    {
        eng::Engine engine;
        engine.SetDataDir(fs::temp_directory_path() / ("cookie-catalogue-" + std::to_string(::getpid())));
        app::RegisterComponents();
        eng::OffscreenTarget target(180, 320);
        ASSERT_TRUE(target.ok()) << target.error();
        target.Attach(engine);
        auto* cam = engine.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->SetLocalPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>()->orthographicSize = 1.6f;

        int templates = 0, pictures = 0;
        for (const Entry& e : entries) {
            SCOPED_TRACE("catalogue.txt line " + std::to_string(e.line) + ": " + e.templ + "\t" + e.sprite);
            std::set<std::string> paths;
            if (e.sprite != "-") paths.insert(e.sprite);
            if (e.templ != "-") {
                const eng::Template* t = eng::Resources::LoadTemplate(e.templ);
                if (!t) {
                    ADD_FAILURE() << "no template " << e.templ;
                    continue;
                }
                SpritePaths(t->tree, paths);
                eng::GameObject* obj = engine.Instantiate(*t);
                EXPECT_NE(obj, nullptr);
                target.Render(engine);  // what the template draws at once goes through the sprite cache
                if (obj) engine.Destroy(obj);
                engine.Frame(1.0f / 60);
                ++templates;
            }
            for (const std::string& p : paths) {
                EXPECT_FALSE(eng::SpriteCache::WouldBePlaceholder(p)) << p << " would be the placeholder";
                ++pictures;
            }
        }
        for (const std::string& p : target.frame().sprites().placeholderPaths())
            ADD_FAILURE() << "served the placeholder: " << p;
        EXPECT_GT(templates, 150);
        EXPECT_GT(pictures, 200);
        engine.ApplicationQuit();
    }
    eng::Log::SetQuiet(false);
    eng::Log::RemoveSink(sink);
    for (auto& e : errors) ADD_FAILURE() << "logged: " << e;
}

}  // namespace
