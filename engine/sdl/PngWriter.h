#pragma once
#include <filesystem>
#include <string>

struct SDL_Surface;

namespace eng::PngWriter {
// Encodes the surface as PNG and replaces `file` with it atomically; false with
// a message naming the file when it cannot be written.
bool Write(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);
}  // namespace eng::PngWriter
