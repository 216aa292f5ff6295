// Level files: JSON as the editor writes it, and level text.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/LevelReader.h"
#include "core/LevelText.h"
#include "core/LevelWriter.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"

namespace fuzz {

namespace {
void CheckMessages(const LevelReadResult& r, const std::string& name) {
    if (std::getenv("COOKIE_FUZZ_LOG"))
        for (auto* list : {&r.errors, &r.warnings})
            for (auto& m : *list) std::fprintf(stderr, "%s\n", m.c_str());
    for (auto& e : r.errors) CheckMessage(e, name);
    for (auto& w : r.warnings) CheckMessage(w, name);
}

// The level read back from what the writer makes of it is the same level
// (tile names aside: the writer uses the shared tile set's).
void CheckRewrite(const LevelDefinition& level) {
    auto again = ReadLevelJson(LevelWriter::ToJson(level, ""), LevelSource{"rewritten", {}, {}});
    Check(again.ok(), "the writer's file of an accepted level is refused: " +
                          (again.errors.empty() ? std::string() : again.errors.front()));
    LevelDefinition a = level, b = again.level;
    a.names.clear();
    b.names.clear();
    Check(a == b, "the writer's file of an accepted level reads back as another level");
}

// A folder for the level with the shared tile set where levels name it
// ("Tiles/cookies.json"), so a level as the editor saves it reads whole. Tile sets
// are looked up inside this folder only.
const std::filesystem::path& LevelFolder() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path d = FolderOfOwn("level");
        std::filesystem::create_directories(d / "Tiles");
        std::ofstream(d / LevelWriter::kSharedTileset) << LevelWriter::SharedTileset().dump();
        return d;
    }();
    return dir;
}
}  // namespace

void LevelJson(std::string_view data) {
    const std::string name = "fuzz.json", text(data);
    // As a level given by path is read: JSON or level text, whichever it looks like.
    const LevelSource source{name, LevelFolder() / name, LevelFolder()};
    auto r = ReadLevelDocument(text, source);
    CheckMessages(r, name);
    LevelSource strict = source;
    strict.strict = true;
    auto checked = ReadLevelDocument(text, strict);
    CheckMessages(checked, name);
    Check(!checked.ok() || r.ok(), "a level the checker passes is refused in play");
    if (!r.ok()) return;
    Check(CheckLevelRules(r.level).empty(), "an accepted level breaks the level rules");
    CheckRewrite(r.level);
}

void LevelText(std::string_view data) {
    const std::string name = "fuzz level text";
    auto r = LevelText::Parse(std::string(data), name);
    CheckMessages(r, name);
    if (!r.ok()) return;
    CheckRewrite(r.level);
    // Written as level text, it parses back to the same level.
    auto again = LevelText::Parse(LevelText::Write(r.level), "rewritten");
    Check(again.ok(), "the level text written for an accepted level is refused: " +
                          (again.errors.empty() ? std::string() : again.errors.front()));
    Check(again.level == r.level, "the level text written for an accepted level reads back as another level");
}

}  // namespace fuzz
