/*
 * Checks how the asset folder and the folder of generated sounds are chosen from overrides, an
 * installation beside the executable, or the source tree. FindAssetFolders gets the overrides and
 * the executable's path as arguments, so most cases need no change to the environment. The fixture
 * lays out a scratch prefix, and its data folder counts as installed once Install has written the
 * catalogue. One test starts the real program through a shell to check the same choice from
 * outside.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/AssetFolders.h"
#include "tests/support/Shell.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A scratch prefix: <dir>/prefix/bin/cookie with (or without) its installed data folder.
struct AssetFoldersTest : ::testing::Test {
    // The process id keeps test runs that go on at the same time out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("cookie-assetdirs-" + std::to_string(::getpid()));
    fs::path exe = dir / "prefix" / "bin" / "cookie";
    // Worked out from the path alone: at this point nothing exists on disk, and no executable is
    // ever put there.
    fs::path data = InstalledDataDir(exe);
    fs::path sourceAssets = (fs::path(COOKIE_SOURCE_DIR) / "assets").lexically_normal();
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(exe.parent_path());
    }
    void TearDown() override { fs::remove_all(dir); }
    void Install() {
        fs::create_directories(data);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // any lookup.
        std::ofstream(data / "catalogue.txt") << "# installed\n";
    }
};

TEST_F(AssetFoldersTest, InstalledDataIsFoundNextToTheExecutable) {
    EXPECT_EQ(data, (dir / "prefix" / "share" / "cookie").lexically_normal());
    Install();
    AssetFolders f = FindAssetFolders(nullptr, nullptr, exe);
    EXPECT_EQ(f.root, data);
    EXPECT_EQ(f.generated, data);  // the sounds are installed with the assets
    // An empty variable counts as unset.
    EXPECT_EQ(FindAssetFolders("", "", exe).root, data);
}

TEST_F(AssetFoldersTest, AFolderWithoutTheCatalogueIsNotAnInstallation) {
    fs::create_directories(data / "Levels");
    AssetFolders f = FindAssetFolders(nullptr, nullptr, exe);
    EXPECT_NE(f.root, data);
    EXPECT_EQ(f.root, sourceAssets) << "a development build falls back to its source tree";
    // An empty executable path also ends at the source tree.
    EXPECT_EQ(FindAssetFolders(nullptr, nullptr, fs::path()).root, sourceAssets);
}

TEST_F(AssetFoldersTest, TheEnvironmentWinsAndRelativeFoldersBecomeAbsolute) {
    Install();
    fs::path mine = dir / "mine";
    AssetFolders f = FindAssetFolders(mine.c_str(), nullptr, exe);
    // This folder was never created: an override is taken as given, not tested for a catalogue.
    EXPECT_EQ(f.root, mine);
    EXPECT_EQ(f.generated, data) << "sounds still come from the installation";
    EXPECT_EQ(f.from, "COOKIE_ASSET_DIR");

    f = FindAssetFolders(mine.c_str(), (dir / "sounds").c_str(), exe);
    EXPECT_EQ(f.generated, dir / "sounds");

    fs::path here = fs::current_path();
    // Relative overrides are resolved against the current folder. The old one is restored right
    // after the call, before TearDown removes this one.
    fs::current_path(dir);
    f = FindAssetFolders("mine", "sounds", exe);
    fs::current_path(here);
    EXPECT_EQ(f.root, mine);
    EXPECT_EQ(f.generated, dir / "sounds");
}

// The program built here, started from an unrelated folder: it finds the assets, or names the
// folder it was pointed at and goes on.
TEST_F(AssetFoldersTest, TheProgramRunsFromAnyFolderAndNamesAMissingAssetFolder) {
    // The argument either unsets or sets COOKIE_ASSET_DIR for the child process only. The relative
    // data folder lands in the scratch folder, and SDL's dummy audio driver needs no sound device.
    auto run = [&](const std::string& env) {
        return testsupport::Shell("cd '" + dir.string() + "' && printf 'load 1\\nboard\\nquit\\n' | env -u COOKIE_ASSETS " +
                                  env + " SDL_AUDIODRIVER=dummy '" + COOKIE_BINARY + "' --console --data-dir data");
    };
    // Unset explicitly, or a value in the tester's own shell would decide the result.
    auto found = run("-u COOKIE_ASSET_DIR");
    EXPECT_EQ(found.code, 0) << found.output;
    EXPECT_TRUE(testsupport::ErrorLines(found.output).empty()) << found.output;
    EXPECT_NE(found.output.find("b."), std::string::npos) << found.output;

    auto missing = run("COOKIE_ASSET_DIR=nowhere");
    EXPECT_EQ(missing.code, 0) << missing.output;
    auto errors = testsupport::ErrorLines(missing.output);
    ASSERT_FALSE(errors.empty()) << missing.output;
    // The message gives the full path although the variable held only "nowhere", and the exit code
    // above is still 0.
    EXPECT_NE(errors[0].find("no game assets in " + (dir / "nowhere").string() + " (taken from COOKIE_ASSET_DIR)"),
              std::string::npos)
        << errors[0];
}

TEST(AssetFoldersSelf, TheTestProgramKnowsItsOwnFile) {
    fs::path self = ExecutablePath();
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(self.is_absolute());
    // Tied to the name of the test binary, so renaming that target means changing this too.
    EXPECT_EQ(self.filename(), "cookie_tests");
}

}  // namespace
