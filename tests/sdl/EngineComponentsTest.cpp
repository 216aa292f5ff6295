/*
 * Builds objects from JSON templates and checks that keys end up in the right component fields and
 * that mistakes are reported. The fixture points the resource root at a temporary folder and
 * collects error messages through a log sink. Each test writes a template there, has the engine
 * instantiate it, and inspects the objects along with the collected errors. Component types have
 * to be registered before the first template is loaded, and the resource root and log settings are
 * put back afterwards because they outlive the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/EngineComponents.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Toggle.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

class EngineComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Templates name components by their type string, so the types must be known before Load
        // is called.
        RegisterEngineComponents();
        dir = fs::temp_directory_path() / ("cookie-components-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Prefabs");
        Resources::SetRoot(dir);
        // Keeps errors alone, so other log levels cannot upset the tests that expect an empty
        // list.
        sink = Log::AddSink([this](LogLevel l, std::string_view m) {
            if (l == LogLevel::Error) errors.emplace_back(m);
        });
        // Quiet does not keep messages from the sinks: the test of bad keys still receives its
        // error.
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        // The sink captures this fixture, so it has to go before the fixture is destroyed.
        Log::RemoveSink(sink);
        Resources::SetRoot(COOKIE_SOURCE_DIR "/assets");
        fs::remove_all(dir);
    }
    GameObject* Load(const char* name, const std::string& json) {
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // on disk before Instantiate reads it. The file goes under Prefabs with .json added, while
        // the engine is given the path without the extension.
        std::ofstream(dir / "Prefabs" / (std::string(name) + ".json")) << json;
        return engine.Instantiate(std::string("Prefabs/") + name);
    }
    Engine engine;
    fs::path dir;
    int sink = 0;
    std::vector<std::string> errors;
};

TEST_F(EngineComponentsTest, TemplatesBuildEveryEngineComponent) {
    GameObject* g = Load("piece", R"({
      "components": [
        {"type": "SpriteRenderer", "sprite": "Sprites/Sample/cookie_blue", "color": [1, 0.5, 0.25, 0.75],
         "size": [0.9, 0.8], "sortingLayer": "Effect", "order": 3},
        {"type": "BoxCollider2D", "size": [0.5, 0.6], "offset": [0.1, 0.2]},
        {"type": "CircleCollider2D", "radius": 0.3}
      ],
      "children": [ {"name": "Cam", "components": [{"type": "Camera", "orthographicSize": 7.5}]} ]
    })");
    ASSERT_NE(g, nullptr);
    // The message is evaluated just when the check fails, which means there is an error to show;
    // front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto* sr = g->GetComponent<SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    EXPECT_EQ(sr->sprite, "Sprites/Sample/cookie_blue");
    EXPECT_EQ(sr->color, (Color{1, 0.5f, 0.25f, 0.75f}));
    EXPECT_EQ(sr->size, Vec2(0.9f, 0.8f));
    // Template keys differ from the field names: "sortingLayer" fills sortingLayerName and "order"
    // fills sortingOrder.
    EXPECT_EQ(sr->sortingLayerName, "Effect");
    EXPECT_EQ(sr->sortingOrder, 3);
    EXPECT_EQ(g->GetComponent<BoxCollider2D>()->size, Vec2(0.5f, 0.6f));
    EXPECT_EQ(g->GetComponent<BoxCollider2D>()->offset, Vec2(0.1f, 0.2f));
    EXPECT_FLOAT_EQ(g->GetComponent<CircleCollider2D>()->radius, 0.3f);
    EXPECT_FLOAT_EQ(g->FindChild("Cam")->GetComponent<Camera>()->orthographicSize, 7.5f);
}

TEST_F(EngineComponentsTest, TemplatesBuildTheInterface) {
    GameObject* g = Load("popup", R"({
      "components": [{"type": "Canvas", "order": 4}],
      "children": [
        {"name": "Bar", "position": [0, -40, 0], "components": [
          {"type": "RectTransform", "anchor": [0.5, 1], "pivot": [0.5, 1], "size": [300, 20]},
          {"type": "UIImage", "fillMethod": "radial360", "fillOrigin": "top", "fillAmount": 0.4,
           "fillClockwise": false, "color": [0, 1, 0]}]},
        {"name": "Title", "components": [
          {"type": "UIText", "text": "Level 1", "fontSize": 48, "alignment": "UpperLeft", "outlineColor": [0, 0, 0, 1],
           "bold": true}]},
        {"name": "Ok", "components": [{"type": "UIImage"}, {"type": "Button", "interactable": false}]},
        {"name": "More", "children": [{"name": "Tick"}],
         "components": [{"type": "Toggle", "isOn": false, "graphic": "Tick"}]}
      ]
    })");
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(g->GetComponent<Canvas>()->sortingOrder, 4);
    GameObject* bar = g->FindChild("Bar");
    auto* rt = bar->GetComponent<RectTransform>();
    // The single "anchor" pair sets both anchorMin and anchorMax, so the bar is not stretched and
    // its size is the plain 300x20.
    EXPECT_EQ(rt->anchorMin, Vec2(0.5f, 1));
    EXPECT_EQ(rt->anchorMax, Vec2(0.5f, 1));
    EXPECT_EQ(rt->sizeDelta, Vec2(300, 20));
    // GetComponent returns one component and would not reveal a duplicate, so the rectangles are
    // counted over the whole list.
    int rects = 0;
    for (auto& c : bar->components()) rects += dynamic_cast<RectTransform*>(c.get()) != nullptr;
    EXPECT_EQ(rects, 1);  // the image reuses the one the template gave
    auto* img = bar->GetComponent<UIImage>();
    EXPECT_EQ(img->fillMethod, FillMethod::Radial360);
    // The template's word "top" is stored as the number 2.
    EXPECT_EQ(img->fillOrigin, 2);
    EXPECT_FLOAT_EQ(img->fillAmount, 0.4f);
    EXPECT_FALSE(img->fillClockwise);
    auto* title = g->FindChild("Title")->GetComponent<UIText>();
    EXPECT_EQ(title->text, "Level 1");
    EXPECT_EQ(title->fontSize, 48);
    EXPECT_EQ(title->alignment, TextAnchor::UpperLeft);
    // The template has no key to switch the outline on: giving an outlineColor is what does it.
    EXPECT_TRUE(title->outline);
    EXPECT_TRUE(title->bold);
    // UI components bring their own rectangle when the template names none.
    EXPECT_NE(g->FindChild("Title")->GetComponent<RectTransform>(), nullptr);
    EXPECT_FALSE(g->FindChild("Ok")->GetComponent<Button>()->interactable);
    auto* toggle = g->FindChild("More")->GetComponent<Toggle>();
    EXPECT_FALSE(toggle->isOn());
    // The toggle's "graphic" names its child, and "isOn": false must already hide that child on
    // loading, without a click.
    EXPECT_FALSE(g->FindChild("More/Tick")->activeSelf());
}

TEST_F(EngineComponentsTest, BadKeysAreReportedWithTheFileAndTheObjectStillAppears) {
    GameObject* g = Load("broken", R"({
      "components": [
        {"type": "SpriteRenderer", "sprite": "Sprites/Sample/cookie_red", "color": [255, 0, 0],
         "sortingLayer": "Foreground", "ordr": 2}
      ]
    })");
    ASSERT_NE(g, nullptr);
    // The three mistakes are the colour value 255, the unknown layer "Foreground" and the misspelt
    // key "ordr". They share a single message, which must name the file and each of them. The
    // check stops the test here because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    const std::string& e = errors[0];
    EXPECT_NE(e.find("broken.json"), std::string::npos) << e;
    EXPECT_NE(e.find("\"color\""), std::string::npos) << e;
    EXPECT_NE(e.find("Foreground"), std::string::npos) << e;
    EXPECT_NE(e.find("\"ordr\""), std::string::npos) << e;
    auto* sr = g->GetComponent<SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    // One bad key does not discard the rest: the valid sprite is applied, while the rejected
    // colour and layer keep their defaults, white and "Default".
    EXPECT_EQ(sr->sprite, "Sprites/Sample/cookie_red");
    EXPECT_EQ(sr->color, Color::white());
    EXPECT_EQ(sr->sortingLayerName, "Default");
}

}  // namespace
