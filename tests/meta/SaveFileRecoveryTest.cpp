/*
 * Puts good, damaged, half-written or absent save files into a temporary folder, starts the game
 * data over them and checks what it loads, logs and leaves on disk. Loading happens while the
 * GameData object is made, so a file has to be in place before Start or Restart. Expected files
 * are JSON text wrapped in the binary envelope and compared byte for byte, so key order and
 * spacing count as well. The file writer is process-wide state: two tests swap in one that fails
 * or throws, and the fixture's guard puts the real one back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "meta/BinaryEnvelope.h"
#include "tests/meta/SaveFileTestUtil.h"

using namespace savetest;

namespace {

// The 15 characters replaced are the quoted key (13), the colon and the 0, so GoodText(70) differs
// from a new player's text in the coin count alone.
std::string GoodText(int coin) {
    std::string t = kNewPlayerText;
    t.replace(t.find("\"player_coin\":0"), 15, "\"player_coin\":" + std::to_string(coin));
    return t;
}

// Members are destroyed in reverse order: the engine goes first, then the writer is restored, the
// log sink removed and the folder deleted. Keep dir and log declared before engine.
class SaveFileRecoveryTest : public ::testing::Test {
protected:
    SaveFileRecoveryTest() { engine->SetDataDir(dir.path); }
    fs::path Main() const { return dir.path / "cookie.dat"; }
    fs::path Bak() const { return dir.path / "cookie.dat.bak"; }
    std::vector<fs::path> Broken() const { return FilesStartingWith(dir.path, "cookie.dat.broken-"); }
    GameData* Start() { return MakeGameData(*engine); }
    // The old engine is destroyed before the next is built; a plain assignment would have both
    // alive for a moment. GameData pointers from an earlier start must not be used after this.
    GameData* Restart() {
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        engine->SetDataDir(dir.path);
        return Start();
    }

    TempDir dir;
    LogWatch log;
    WriterGuard writer;
    std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>();
};

std::string Envelope(const std::string& text) { return BinaryEnvelope::Wrap(text); }

// Offset 14 skips the quoted key and the colon, so just the digit 0 is replaced. The value goes in
// as raw JSON, which lets callers pass a fraction, a quoted string or nested lists.
std::string WithCoin(const std::string& value) {
    std::string t = kNewPlayerText;
    return t.replace(t.find("\"player_coin\":0") + 14, 1, value);
}

TEST_F(SaveFileRecoveryTest, BrokenFileWithoutBackupIsKeptAsideAndThePlayerStartsFresh) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;
    };
    std::string good = Envelope(GoodText(70));
    std::string garbled = good;
    garbled[0] = '\x7F';
    std::string noRecord = kNewPlayerText;
    noRecord.replace(noRecord.find("[]"), 2, R"([{"level_number":2,"level_score":10}])");
    std::string notObject = kNewPlayerText;
    notObject.replace(notObject.find("[]"), 2, "[3]");
    std::string listNotArray = kNewPlayerText;
    listNotArray.replace(listNotArray.find("[]"), 2, "{}");
    std::string recordTooBig = kNewPlayerText;
    // 3000000000 fits an unsigned 32-bit integer but exceeds the signed maximum 2147483647, so
    // this fails only if the limit is the signed one.
    recordTooBig.replace(recordTooBig.find("[]"), 2, R"([{"level_number":2,"level_score":3000000000,"level_star":1}])");
    std::string missingKey = kNewPlayerText;
    missingKey.erase(missingKey.find("\"row_breaker\":0,"), 16);
    // 4294967296 is 2^32, which cut to 32 bits would give 0, the same coin count as a fresh start;
    // the logged problem is what tells a refusal from a silent wrap. -2147483649 is one below the
    // smallest signed value.
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, 60), "truncated"},
        {"empty", "", "empty"},
        {"garbled header", garbled, "not a serialised stream"},
        {"not JSON", Envelope("{\"player_coin\":"), "not valid JSON"},
        {"not an object", Envelope("[1,2]"), "not a JSON object"},
        {"missing key", Envelope(missingKey), "missing \"row_breaker\""},
        {"over 32 bits", Envelope(WithCoin("4294967296")), "does not fit a 32-bit integer"},
        {"below 32 bits", Envelope(WithCoin("-2147483649")), "does not fit a 32-bit integer"},
        {"text over 32 bits", Envelope(WithCoin("\"99999999999\"")), "does not fit a 32-bit integer"},
        {"not digits", Envelope(WithCoin("\"12a\"")), "is not an integer"},
        {"fraction", Envelope(WithCoin("1.5")), "is not an integer"},
        {"list not a list", Envelope(listNotArray), "is not a list"},
        {"element not an object", Envelope(notObject), "is not an object"},
        {"record without stars", Envelope(noRecord), "missing \"level_star\""},
        {"record over 32 bits", Envelope(recordTooBig), "does not fit a 32-bit integer"},
        {"number out of range", Envelope(WithCoin("4e444")), "number overflow"},
        {"nested too deep", Envelope(WithCoin(std::string(40000, '[') + std::string(40000, ']'))), "nested more than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder. A file kept aside by the previous case would spoil the count
        // below, and a leftover backup would be loaded instead of a fresh start.
        for (auto& p : Broken()) fs::remove(p);
        fs::remove(Bak());
        log.errors.clear();
        WriteBytes(Main(), c.bytes);
        GameData* d = Restart();
        EXPECT_EQ(d->GetPlayerCoin(), 0);
        EXPECT_TRUE(log.ErrorMentions(Main().string(), c.problem)) << (log.errors.empty() ? "" : log.errors[0]);
        for (auto& e : log.errors) EXPECT_EQ(e.find("cannot be read: cannot be read"), std::string::npos) << e;
        // The broken bytes are kept; the new player's file does not replace them.
        auto broken = Broken();
        // Stops the test here on a wrong count, because broken[0] is read next.
        ASSERT_EQ(broken.size(), 1u);
        EXPECT_EQ(ReadBytes(broken[0]), c.bytes);
        EXPECT_EQ(ReadBytes(Main()), Envelope(kNewPlayerText));
        // Two saves push the new player's file through the backup and out again, which shows that
        // this rotation leaves the kept file alone.
        d->SavePlayerCoin(3);
        d->SavePlayerCoin(4);
        EXPECT_EQ(ReadBytes(broken[0]), c.bytes);
    }
}

// The file begins with a valid save of 5 coins and is then stretched with zero bytes to one byte
// past the limit. Loading 0 coins therefore shows that the valid start was not used.
TEST_F(SaveFileRecoveryTest, OversizedFileIsRefusedUnread) {
    WriteBytes(Main(), Envelope(GoodText(5)));
    fs::resize_file(Main(), SaveFile::kMaxBytes + 1);  // sparse: cheap to make
    GameData* d = Start();
    EXPECT_EQ(d->GetPlayerCoin(), 0);
    EXPECT_TRUE(log.ErrorMentions(Main().string(), "too large"));
    ASSERT_EQ(Broken().size(), 1u);
    EXPECT_EQ(fs::file_size(Broken()[0]), SaveFile::kMaxBytes + 1);
}

TEST_F(SaveFileRecoveryTest, APipeInPlaceOfTheFileIsKeptAsideWithoutBlocking) {
    ASSERT_EQ(::mkfifo(Main().c_str(), 0644), 0);
    GameData* d = Start();
    EXPECT_EQ(d->GetPlayerCoin(), 0);
    EXPECT_TRUE(log.ErrorMentions(Main().string(), "not a regular file"));
    // Just the count is checked: the file kept aside is still a pipe, and opening it to read would
    // block with no writer at the other end.
    EXPECT_EQ(Broken().size(), 1u);
    EXPECT_EQ(ReadBytes(Main()), Envelope(kNewPlayerText));
}

// Start has already written the new player's file, so the save of 10 moves that to the backup, and
// the save of 20 then replaces it with 10.
TEST_F(SaveFileRecoveryTest, EverySaveKeepsThePreviousVersion) {
    GameData* d = Start();
    d->SavePlayerCoin(10);
    d->SavePlayerCoin(20);
    EXPECT_EQ(ReadBytes(Main()), Envelope(GoodText(20)));
    EXPECT_EQ(ReadBytes(Bak()), Envelope(GoodText(10)));
}

TEST_F(SaveFileRecoveryTest, BrokenFileFallsBackToThePreviousVersion) {
    std::string broken = Envelope(GoodText(90)).substr(0, 100);
    WriteBytes(Main(), broken);
    WriteBytes(Bak(), Envelope(GoodText(77)));
    GameData* d = Start();
    EXPECT_EQ(d->GetPlayerCoin(), 77);
    EXPECT_TRUE(log.ErrorMentions(Main().string(), "truncated"));
    ASSERT_EQ(Broken().size(), 1u);
    EXPECT_EQ(ReadBytes(Broken()[0]), broken);
    // The previous version is the save file again, and still the backup.
    EXPECT_EQ(ReadBytes(Main()), Envelope(GoodText(77)));
    EXPECT_EQ(ReadBytes(Bak()), Envelope(GoodText(77)));
    // A second start proves that the restored file loads by itself.
    EXPECT_EQ(Restart()->GetPlayerCoin(), 77);
}

TEST_F(SaveFileRecoveryTest, MissingFileFallsBackToThePreviousVersion) {
    WriteBytes(Bak(), Envelope(GoodText(33)));
    EXPECT_EQ(Start()->GetPlayerCoin(), 33);
    EXPECT_EQ(ReadBytes(Main()), Envelope(GoodText(33)));
    // An absent file with a usable backup counts as a warning, unlike a damaged one, which is an
    // error.
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(log.warnings.empty());
}

TEST_F(SaveFileRecoveryTest, BothVersionsBrokenKeepsBothAsideThenStartsFresh) {
    WriteBytes(Main(), "garbage");
    // This envelope unwraps correctly but holds a list, so the backup fails at a later stage than
    // the main file, whose bytes are not an envelope at all.
    WriteBytes(Bak(), Envelope("[]"));
    GameData* d = Start();
    EXPECT_EQ(d->GetPlayerCoin(), 0);
    EXPECT_TRUE(log.ErrorMentions(Main().string(), "not a serialised stream"));
    EXPECT_TRUE(log.ErrorMentions(Bak().string(), "not a JSON object"));
    EXPECT_TRUE(log.ErrorMentions("new player"));
    EXPECT_EQ(FilesStartingWith(dir.path, "cookie.dat.broken-").size(), 1u);
    EXPECT_EQ(FilesStartingWith(dir.path, "cookie.dat.bak.broken-").size(), 1u);
    EXPECT_EQ(ReadBytes(Main()), Envelope(kNewPlayerText));
    d->SavePlayerCoin(1);
    d->SavePlayerCoin(2);
    EXPECT_EQ(ReadBytes(FilesStartingWith(dir.path, "cookie.dat.bak.broken-")[0]), Envelope("[]"));
}

// The fake writer fails without touching the disk. The new value must survive in memory while the
// file still holds the last successful save.
TEST_F(SaveFileRecoveryTest, FailedWriteKeepsTheOldFileAndSaysSo) {
    GameData* d = Start();
    d->SavePlayerCoin(10);
    SaveFile::SetWriter([](const fs::path& f, std::string_view, std::string* error) {
        *error = f.string() + ": write failed: No space left on device";
        return false;
    });
    d->SavePlayerCoin(25);
    EXPECT_EQ(d->GetPlayerCoin(), 25);  // the game goes on with it
    EXPECT_TRUE(log.ErrorMentions(Main().string(), "No space left"));
    EXPECT_EQ(ReadBytes(Main()), Envelope(GoodText(10)));
}

// What a kill leaves when it strikes while the new version is being written.
struct Killed {};

TEST_F(SaveFileRecoveryTest, KillDuringASaveLeavesTheLastGoodFile) {
    GameData* d = Start();
    d->SavePlayerCoin(10);
    SaveFile::SetWriter([](const fs::path& f, std::string_view bytes, std::string*) -> bool {
        fs::path tmp = f;
        tmp += ".tmp";
        WriteBytes(tmp, std::string(bytes.substr(0, bytes.size() / 2)));
        // Throwing leaves the save at once, as a kill would, with half the bytes in the temporary
        // file. Killed does not derive from std::exception, so a handler for that type would not
        // catch it.
        throw Killed{};
    });
    EXPECT_THROW(d->SavePlayerCoin(20), Killed);
    SaveFile::SetWriter({});

    GameData* after = Restart();
    EXPECT_EQ(after->GetPlayerCoin(), 10);
    EXPECT_TRUE(log.errors.empty());
    // The half-written temporary file is still in the folder, and this save has to succeed despite
    // it.
    after->SavePlayerCoin(30);
    EXPECT_EQ(Restart()->GetPlayerCoin(), 30);
}

TEST_F(SaveFileRecoveryTest, RealKillWhileSavingLeavesALoadableFile) {
    Start()->SavePlayerCoin(1);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must not leave this block: returning would run the fixture's destructors and
    // delete the folder the parent still needs. It loops until killed, or ends with _exit, which
    // skips destructors.
    if (child == 0) {
        // Saves without end; tells the parent once it is well under way.
        ::close(ready[0]);
        GameData::instance.reset();  // the parent's, copied by the fork
        eng::Engine e;
        e.SetDataDir(dir.path);
        GameData* g = MakeGameData(e);
        for (int i = 2;; ++i) {
            g->SavePlayerCoin(i);
            if (i == 20 && ::write(ready[1], "x", 1) != 1) ::_exit(2);
        }
    }
    ::close(ready[1]);
    // With the parent's copy of the write end closed, a child that dies early makes this read
    // return 0 instead of hanging.
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::kill(child, SIGKILL);
    // Waiting for the child ensures it has stopped writing before the parent loads the file.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    EXPECT_TRUE(WIFSIGNALED(status));

    GameData* after = Restart();
    EXPECT_TRUE(log.errors.empty()) << log.errors[0];
    // The signal is sent after save 20 has returned, so whichever save the kill interrupts, 20 is
    // the lowest count that may load.
    EXPECT_GE(after->GetPlayerCoin(), 20);
    EXPECT_TRUE(Broken().empty());
}

}  // namespace
