// The real game binary leaves a new player's file in the data folder it is given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "meta/BinaryEnvelope.h"
#include "tests/meta/SaveFileTestUtil.h"

using namespace savetest;

namespace {

// Runs `cookie --console --data-dir DATA` with "quit" on its input; output goes beside DATA.
int RunConsole(const fs::path& dataDir) {
    fs::path logs = dataDir.parent_path();
    std::string cmd = std::string("printf 'quit\\n' | '") + COOKIE_BINARY + "' --console --data-dir '" +
                      dataDir.string() + "' >'" + (logs / "out.txt").string() + "' 2>'" + (logs / "err.txt").string() +
                      "'";
    return std::system(cmd.c_str());
}

TEST(GameDataConsole, NewPlayersFileThenKeptOnTheNextRun) {
    TempDir dir;
    fs::path data = dir.path / "data";  // the game makes it
    ASSERT_EQ(RunConsole(data), 0) << ReadBytes(dir.path / "err.txt");
    EXPECT_EQ(ReadBytes(data / "cookie.dat"), BinaryEnvelope::Wrap(kNewPlayerText));

    std::string saved = kNewPlayerText;
    saved.replace(saved.find("\"player_coin\":0"), 15, "\"player_coin\":55");
    WriteBytes(data / "cookie.dat", BinaryEnvelope::Wrap(saved));
    ASSERT_EQ(RunConsole(data), 0) << ReadBytes(dir.path / "err.txt");
    EXPECT_EQ(ReadBytes(data / "cookie.dat"), BinaryEnvelope::Wrap(saved));
}

}  // namespace
