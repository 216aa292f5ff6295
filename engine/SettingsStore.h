#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace eng {

// The key-value settings store: typed int / float / text entries, defaults on
// read, has / delete, and an explicit flush that replaces the file atomically.
// A file that cannot be read is kept aside with a clear message and the store
// starts empty. With an empty path nothing is written (tests).
class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file);
    // A settings file is a few hundred bytes; anything near this is not ours.
    static constexpr std::uintmax_t kMaxBytes = 1u << 20;

    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetInt(const std::string& key, int v);
    void SetFloat(const std::string& key, float v);
    void SetString(const std::string& key, std::string v);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the entries to disk; false (and logged) when that failed.
    bool Flush();
    const std::filesystem::path& file() const { return file_; }

private:
    void Load();
    using Value = std::variant<int, float, std::string>;
    std::filesystem::path file_;
    std::map<std::string, Value> entries_;
};

}  // namespace eng
