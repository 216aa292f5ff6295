#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace eng {

// The game's fonts: DejaVu Sans and DejaVu Sans Bold from the system's font
// folder, opened once per pixel size and outline width.
class FontLibrary {
public:
    FontLibrary() = default;
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null (and one error naming the file and the package) when the font is missing.
    TTF_Font* Get(bool bold, int pixelSize, int outlinePixels);
    // Where the font file is: $COOKIE_FONT_DIR, then the usual system folders.
    static std::optional<std::filesystem::path> Find(bool bold);

private:
    std::map<std::tuple<bool, int, int>, TTF_Font*> fonts_;
    bool reported_[2] = {false, false};
};

}  // namespace eng
