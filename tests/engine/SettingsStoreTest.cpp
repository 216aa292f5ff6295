/*
 * Tests the settings store and the atomic file writer on real files in a temporary folder. Changes
 * stay in memory until Flush, so the tests open another store on the same path to see what reached
 * the disk. A file the store cannot use is renamed with ".broken-" in its name and the store
 * starts empty; the tests count such copies before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

struct SettingsStoreTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("cookie-settings-" + std::to_string(::getpid()));
    fs::path file = dir / "settings.json";
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Counts by name alone and opens nothing, so a pipe or a link that was put aside counts as
    // well.
    int BrokenCopies() {
        int n = 0;
        for (auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().find(".broken-") != std::string::npos;
        return n;
    }
};

TEST_F(SettingsStoreTest, TypedEntriesDefaultsAndFlushRoundTrip) {
    {
        SettingsStore s(file);
        EXPECT_EQ(s.GetInt("string_life", 5), 5);
        EXPECT_EQ(s.GetString("string_exit_date_time", "none"), "none");
        s.SetInt("string_life", 3);
        s.SetFloat("string_timer", 12.5f);
        s.SetString("string_exit_date_time", "2026-12-23 08:00:00");
        s.SetInt("gone", 1);
        s.DeleteKey("gone");
        // A value of another type reads as the default.
        EXPECT_EQ(s.GetFloat("string_life", -1), -1);
        EXPECT_FALSE(fs::exists(file));  // nothing is written before the flush
        ASSERT_TRUE(s.Flush());
    }
    // The first store has left its scope, so these values can only come from the file.
    SettingsStore s(file);
    EXPECT_EQ(s.GetInt("string_life"), 3);
    EXPECT_FLOAT_EQ(s.GetFloat("string_timer"), 12.5f);
    EXPECT_EQ(s.GetString("string_exit_date_time"), "2026-12-23 08:00:00");
    EXPECT_FALSE(s.HasKey("gone"));
    EXPECT_TRUE(s.HasKey("string_life"));
}

TEST_F(SettingsStoreTest, UnreadableFileIsKeptAsideAndStoreStartsEmpty) {
    // Four kinds of damage: broken syntax, a number too large for a 32-bit int, an entry that is a
    // list, and a list at the top level.
    for (const char* bad : {"{ torn", R"({"version":1,"entries":{"a":{"int":99999999999}}})",
                            R"({"version":1,"entries":{"a":[1]}})", R"([1,2])"}) {
        std::ofstream(file) << bad;
        int before = BrokenCopies();
        std::string logged;
        // Keeps just the latest line, so the path is looked for in the last message logged while
        // the store was being built.
        int sink = Log::AddSink([&](LogLevel, std::string_view m) { logged = std::string(m); });
        Log::SetQuiet(true);
        SettingsStore s(file);
        Log::SetQuiet(false);
        Log::RemoveSink(sink);
        EXPECT_FALSE(s.HasKey("a")) << bad;
        EXPECT_NE(logged.find(file.string()), std::string::npos) << "message names the file: " << logged;
        EXPECT_EQ(BrokenCopies(), before + 1) << bad;
        EXPECT_FALSE(fs::exists(file));
        // The store stays usable after a bad start: the next flush writes a fresh file under the
        // original name.
        s.SetInt("b", 1);
        EXPECT_TRUE(s.Flush());
        EXPECT_EQ(SettingsStore(file).GetInt("b"), 1);
    }
}

TEST_F(SettingsStoreTest, SomethingOtherThanAFileIsKeptAsideWithoutBlocking) {
    // A pipe would block the start for ever and /dev/zero would eat memory.
    auto fifo = [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); };
    auto zero = [&] { fs::create_symlink("/dev/zero", file); };
    // 1e300 is valid JSON and fits a double but not a float, so the range has to be checked for
    // the stored type.
    auto floatTooBig = [&] { std::ofstream(file) << R"({"version":1,"entries":{"a":{"float":1e300}}})"; };
    auto deep = [&] { std::ofstream(file) << std::string(50000, '[') << std::string(50000, ']'); };
    // Each lambda has its own type, so they are wrapped in std::function to share one list.
    for (auto make : {std::function<void()>(fifo), std::function<void()>(zero), std::function<void()>(floatTooBig),
                      std::function<void()>(deep)}) {
        make();
        int before = BrokenCopies();
        Log::SetQuiet(true);
        SettingsStore s(file);
        Log::SetQuiet(false);
        EXPECT_FALSE(s.HasKey("a"));
        EXPECT_EQ(BrokenCopies(), before + 1);
        // Asks about the entry itself; plain exists would follow a link and answer for its target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
        s.SetInt("b", 2);
        EXPECT_TRUE(s.Flush());
        EXPECT_EQ(SettingsStore(file).GetInt("b"), 2);
        // mkfifo and create_symlink fail when the name is taken, so it is freed for the next case.
        fs::remove(file);
    }
}

TEST_F(SettingsStoreTest, AtomicWriteKeepsOldFileWhenWriteFails) {
    ASSERT_TRUE(WriteFileAtomic(file, "old"));
    // A folder in the way of the temporary file makes the write fail.
    fs::create_directories(dir / "settings.json.tmp");
    std::string err;
    EXPECT_FALSE(WriteFileAtomic(file, "new", &err));
    EXPECT_NE(err.find("settings.json"), std::string::npos);
    // The failed attempt leaves the target untouched, so readers still find the complete old
    // content.
    EXPECT_EQ(ReadWholeFile(file).value_or(""), "old");
    fs::remove_all(dir / "settings.json.tmp");
    ASSERT_TRUE(WriteFileAtomic(file, "new", nullptr, /*keepPrevious=*/true));
    EXPECT_EQ(ReadWholeFile(file).value_or(""), "new");
    // Appending with += gives "settings.json.bak"; the / operator would make a path below the
    // file.
    fs::path bak = file;
    bak += ".bak";
    EXPECT_EQ(ReadWholeFile(bak).value_or(""), "old");
}

}  // namespace
