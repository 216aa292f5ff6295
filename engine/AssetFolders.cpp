#include "AssetFolders.h"

#include <cstdlib>
#include <system_error>

// A development build passes COOKIE_ASSET_DIR and COOKIE_GENERATED_DIR (the source tree's assets
// and the build's generated folder); a packaged one leaves them out and looks only where it is
// installed. The installed data folder is relative to the executable's folder.
#ifndef COOKIE_INSTALLED_DATA_DIR
#define COOKIE_INSTALLED_DATA_DIR "../share/cookie"
#endif

namespace eng {
namespace fs = std::filesystem;

namespace {
bool Set(const char* v) { return v && *v; }

fs::path Absolute(const fs::path& p) {
    std::error_code ec;
    fs::path a = fs::absolute(p, ec);
    return ec ? p : a.lexically_normal();
}
}  // namespace

bool IsAssetFolder(const fs::path& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_regular_file(dir / "catalogue.txt", ec);
}

fs::path InstalledDataDir(const fs::path& executable) {
    return (executable.parent_path() / COOKIE_INSTALLED_DATA_DIR).lexically_normal();
}

fs::path ExecutablePath() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : p;
}

AssetFolders FindAssetFolders(const char* envRoot, const char* envGenerated, const fs::path& executable) {
    AssetFolders out;
    fs::path candidate, installed;
    if (!executable.empty()) {
        candidate = InstalledDataDir(executable);
        if (IsAssetFolder(candidate)) installed = candidate;
    }
    if (Set(envRoot)) {
        out.root = Absolute(envRoot);
        out.from = "COOKIE_ASSET_DIR";
        // Sounds still come from the installation or the build unless the folder has its own.
#ifdef COOKIE_GENERATED_DIR
        out.generated = !installed.empty() ? installed : fs::path(COOKIE_GENERATED_DIR);
#else
        out.generated = installed;
#endif
    } else if (!installed.empty()) {
        out.root = out.generated = installed;
        out.from = "the installed data folder of " + executable.string();
    } else {
#ifdef COOKIE_ASSET_DIR
        out.root = Absolute(COOKIE_ASSET_DIR);
        out.generated = fs::path(COOKIE_GENERATED_DIR);
        out.from = "the source tree";
#else
        // Named anyway, so the message says where the data was expected.
        out.root = out.generated = candidate;
        out.from = "the installed data folder of " + (executable.empty() ? std::string("the program") : executable.string());
#endif
    }
    if (Set(envGenerated)) out.generated = Absolute(envGenerated);
    return out;
}

AssetFolders FindAssetFolders() {
    const char* root = std::getenv("COOKIE_ASSET_DIR");
    if (!Set(root)) root = std::getenv("COOKIE_ASSETS");  // the earlier name
    return FindAssetFolders(root, std::getenv("COOKIE_GENERATED_ASSETS"), ExecutablePath());
}

}  // namespace eng
