// Level files: JSON as the editor writes it, and level text.
#include "core/LevelReader.h"
#include "core/LevelText.h"
#include "core/LevelWriter.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"

namespace fuzz {

namespace {
void CheckMessages(const LevelReadResult& r, const std::string& name) {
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
}  // namespace

void LevelJson(std::string_view data) {
    const std::string name = "fuzz.json", text(data);
    // As a level given by path is read: JSON or level text, whichever it looks like.
    // No level file: a tile set "source" is refused instead of read from disk.
    auto r = ReadLevelDocument(text, LevelSource{name, {}, {}});
    CheckMessages(r, name);
    LevelSource strict{name, {}, {}};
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
