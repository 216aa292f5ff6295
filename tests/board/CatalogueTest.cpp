// Every resource path of the catalogue exists as a template with the parts the
// game needs, and assets/catalogue.txt lists exactly those templates and pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "BoardFixture.h"
#include "board/Cage.h"
#include "board/ItemTemplates.h"
#include "board/Tile.h"
#include "board/Waffle.h"
#include "core/LevelReader.h"
#include "core/LevelTiles.h"
#include "engine/Collider2D.h"
#include "tests/core/LogCapture.h"

namespace fs = std::filesystem;

namespace {
// Joins the catalogue with the border templates, nine for each side. The border paths are plain
// concatenation, so the folder strings must end in their own separator. Sorting comes first
// because unique removes only duplicates that stand next to each other.
std::vector<std::string> AllTemplatePaths() {
    std::vector<std::string> paths = Configure::Catalogue();
    const std::pair<const char*, std::string> sides[] = {{"top", Configure::TileBorderTop()},
                                                         {"bottom", Configure::TileBorderBottom()},
                                                         {"left", Configure::TileBorderLeft()},
                                                         {"right", Configure::TileBorderRight()}};
    for (auto& [side, folder] : sides)
        for (auto& name : Tile::AllBorderNames(side)) paths.push_back(folder + name);
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}
}  // namespace

class CatalogueTest : public BoardFixture {};

TEST_F(CatalogueTest, EveryPathIsATemplateDrawingItsOwnSprite) {
    LogCapture log;
    auto paths = AllTemplatePaths();
    for (auto& path : paths) {
        eng::GameObject* obj = engine.Instantiate(path);
        ASSERT_NE(obj, nullptr) << path;
        // Its own picture on the object itself; parts below may share pictures (the tutorial's hand).
        if (auto* s = obj->GetComponent<eng::SpriteRenderer>()) {
            // The sprite name follows from the template path, so a template copied from another
            // one and left with the old picture fails here.
            EXPECT_EQ(s->sprite, "Sprites/" + path) << path;
        }
        engine.Destroy(obj);
    }
    // Running a frame before looking at the log lets errors logged during that frame count too.
    engine.Frame(1 / 60.f);
    // The message is built only when the check fails, and then the list has a first entry to show.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(CatalogueTest, PiecesCanBeDrawnPickedAndPlayed) {
    // Goes through the numeric values from 0 up to kItemTypeCount, so a newly added type needs
    // either a template or a place among the placeholders below.
    for (int v = 0; v < kItemTypeCount; ++v) {
        auto type = static_cast<ITEM_TYPE>(v);
        std::string path = ItemTemplate(type);
        bool placeholder = type == ITEM_TYPE::NONE || type == ITEM_TYPE::COOKIE_RAMDOM ||
                           type == ITEM_TYPE::GINGERBREAD_RANDOM || type == ITEM_TYPE::ROCK_CANDY_RANDOM;
        // The check works both ways: a real piece must have a template path, and a placeholder
        // must have none.
        EXPECT_EQ(path.empty(), placeholder) << v;
        if (path.empty()) continue;
        eng::GameObject* obj = engine.Instantiate(path);
        ASSERT_NE(obj, nullptr) << path;
        EXPECT_NE(obj->GetComponent<eng::SpriteRenderer>(), nullptr) << path;
        EXPECT_NE(obj->GetComponent<eng::BoxCollider2D>(), nullptr) << path;
        EXPECT_NE(obj->GetComponent<Item>(), nullptr) << path;
    }
    // GetComponent needs its type at compile time, so each record brings its own check. The
    // lambdas capture nothing and therefore convert to plain function pointers.
    struct Record { std::string path; bool (*has)(eng::GameObject*); };
    for (auto& r : {Record{Configure::NodeTemplate(), [](eng::GameObject* o) { return o->GetComponent<Node>() != nullptr; }},
                    Record{Configure::LightTileTemplate(), [](eng::GameObject* o) { return o->GetComponent<Tile>() != nullptr; }},
                    Record{Configure::DarkTileTemplate(), [](eng::GameObject* o) { return o->GetComponent<Tile>() != nullptr; }},
                    Record{Configure::NoneTileTemplate(), [](eng::GameObject* o) { return o->GetComponent<Tile>() != nullptr; }},
                    Record{Configure::Waffle3(), [](eng::GameObject* o) { return o->GetComponent<Waffle>() != nullptr; }},
                    Record{Configure::Cage1(), [](eng::GameObject* o) { return o->GetComponent<Cage>() != nullptr; }}}) {
        eng::GameObject* obj = engine.Instantiate(r.path);
        ASSERT_NE(obj, nullptr) << r.path;
        EXPECT_TRUE(r.has(obj)) << r.path;
    }
}

TEST_F(CatalogueTest, CatalogueListMatchesTheTemplatesAndPictures) {
    std::ifstream in(eng::Resources::root() / "catalogue.txt");
    ASSERT_TRUE(in);
    std::map<std::string, std::string> listed;  // template -> sprite
    std::set<std::string> pictures;
    std::vector<std::string> order;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        auto tab = line.find('\t');
        // Stops the test at once, since the split below needs a valid tab position.
        ASSERT_NE(tab, std::string::npos) << line;
        std::string tmpl = line.substr(0, tab), sprite = line.substr(tab + 1);
        order.push_back(line);
        // A dash in the template column marks a picture that is used without a template; those go
        // into their own set for the checks at the end.
        if (tmpl == "-")
            pictures.insert(sprite);
        else
            listed[tmpl] = sprite;
    }
    // Whole lines are compared by byte value, with blank lines and comments left out, so a new
    // entry has to go in at its sorted place.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    std::set<std::string> expected;
    for (auto& p : AllTemplatePaths()) expected.insert(p);
    std::set<std::string> got;
    for (auto& [t, s] : listed) {
        got.insert(t);
        const eng::Template* tree = eng::Resources::LoadTemplate(t);
        ASSERT_NE(tree, nullptr) << t;
        // Only the components of the template's root count. One whose pictures sit solely on child
        // objects is listed with a dash.
        bool draws = tree->tree.contains("components") &&
                     std::any_of(tree->tree["components"].begin(), tree->tree["components"].end(),
                                 [](auto& c) { return c["type"] == "SpriteRenderer" || c["type"] == "UIImage"; });
        EXPECT_EQ(s, draws ? "Sprites/" + t : "-") << t;
    }
    // Comparing the two sets finds both a template missing from the list and a listed one the game
    // does not name.
    EXPECT_EQ(got, expected);
    // The cake pictures of every shipped level (and the map's fallback, cake 1), and the editor's tiles.
    std::set<int> cakes{1};
    for (auto& e : fs::directory_iterator(eng::Resources::root() / "Levels"))
        if (e.path().extension() == ".json") cakes.insert(ReadLevelFile(e.path()).level.cake);
    // Each cake needs all four stages: cake 1 asks for cake_1_1 to cake_1_4.
    for (int c : cakes)
        for (int stage = 1; stage <= 4; ++stage) {
            std::string cake = Configure::Cake("cake_" + std::to_string(c) + "_" + std::to_string(stage));
            // The lookup is in the set of pictures without a template, so a cake listed beside a
            // template name would not be found.
            EXPECT_TRUE(pictures.count(cake)) << cake;
        }
    for (auto& name : LevelTiles::SharedTileNames()) EXPECT_TRUE(pictures.count("Sprites/Tiles/" + name)) << name;
}
