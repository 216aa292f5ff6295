#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Replaces `file` with `bytes` so that a crash or a full disk at any moment leaves
// either the old or the new content, never a torn file: write a temporary file
// beside it, flush it to disk, rename it over the old one, flush the folder.
// With `keepPrevious` the old file is kept as "<file>.bak" first.
// Returns false with a message naming the file on failure; the old file stays.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr,
                     bool keepPrevious = false);

// Files the game reads from outside are never larger than this unless a caller says so.
inline constexpr std::uintmax_t kDefaultMaxReadBytes = 16u << 20;

// The whole file, or nothing (with the reason; the caller names the file) when it
// cannot be read. Only regular files are read: a folder, a pipe or a device is refused
// without blocking, and so is a file larger than `maxBytes`, before anything is read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string* error = nullptr,
                                         std::uintmax_t maxBytes = kDefaultMaxReadBytes);

// Moves a file that could not be read out of the way ("<file>.broken-<stamp>"),
// so it stays for inspection; returns the new path (empty on failure).
std::filesystem::path KeepAside(const std::filesystem::path& file);

// The per-user data folder: $XDG_DATA_HOME/cookie or ~/.local/share/cookie.
std::filesystem::path DefaultDataDir();

}  // namespace eng
