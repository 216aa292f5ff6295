// The save file as another program sees it: the format's reference reader and
// writer (the runtime's own binary serialiser) run under Mono.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "meta/BinaryEnvelope.h"
#include "tests/meta/SaveFileTestUtil.h"

using namespace savetest;

namespace {

// Any mode other than "read" serialises the text of the input file. Reading exits with 3 when the
// stored object is not a string, and the output has no byte order mark, so it can be compared
// directly with the JSON text.
const char* kReferenceProgram = R"(
using System;
using System.IO;
using System.Text;
using System.Runtime.Serialization.Formatters.Binary;
class Reference {
    static int Main(string[] a) {
        var f = new BinaryFormatter();
        if (a[0] == "read") {
            object o;
            using (var s = File.OpenRead(a[1])) o = f.Deserialize(s);
            var text = o as string;
            if (text == null) return 3;
            File.WriteAllText(a[2], text, new UTF8Encoding(false));
            return 0;
        }
        var input = File.ReadAllText(a[1], new UTF8Encoding(false));
        using (var s = File.Create(a[2])) f.Serialize(s, input);
        return 0;
    }
}
)";

// The reference program is compiled once for the suite, in a shared folder. Each test has its own
// data folder and engine on top of that.
class SaveFileReference : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tools = new TempDir;
        // Returning here leaves compiled false, which makes SetUp skip each test instead of
        // failing it.
        if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0) return;
        WriteBytes(tools->path / "Reference.cs", kReferenceProgram);
        std::string cmd = "mcs -nologo -out:" + (tools->path / "Reference.exe").string() + " " +
                          (tools->path / "Reference.cs").string() + " >" + (tools->path / "mcs.log").string() + " 2>&1";
        compiled = std::system(cmd.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        delete tools;
        tools = nullptr;
    }
    void SetUp() override {
        if (!compiled) GTEST_SKIP() << "mcs/mono not available";
        engine.SetDataDir(dir.path);
    }
    // Runs the reference program; true when it succeeded.
    static bool Run(const std::string& mode, const fs::path& in, const fs::path& out) {
        // The error output of the latest run stays in mono.log in the tools folder. A nonzero exit
        // code, such as 3 for a payload that is not a string, makes Run return false.
        std::string cmd = "mono " + (tools->path / "Reference.exe").string() + " " + mode + " '" + in.string() + "' '" +
                          out.string() + "' 2>" + (tools->path / "mono.log").string();
        return std::system(cmd.c_str()) == 0;
    }

    static inline TempDir* tools = nullptr;
    static inline bool compiled = false;
    TempDir dir;
    LogWatch log;
    eng::Engine engine;
};

TEST_F(SaveFileReference, ReadsTheFilesTheGameWrites) {
    GameData* d = MakeGameData(engine);
    ASSERT_TRUE(Run("read", dir.path / "cookie.dat", dir.path / "out.txt"));
    EXPECT_EQ(ReadBytes(dir.path / "out.txt"), kNewPlayerText);

    // Long enough for a three-byte length.
    for (int level = 1; level <= 320; ++level) d->SaveLevelStatistics(level, level * 1000, 1 + level % 3);
    d->SavePlayerCoin(-5);
    // The length prefix carries 7 bits per byte: one byte reaches 127, two reach 16383, so 16384
    // is the first length that needs three.
    ASSERT_GT(d->PrepareGameData().size(), 16384u);
    ASSERT_TRUE(Run("read", dir.path / "cookie.dat", dir.path / "out.txt"));
    EXPECT_EQ(ReadBytes(dir.path / "out.txt"), d->PrepareGameData());
}

TEST_F(SaveFileReference, GameLoadsWhatTheReferenceWrites) {
    std::string records;
    for (int level = 1; level <= 6; ++level)
        records += std::string(level > 1 ? "," : "") + R"({"level_number":)" + std::to_string(level) +
                   R"(,"level_score":)" + std::to_string(level * 111) + R"(,"level_star":2})";
    std::string text = kNewPlayerText;
    // The records go in before the file is encoded, so the length the reference writes covers
    // them. The last score is 6 * 111 = 666, which is checked after loading.
    text.replace(text.find("[]"), 2, "[" + records + "]");
    text.replace(text.find("\"opened_level\":1"), 16, "\"opened_level\":7");
    ASSERT_GT(text.size(), 127u);
    WriteBytes(dir.path / "in.txt", text);
    ASSERT_TRUE(Run("write", dir.path / "in.txt", dir.path / "cookie.dat"));

    GameData* d = MakeGameData(engine);
    EXPECT_TRUE(log.errors.empty()) << log.errors[0];
    EXPECT_EQ(d->GetOpendedLevel(), 7);
    EXPECT_EQ(d->GetLevelScore(6), 666);
    // Writing the loaded data out again must give the same text, so no field, record or ordering
    // is lost on the way.
    EXPECT_EQ(d->PrepareGameData(), text);
}

TEST_F(SaveFileReference, LengthCountsBytesNotCharacters) {
    // Multi-byte characters, and past 16383 bytes.
    std::string text;
    while (text.size() < 20000) text += "h\xC3\xA9llo \xE2\x9C\x93 ";
    // One repeat is 11 bytes but 8 characters, and 1819 repeats give 20009 bytes and 14552
    // characters. A character count would fit a two-byte length while the byte count needs three,
    // so mixing them up changes the prefix.
    WriteBytes(dir.path / "in.txt", text);
    ASSERT_TRUE(Run("write", dir.path / "in.txt", dir.path / "ref.dat"));
    std::string error;
    auto back = BinaryEnvelope::Unwrap(ReadBytes(dir.path / "ref.dat"), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, text);
    EXPECT_EQ(ReadBytes(dir.path / "ref.dat"), BinaryEnvelope::Wrap(text));
}

}  // namespace
