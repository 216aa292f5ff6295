// What the game keeps on disk: the save file and the settings file, read at
// start-up. Whatever the bytes, the game starts with data it can read, and bytes
// it refuses are kept aside as they were, never lost.
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/SettingsStore.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"
#include "meta/BinaryEnvelope.h"
#include "meta/GameData.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {
std::string Bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Put(const fs::path& f, std::string_view bytes) {
    std::ofstream out(f, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    Check(bool(out), "cannot write " + f.string());
}

// The files beside `file` that a refused read moved there.
std::vector<fs::path> KeptAside(const fs::path& file) {
    std::vector<fs::path> out;
    const std::string prefix = file.filename().string() + ".broken-";
    for (auto& e : fs::directory_iterator(file.parent_path()))
        if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    return out;
}

// Either the file was taken as it is, or it was kept aside byte for byte.
void CheckKeptOrAside(const fs::path& file, std::string_view data, const char* what) {
    auto aside = KeptAside(file);
    Check(aside.size() <= 1, std::string(what) + " was moved aside more than once");
    if (aside.empty())
        Check(Bytes(file) == data, std::string(what) + " was taken but changed on disk");
    else
        Check(Bytes(aside.front()) == data, std::string(what) + " kept aside is not the file as it was");
}

// The text PrepareGameData writes reads back, and writes again the same.
void CheckSaveTextStable(GameData& d) {
    std::string text = d.PrepareGameData(), error;
    GameData again;
    Check(again.ReadGameDataText(text, error), "the save text written is refused: " + error + "\n" + text);
    Check(again.PrepareGameData() == text, "the save text changes when read and written again");
}
}  // namespace

void SaveEnvelope(std::string_view data) {
    std::string error;
    if (auto text = BinaryEnvelope::Unwrap(data, error)) {
        std::string again;
        Check(BinaryEnvelope::Unwrap(BinaryEnvelope::Wrap(*text), again) == text, "the envelope does not round-trip");
    } else {
        Check(!error.empty(), "the envelope is refused without a reason");
    }

    // The game starting on these bytes as its save file.
    const fs::path& dir = FreshScratchDir();
    const fs::path file = dir / "cookie.dat";
    Put(file, data);
    LogMessageCheck messages(file.string());
    eng::Engine engine;
    engine.SetDataDir(dir);
    auto* go = engine.CreateObject("GameData");
    auto* d = go->AddComponent<GameData>();
    CheckKeptOrAside(file, data, "the save file");
    auto text = BinaryEnvelope::Unwrap(Bytes(file), error);
    Check(text.has_value(), "the save file after start-up is not an envelope: " + error);
    GameData check;
    Check(check.ReadGameDataText(*text, error), "the save file after start-up is refused: " + error);
    CheckSaveTextStable(*d);
}

void SaveJson(std::string_view data) {
    GameData d;
    std::string error;
    if (!d.ReadGameDataText(std::string(data), error)) {
        Check(!error.empty(), "a save text is refused without a reason");
        CheckPrintable(error);
        return;
    }
    CheckSaveTextStable(d);
}

void Settings(std::string_view data) {
    const fs::path& dir = FreshScratchDir();
    const fs::path file = dir / "settings.json";
    Put(file, data);
    LogMessageCheck messages(file.string());
    eng::SettingsStore store(file);
    CheckKeptOrAside(file, data, "the settings file");
    // Reads of any kind on whatever was loaded, then a round trip through the disk.
    for (const char* key : {"music", "sound", "level", ""}) {
        store.GetInt(key, 1);
        store.GetFloat(key, 1);
        store.GetString(key, "x");
    }
    store.SetInt("fuzz_int", -7);
    Check(store.Flush(), "the settings cannot be written");
    size_t aside = KeptAside(file).size();
    eng::SettingsStore again(file);
    Check(KeptAside(file).size() == aside, "the settings file written is refused when read again");
    Check(again.GetInt("fuzz_int") == -7, "a setting is lost on the way through the disk");
}

}  // namespace fuzz
