#pragma once
#include <filesystem>
#include <string>

#include "core/LevelDefinition.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"

// Holds the level being played: its number and its definition (the fields of
// LevelDefinition), read from the level file "Levels/<level>". One instance lives
// for the whole run, so the level chosen on the map is still there when the play
// scene starts; a second copy destroys itself.
//
// A level is read into a fresh definition and replaces the current one only when
// the whole file is valid; otherwise every problem is logged and the previous
// level stays as it was.
class LevelLoader : public eng::Behaviour, public LevelDefinition {
public:
    static inline eng::Handle<LevelLoader> instance;

    int level = 0;  // the level to load and being played; 999 is the showcase level

    // Loads level `level` (999 when `debug`). False, changing nothing, when the
    // level file is missing or has problems.
    bool LoadLevel(bool debug);
    // Loads a level file from disk (the console, tools); `level` is left alone.
    bool LoadLevelFile(const std::filesystem::path& file);
    // Puts a definition in place as it is (tests, the console's board text).
    void SetLevel(const LevelDefinition& definition) { static_cast<LevelDefinition&>(*this) = definition; }
    const LevelDefinition& definition() const { return *this; }

    // Empties the layer lists, the colour lists and the markers and zeroes the
    // gingerbread limit, the targets and the collectible limits.
    void Clear();

    // The resource path of a level number: "Levels/12".
    static std::string LevelPath(int number) { return "Levels/" + std::to_string(number); }

    void Awake() override;
};
