#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "meta/GameData.h"
#include "meta/SaveFile.h"

namespace savetest {

namespace fs = std::filesystem;

// The text of a new player's file with every counter at 0.
inline const std::string kNewPlayerText =
    R"({"player_coin":0,"opened_level":1,"single_breaker":0,"row_breaker":0,"column_breaker":0,)"
    R"("rainbow_breaker":0,"oven_breaker":0,"begin_five_moves":0,"begin_rainbow":0,"begin_bomb_breaker":0,)"
    R"("level_statistics":[]})";

// A fresh folder, removed afterwards.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "cookie-save-XXXXXX").string();
        if (char* p = ::mkdtemp(tmpl.data())) path = p;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

inline std::string ReadBytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteBytes(const fs::path& f, const std::string& bytes) {
    std::ofstream out(f, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Files in `dir` whose names start with `prefix`.
inline std::vector<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    return out;
}

// Collects the log's errors and keeps standard error quiet.
struct LogWatch {
    std::vector<std::string> errors, warnings;
    int id;
    LogWatch() {
        eng::Log::SetQuiet(true);
        id = eng::Log::AddSink([this](eng::LogLevel l, std::string_view m) {
            if (l == eng::LogLevel::Error) errors.emplace_back(m);
            if (l == eng::LogLevel::Warning) warnings.emplace_back(m);
        });
    }
    ~LogWatch() {
        eng::Log::RemoveSink(id);
        eng::Log::SetQuiet(false);
    }
    bool ErrorMentions(const std::string& a, const std::string& b = "") const {
        for (auto& e : errors)
            if (e.find(a) != std::string::npos && e.find(b) != std::string::npos) return true;
        return false;
    }
};

// A GameData object as the first scene would make it: start values set, then woken.
inline GameData* MakeGameData(eng::Engine& engine, const std::function<void(GameData&)>& startValues = {}) {
    auto* go = engine.CreateObject("GameData");
    go->SetActive(false);
    auto* d = go->AddComponent<GameData>();
    if (startValues) startValues(*d);
    go->SetActive(true);
    return d;
}

// Restores the real file writer when a test is done with its fake one.
struct WriterGuard {
    ~WriterGuard() { SaveFile::SetWriter({}); }
};

}  // namespace savetest
