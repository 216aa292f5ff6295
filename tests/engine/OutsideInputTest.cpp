// Reading files and JSON that come from outside: never a hang, an abort or an
// allocation the machine cannot make; always a reason.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/AtomicFile.h"
#include "engine/JsonText.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Gives each test an empty folder, named after the process id so that test processes running side
// by side do not share it. It is cleared before as well as after, since an aborted run may have
// left files behind under a reused id.
struct OutsideInputTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("cookie-outside-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(OutsideInputTest, OnlyRegularFilesWithinTheLimitAreRead) {
    fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::path zero = dir / "zero";
    fs::create_symlink("/dev/zero", zero);
    fs::path big = dir / "big";
    // One byte over the limit of 100 used below. The temporary stream closes at the end of the
    // statement, so the bytes are written out before the read.
    std::ofstream(big) << std::string(101, 'x');
    struct Case {
        fs::path file;
        const char* reason;
    } cases[] = {
        {fifo, "not a regular file"},  // would block for ever waiting for a writer
        {zero, "not a regular file"},  // would never end
        {dir, "is a folder"},
        {big, "too large"},
        {dir / "none", "cannot open"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::ReadWholeFile(c.file, &error, 100)) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
    }
    // Exactly 100 bytes still pass, so the limit is inclusive.
    std::ofstream(dir / "fits") << std::string(100, 'y');
    EXPECT_EQ(eng::ReadWholeFile(dir / "fits", nullptr, 100).value_or(""), std::string(100, 'y'));
    // An empty file counts as a success with an empty string; a failure would show up as the
    // fallback "x".
    std::ofstream(dir / "empty");
    EXPECT_EQ(eng::ReadWholeFile(dir / "empty").value_or("x"), "");
}

TEST(JsonTextTest, BadDocumentsGiveAReasonInsteadOfThrowing) {
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {R"({"a": 4e444})", "number overflow"},
        {std::string(100000, '[') + std::string(100000, ']'), "nested more than 64 levels"},
        {std::string(30000, '{'), "nested more than"},
        {"{\"a\": \"\xff\"}", "\\xFF"},  // the bad byte is shown, not echoed raw
        {"{\"a\": ", "parse error"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::ParseJsonText<json>(c.text, error)) << c.text.substr(0, 20);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\xff'), std::string::npos);
    }
    // The object and the two arrays around the 1 make three levels, exactly the limit given as the
    // last argument. The escaped quote must not end the string early, or the brackets after it
    // would count too.
    std::string error;
    // Brackets inside strings do not count as nesting.
    auto ok = eng::ParseJsonText<json>(R"({"a": [[1]], "b": "[[[[[[[[[[\"[[[["})", error, 3);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ((*ok)["a"][0][0], 1);
}

TEST(JsonTextTest, PrintableEscapesControlAndBrokenBytesAndCutsLongText) {
    EXPECT_EQ(eng::Printable("ok \xc3\xa9t\xc3\xa9"), "ok \xc3\xa9t\xc3\xa9");  // UTF-8 stays
    EXPECT_EQ(eng::Printable("a\x1b[2Jb\xff\xc3"), "a\\x1B[2Jb\\xFF\\xC3");
    // The limit counts the kept text alone: ten characters stay and the dots come on top, 13 in
    // all.
    EXPECT_EQ(eng::Printable(std::string(50, 'z'), 10), std::string(10, 'z') + "...");
}

}  // namespace
