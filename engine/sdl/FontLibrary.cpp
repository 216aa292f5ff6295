/*
 * Finds, opens and keeps TTF fonts. Get looks in fonts_ first, then has Find search the folders
 * and opens the file; the library owns the handles and closes them when destroyed, which must come
 * before TTF_Quit.
 */
#include "FontLibrary.h"

#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
const char* FileName(bool bold) { return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"; }
}  // namespace

FontLibrary::~FontLibrary() {
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

std::optional<fs::path> FontLibrary::Find(bool bold) {
    std::vector<fs::path> dirs;
    // An empty variable counts as unset.
    if (const char* env = std::getenv("COOKIE_FONT_DIR"); env && *env) dirs.emplace_back(env);
    for (const char* d : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                          "/usr/local/share/fonts"})
        dirs.emplace_back(d);
    // With an error code, a folder that cannot be read counts as not holding the file instead of
    // throwing.
    std::error_code ec;
    for (auto& d : dirs)
        if (fs::is_regular_file(d / FileName(bold), ec)) return d / FileName(bold);
    return std::nullopt;
}

TTF_Font* FontLibrary::Get(bool bold, int px, int outline) {
    // The outline is a setting of the handle itself, so each width needs its own.
    auto key = std::make_tuple(bold, px, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (auto file = Find(bold)) {
        font = TTF_OpenFont(file->c_str(), px);
        if (!font && !reported_[bold]) Log::Error(Str("font ", file->string(), ": ", TTF_GetError()));
        if (font && outline > 0) TTF_SetFontOutline(font, outline);
        if (!font) reported_[bold] = true;
    } else if (!reported_[bold]) {
        Log::Error(Str("font ", FileName(bold),
                       " not found in /usr/share/fonts/truetype/dejavu (install the package fonts-dejavu-core, "
                       "or point COOKIE_FONT_DIR at a folder holding it); text is not drawn"));
        reported_[bold] = true;
    }
    // Failures are kept as null too, so the same request does not search the disk again.
    fonts_[key] = font;
    return font;
}

}  // namespace eng
