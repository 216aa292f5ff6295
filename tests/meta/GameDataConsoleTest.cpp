// The real game binary leaves a new player's file in the data folder it is given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "meta/BinaryEnvelope.h"
#include "tests/meta/SaveFileTestUtil.h"

using namespace savetest;

namespace {

int RunConsole(const fs::path& dataDir) {
    std::string cmd = std::string("printf 'quit\\n' | '") + COOKIE_BINARY + "' --console --data-dir '" +
                      dataDir.string() + "' >'" + (dataDir / "out.txt").string() + "' 2>'" +
                      (dataDir / "err.txt").string() + "'";
    return std::system(cmd.c_str());
}

TEST(GameDataConsole, NewPlayersFileThenKeptOnTheNextRun) {
    TempDir dir;
    fs::path data = dir.path / "data";  // made by the game
    fs::create_directories(data);
    ASSERT_EQ(RunConsole(data), 0) << ReadBytes(data / "err.txt");
    EXPECT_EQ(ReadBytes(data / "cookie.dat"), BinaryEnvelope::Wrap(kNewPlayerText));

    std::string saved = kNewPlayerText;
    saved.replace(saved.find("\"player_coin\":0"), 15, "\"player_coin\":55");
    WriteBytes(data / "cookie.dat", BinaryEnvelope::Wrap(saved));
    ASSERT_EQ(RunConsole(data), 0) << ReadBytes(data / "err.txt");
    EXPECT_EQ(ReadBytes(data / "cookie.dat"), BinaryEnvelope::Wrap(saved));
}

}  // namespace
