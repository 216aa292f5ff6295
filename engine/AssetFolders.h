#pragma once
#include <filesystem>
#include <string>

namespace eng {

// Where the game's files are: `root` holds the committed assets, `generated` the ones made at
// build time (the synthesised sounds; the same folder as `root` once installed).
struct AssetFolders {
    std::filesystem::path root;
    std::filesystem::path generated;
    std::string from;  // how they were found, for messages
};

// Decides, in this order: the folder named by $COOKIE_ASSET_DIR; the installed data folder that
// belongs to the executable (<prefix>/share/cookie for <prefix>/bin/cookie); the source tree and
// build folder the program was built in. $COOKIE_GENERATED_ASSETS overrides `generated`.
// Null or empty texts count as unset; relative folders are made absolute.
AssetFolders FindAssetFolders(const char* envRoot, const char* envGenerated, const std::filesystem::path& executable);

// The same from the process's own environment and executable.
AssetFolders FindAssetFolders();

// Where the installed data of this executable would be (<prefix>/share/cookie for <prefix>/bin/cookie).
std::filesystem::path InstalledDataDir(const std::filesystem::path& executable);

// The running program's file (empty when the system does not say).
std::filesystem::path ExecutablePath();

// True when `dir` looks like an assets folder (it has the resource catalogue).
bool IsAssetFolder(const std::filesystem::path& dir);

}  // namespace eng
