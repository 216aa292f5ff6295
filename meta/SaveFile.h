#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The player's save file on disk: one text in the binary envelope, replaced
// atomically on every save with the previous good version kept as "<file>.bak".
// A file that cannot be read is moved aside for inspection and the previous
// version is used instead; only when nothing readable is left does the caller
// start fresh.
class SaveFile {
public:
    // Replaces a file's bytes; false with the reason when that failed.
    using Writer = std::function<bool(const std::filesystem::path& file, std::string_view bytes, std::string* error)>;
    // Tests put a failing writer here; an empty one restores the atomic writer.
    static void SetWriter(Writer writer);
    // Larger files are not ours: refused before they are read into memory.
    static constexpr std::uintmax_t kMaxBytes = 16u << 20;

    // An empty path keeps nothing on disk (tests without a data folder).
    explicit SaveFile(std::filesystem::path file);

    // Checks a loaded text and takes it in; false with the reason when it is not usable.
    using Decoder = std::function<bool(const std::string& text, std::string& error)>;
    // The text of the save file, or of its previous version when the file is broken
    // (which then becomes the save file again), accepted by `decode`. Nothing when
    // there is no file, or when nothing readable is left (logged).
    std::optional<std::string> Load(const Decoder& decode);
    // Writes `text` in the envelope; false (and logged) when the file could not be replaced.
    bool Save(std::string_view text);

    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path backup() const;

private:
    std::optional<std::string> ReadText(const std::filesystem::path& file, std::string* bytes, std::string& error) const;
    std::filesystem::path file_;
};
