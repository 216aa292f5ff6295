/*
 * Turns a level number or a file path into level text, has the level reader parse it, and installs
 * the result only when no error came back. Both ways of loading end in Accept, the one place that
 * logs the reader's messages and replaces the current definition, so a failed read leaves the old
 * level playable.
 */
#include "core/LevelLoader.h"

#include "core/LevelReader.h"
#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SingleInstance.h"

namespace {
// Warnings are logged even for a level that is then accepted; a single error is enough to refuse
// it.
bool Accept(LevelLoader& loader, const LevelReadResult& r) {
    for (auto& w : r.warnings) eng::Log::Warning(w);
    if (!r.ok()) {
        for (auto& e : r.errors) eng::Log::Error(e);
        return false;
    }
    loader.SetLevel(r.level);
    return true;
}
}  // namespace

void LevelLoader::Awake() {
    eng::Engine& engine = gameObject()->engine();
    engine.DontDestroyOnLoad(gameObject());
    if (!eng::ClaimSingleInstance(instance, this)) return;
}

bool LevelLoader::LoadLevel(bool debug) {
    if (debug) level = 999;
    std::string path = LevelPath(level);
    // The file found here may be JSON or the plain text form; ReadLevelDocument tells them apart.
    auto file = eng::Resources::Resolve(path, {".json", ".txt", ""});
    if (!file) {
        eng::Log::Error(eng::Str("level ", level, ": no level file ", path, " under ", eng::Resources::root().string()));
        return false;
    }
    std::string err;
    auto text = eng::ReadWholeFile(*file, &err, kMaxLevelFileBytes);
    if (!text) {
        eng::Log::Error(eng::Str(path, " (", file->string(), "): cannot be read (", err, ")"));
        return false;
    }
    // Passing the resource root makes the reader refuse tile set files outside it.
    return Accept(*this, ReadLevelDocument(*text, LevelSource{path, *file, eng::Resources::root()}));
}

bool LevelLoader::LoadLevelFile(const std::filesystem::path& file) { return Accept(*this, ReadLevelFile(file)); }

// Grid size, moves, star scores, tile names, target text and cake keep their values.
void LevelLoader::Clear() {
    tileLayerData.clear();
    waffleLayerData.clear();
    itemLayerData.clear();
    cageLayerData.clear();
    usingCookies.clear();
    usingColors.clear();
    cookieWeight.clear();
    usingGingerbreads.clear();
    gingerbreadWeight.clear();
    gingerbreadMarkers.clear();
    collectibleCollectColumnMarkers.clear();
    collectibleCollectNodeMarkers.clear();
    collectibleGenerateMarkers.clear();
    maxGingerbread = 0;
    for (int n = 1; n <= 4; ++n) SetTarget(n, TARGET_TYPE::NONE, 0, 0);
    collectibleMaxOnBoard = 0;
    marshmallowMoreThanTarget = 0;
}
