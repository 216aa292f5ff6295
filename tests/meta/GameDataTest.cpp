/*
 * Checks how the player's save object reads, changes and writes cookie.dat, and how it passes
 * rewards on to the map and the notice. The fixture gives each test a temporary folder with an
 * engine pointed at it; MakeGameData then creates the object, which loads an existing file or
 * writes a new one. Tests put a file down with PutSave or read the result through FileText, and
 * Restart shows what a later run reads back. The reward tests replace the static hooks with
 * recorders, so they see calls and their order without real widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Configure.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "meta/BinaryEnvelope.h"
#include "meta/GameDataHooks.h"
#include "meta/InitialSettings.h"
#include "tests/meta/SaveFileTestUtil.h"

using namespace savetest;

namespace {

// A save text with the given counters (in file order) and level records.
std::string SaveText(const std::string& coin, const std::string& opened, const std::string& records = "") {
    return R"({"player_coin":)" + coin + R"(,"opened_level":)" + opened +
           R"(,"single_breaker":1,"row_breaker":2,"column_breaker":3,"rainbow_breaker":4,"oven_breaker":5,)"
           R"("begin_five_moves":6,"begin_rainbow":7,"begin_bomb_breaker":8,"level_statistics":[)" +
           records + "]}";
}

// Members are destroyed in reverse order: the engine goes first, while the log watch and the
// folder still exist. Keep dir declared above engine.
class GameDataTest : public ::testing::Test {
protected:
    GameDataTest() { engine->SetDataDir(dir.path); }
    fs::path SavePath() const { return dir.path / "cookie.dat"; }
    std::string FileText() const {
        std::string error;
        return BinaryEnvelope::Unwrap(ReadBytes(SavePath()), error).value_or("<" + error + ">");
    }
    void PutSave(const std::string& text) { WriteBytes(SavePath(), BinaryEnvelope::Wrap(text)); }
    // The game started again on the same data folder.
    GameData* Restart() {
        // The old engine must be gone before the new one starts. Pointers taken from it, such as
        // an earlier GameData, must not be used after this.
        engine.reset();
        engine = std::make_unique<eng::Engine>();
        engine->SetDataDir(dir.path);
        return MakeGameData(*engine);
    }

    TempDir dir;
    LogWatch log;
    std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>();
};

TEST_F(GameDataTest, FirstRunWritesTheNewPlayersFile) {
    GameData* d = MakeGameData(*engine);
    EXPECT_EQ(GameData::instance.get(), d);
    EXPECT_EQ(d->GetOpendedLevel(), 1);
    // The length 24 is given because the bytes include zeros, and a plain C string would end at
    // the first. It is 17 header bytes, 1 record type, 4 for the object id and 2 for the text
    // length: 0xD1 0x01 is 81 + 1 * 128 = 209.
    const std::string head("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"
                           "\x06\x01\x00\x00\x00\xD1\x01",
                           24);
    EXPECT_EQ(ReadBytes(SavePath()), head + kNewPlayerText + "\x0B");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GameDataTest, StartValuesOfTheObjectAreTheNewPlayersValues) {
    // The first file already holds the callback's values, so the callback must run before the
    // object looks for a save and writes one.
    MakeGameData(*engine, [](GameData& d) {
        d.playerCoin = 300;
        d.singleBreaker = 2;
    });
    EXPECT_EQ(FileText(), R"({"player_coin":300,"opened_level":1,"single_breaker":2,"row_breaker":0,"column_breaker":0,)"
                          R"("rainbow_breaker":0,"oven_breaker":0,"begin_five_moves":0,"begin_rainbow":0,)"
                          R"("begin_bomb_breaker":0,"level_statistics":[]})");
}

TEST_F(GameDataTest, ExistingFileIsLoadedNotRewritten) {
    std::string text = SaveText("120", "9");
    PutSave(text);
    std::string before = ReadBytes(SavePath());
    GameData* d = MakeGameData(*engine, [](GameData& g) { g.playerCoin = 999; });
    EXPECT_EQ(d->GetPlayerCoin(), 120);
    EXPECT_EQ(d->GetOpendedLevel(), 9);
    EXPECT_EQ(d->GetBeginBombBreaker(), 8);
    EXPECT_EQ(d->LoadGameData().value_or(""), text);
    EXPECT_EQ(ReadBytes(SavePath()), before);
    EXPECT_FALSE(fs::exists(dir.path / "cookie.dat.bak"));
}

TEST_F(GameDataTest, ValuesAreReadThroughTheirText) {
    struct Case {
        std::string coin;
        int32_t value;
    };
    const std::vector<Case> cases = {
        {R"("7")", 7},
        {"-25", -25},
        {R"("-40")", -40},
        {"2147483647", INT32_MAX},
        {R"("-2147483648")", INT32_MIN},
        {R"(" 12 ")", 12},
        {R"("+9")", 9},
    };
    for (const auto& c : cases) {
        // The new file is put down while the previous game is still alive, so this also relies on
        // its shutdown not writing the old coins back.
        PutSave(SaveText(c.coin, "1"));
        EXPECT_EQ(Restart()->GetPlayerCoin(), c.value) << c.coin;
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GameDataTest, OpenedLevelBelowOneReadsAsOne) {
    for (const char* v : {"0", "-3", R"("0")"}) {
        PutSave(SaveText("0", v));
        EXPECT_EQ(Restart()->GetOpendedLevel(), 1) << v;
    }
    PutSave(SaveText("0", "2"));
    EXPECT_EQ(Restart()->GetOpendedLevel(), 2);
}

TEST_F(GameDataTest, OpenedLevelZeroInMemoryIsWrittenAsOne) {
    GameData* d = MakeGameData(*engine);
    d->openedLevel = 0;
    // Preparing the text also corrects the field in memory, so this call is not read-only and must
    // come before the next check.
    EXPECT_NE(d->PrepareGameData().find(R"("opened_level":1,)"), std::string::npos);
    EXPECT_EQ(d->openedLevel, 1);
}

TEST_F(GameDataTest, EverySaveStoresTheNewTotal) {
    using Save = void (GameData::*)(int32_t);
    using Get = int32_t (GameData::*)() const;
    // Ties a saver and a getter to the key they share in the file. Row i saves 10 + i, so the rows
    // hold 10 to 19 and a saver wired to another counter's field or key would show.
    struct Counter {
        Save save;
        Get get;
        const std::string& key;
    };
    const std::vector<Counter> counters = {
        {&GameData::SavePlayerCoin, &GameData::GetPlayerCoin, Configure::player_coin},
        {&GameData::SaveOpendedLevel, &GameData::GetOpendedLevel, Configure::opened_level},
        {&GameData::SaveSingleBreaker, &GameData::GetSingleBreaker, Configure::single_breaker},
        {&GameData::SaveRowBreaker, &GameData::GetRowBreaker, Configure::row_breaker},
        {&GameData::SaveColumnBreaker, &GameData::GetColumnBreaker, Configure::column_breaker},
        {&GameData::SaveRainbowBreaker, &GameData::GetRainbowBreaker, Configure::rainbow_breaker},
        {&GameData::SaveOvenBreaker, &GameData::GetOvenBreaker, Configure::oven_breaker},
        {&GameData::SaveBeginFiveMoves, &GameData::GetBeginFiveMoves, Configure::begin_five_moves},
        {&GameData::SaveBeginRainbow, &GameData::GetBeginRainbow, Configure::begin_rainbow},
        {&GameData::SaveBeginBombBreaker, &GameData::GetBeginBombBreaker, Configure::begin_bomb_breaker},
    };
    GameData* d = MakeGameData(*engine, [](GameData& g) { g.playerCoin = 120; });
    d->SavePlayerCoin(50);
    EXPECT_EQ(d->GetPlayerCoin(), 50);  // a total, not an increment
    for (size_t i = 0; i < counters.size(); ++i) {
        (d->*counters[i].save)(int32_t(10 + i));
        // Written at once: the file already has it.
        EXPECT_NE(FileText().find("\"" + counters[i].key + "\":" + std::to_string(10 + i)), std::string::npos)
            << counters[i].key;
    }
    GameData* again = Restart();
    for (size_t i = 0; i < counters.size(); ++i) EXPECT_EQ((again->*counters[i].get)(), int32_t(10 + i)) << i;
}

// Score and stars are raised separately: 1200 with 2 stars, then 900 with 3, leaves one record of
// 1200 and 3. A level without a record reads as 0 for both.
TEST_F(GameDataTest, BestScoreAndBestStarsAreKeptApart) {
    GameData* d = MakeGameData(*engine);
    d->SaveLevelStatistics(4, 1200, 2);
    d->SaveLevelStatistics(4, 900, 3);
    ASSERT_EQ(d->levelStatistics.size(), 1u);
    EXPECT_EQ(d->GetLevelScore(4), 1200);
    EXPECT_EQ(d->GetLevelStar(4), 3);
    EXPECT_EQ(d->GetLevelScore(5), 0);
    EXPECT_EQ(d->GetLevelStar(5), 0);
    EXPECT_NE(FileText().find(R"("level_statistics":[{"level_number":4,"level_score":1200,"level_star":3}]})"),
              std::string::npos);
}

// With two records for level 5, reading and updating both use the first. Saving 500 and 2 beats
// its 100 and 1, while the second record's higher 900 and 3 neither blocks the update nor changes.
TEST_F(GameDataTest, FirstRecordOfALevelWins) {
    PutSave(SaveText("0", "6",
                     R"({"level_number":5,"level_score":100,"level_star":1},)"
                     R"({"level_number":5,"level_score":900,"level_star":3})"));
    GameData* d = MakeGameData(*engine);
    EXPECT_EQ(d->GetLevelScore(5), 100);
    EXPECT_EQ(d->GetLevelStar(5), 1);
    d->SaveLevelStatistics(5, 500, 2);
    EXPECT_NE(FileText().find(R"([{"level_number":5,"level_score":500,"level_star":2},)"
                              R"({"level_number":5,"level_score":900,"level_star":3}])"),
              std::string::npos);
}

// Records must not be sorted or rebuilt: the second keeps its odd key order, and its score stays
// the quoted "300" although it reads as 300. In the later update of level 2, 25 beats 20 but 1
// star doesn't beat 3, so only the score changes.
TEST_F(GameDataTest, RecordsKeepTheirOrderAndTheirKeysOrder) {
    const std::string records = R"({"level_number":3,"level_score":30,"level_star":1},)"
                                R"({"level_star":2,"level_number":1,"level_score":"300"},)"
                                R"({"level_score":20,"level_star":3,"level_number":2})";
    PutSave(SaveText("0", "4", records));
    GameData* d = MakeGameData(*engine);
    EXPECT_EQ(d->GetLevelScore(1), 300);
    d->SaveLevelStatistics(7, 70, 1);
    EXPECT_EQ(FileText(), SaveText("0", "4", records + R"(,{"level_number":7,"level_score":70,"level_star":1})"));
    // An update rewrites a value where it stands.
    d->SaveLevelStatistics(2, 25, 1);
    EXPECT_NE(FileText().find(R"({"level_score":25,"level_star":3,"level_number":2})"), std::string::npos);
}

TEST_F(GameDataTest, LongStatisticsListRoundTrips) {
    GameData* d = MakeGameData(*engine);
    for (int level = 1; level <= 400; ++level) d->levelStatistics.push_back(GameData::MakeLevelRecord(level, level * 100, level % 4));
    d->SaveOpendedLevel(401);
    std::string text = d->PrepareGameData();
    ASSERT_GT(text.size(), 16384u);  // the length takes three bytes
    std::string bytes = ReadBytes(SavePath());
    // The length starts after 17 + 1 + 4 = 22 bytes. Texts of 16384 to 2097151 bytes need three
    // length bytes, and the last 1 in the sum below is the end record.
    EXPECT_EQ(bytes.substr(22, 3), BinaryEnvelope::EncodeLength(uint32_t(text.size())));
    EXPECT_EQ(bytes.size(), 22 + 3 + text.size() + 1);

    GameData* again = Restart();
    EXPECT_EQ(again->PrepareGameData(), text);
    EXPECT_EQ(again->GetLevelScore(399), 39900);
    EXPECT_EQ(again->GetLevelStar(399), 3);
}

TEST_F(GameDataTest, SecondCopyDestroysItselfAndTheFirstOutlivesSceneLoads) {
    GameData* first = MakeGameData(*engine);
    first->SavePlayerCoin(40);
    GameData* second = MakeGameData(*engine);
    // The second copy isn't gone at once, so its handle can still be taken here. After the scene
    // load and a frame the handle reads as false, and the raw pointer must not be used.
    auto secondObject = second->gameObject()->handle();
    engine->RegisterScene("Other", [] {});
    engine->LoadSceneNow("Other");
    engine->Frame(0.02f);
    EXPECT_FALSE(secondObject);
    ASSERT_TRUE(GameData::instance);
    EXPECT_EQ(GameData::instance.get(), first);
    EXPECT_EQ(GameData::instance->GetPlayerCoin(), 40);
}

TEST_F(GameDataTest, WithoutADataFolderNothingIsStored) {
    // This engine replaces the fixture's and is never given a folder, so saving changes only the
    // value in memory.
    engine = std::make_unique<eng::Engine>();
    GameData* d = MakeGameData(*engine);
    EXPECT_TRUE(d->SaveFilePath().empty());
    d->SavePlayerCoin(5);
    EXPECT_EQ(d->GetPlayerCoin(), 5);
    EXPECT_TRUE(fs::is_empty(dir.path));
}

class GameDataRewardTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataHooks::refreshCoinLabel = [this](eng::GameObject& map) { calls.push_back("coins:" + map.name); };
        GameDataHooks::setIconSprite = [this](eng::GameObject& face, const std::string& text, bool more) {
            calls.push_back("icon:" + face.name + ":" + text + (more ? ":more" : ""));
        };
        GameDataHooks::needOpenRewIconFace = [this] { calls.push_back("open"); };
        GameDataHooks::setFromDailyRewFace = [this](eng::GameObject& face, bool daily) {
            calls.push_back("daily:" + face.name + (daily ? ":yes" : ":no"));
        };
    }
    void TearDown() override {
        // The hooks are static and capture this fixture, so they must be cleared before it is
        // destroyed; a later test could otherwise call into a dead object.
        GameDataHooks::refreshCoinLabel = nullptr;
        GameDataHooks::setIconSprite = nullptr;
        GameDataHooks::needOpenRewIconFace = nullptr;
        GameDataHooks::setFromDailyRewFace = nullptr;
    }
    std::vector<std::string> calls;
};

TEST_F(GameDataRewardTest, CoinRewardSetsTheBalanceSavesAndArmsTheNotice) {
    GameData* d = MakeGameData(*engine, [](GameData& g) { g.playerCoin = 100; });
    // Without a map and a notice only the coins change.
    d->OpenRewardFace(150, "Coin50", false, true);
    // The 150 is the new balance, not an amount added to the 100; the last argument decides
    // whether it is applied.
    EXPECT_EQ(d->GetPlayerCoin(), 150);
    EXPECT_NE(FileText().find(R"("player_coin":150,)"), std::string::npos);
    EXPECT_TRUE(calls.empty());

    engine->CreateObject("MapScene");
    // The notice has to be assigned to rewIconFace, while the map only has to exist under its
    // name. The coin label is refreshed before the notice gets its icon and opens.
    d->rewIconFace = engine->CreateObject("RewardFace")->handle();
    d->OpenRewardFace(200, "Coin50", true, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"coins:MapScene", "icon:RewardFace:Coin50:more", "open"}));

    // No coins added: balance and file stay, the notice still opens.
    calls.clear();
    std::string before = ReadBytes(SavePath());
    // With the last argument false the 999 is ignored, and the coin label isn't refreshed although
    // the map exists.
    d->OpenRewardFace(999, "Spin", false, false);
    EXPECT_EQ(d->GetPlayerCoin(), 200);
    EXPECT_EQ(ReadBytes(SavePath()), before);
    EXPECT_EQ(calls, (std::vector<std::string>{"icon:RewardFace:Spin", "open"}));
}

TEST_F(GameDataRewardTest, DailyFlagGoesToTheNoticeWhenThereIsOne) {
    GameData* d = MakeGameData(*engine);
    // With no notice assigned the flag is dropped, not kept for later: the notice created next
    // receives only the two calls after it.
    d->SetRewFaceValue(true);
    EXPECT_TRUE(calls.empty());
    d->rewIconFace = engine->CreateObject("RewardFace")->handle();
    d->SetRewFaceValue(true);
    d->SetRewFaceValue(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"daily:RewardFace:yes", "daily:RewardFace:no"}));
}

TEST_F(GameDataTest, TemplateSetsStartValues) {
    RegisterGameDataComponent();
    auto* go = engine->CreateObject("GameData");
    // The object stays inactive while it is built, so the component doesn't look for or write a
    // save before the template's values are set. SetActive(true) below starts it and so writes the
    // file.
    go->SetActive(false);
    std::string error;
    EXPECT_FALSE(eng::ComponentFactory::Build(*go, {{"type", "GameData"}, {"coins", 1}}, error));
    EXPECT_NE(error.find("coins"), std::string::npos);
    EXPECT_FALSE(eng::ComponentFactory::Build(*go, {{"type", "GameData"}, {"playerCoin", 5000000000}}, error));
    ASSERT_TRUE(eng::ComponentFactory::Build(*go, {{"type", "GameData"}, {"playerCoin", 250}, {"rowBreaker", 3}}, error))
        << error;
    go->SetActive(true);
    EXPECT_NE(FileText().find(R"({"player_coin":250,"opened_level":1,"single_breaker":0,"row_breaker":3,)"),
              std::string::npos);
}

TEST_F(GameDataTest, InitialSettingsTurnsOnlyAbsentSwitchesOn) {
    auto& settings = engine->settings();
    settings.SetInt("music_on", 0);
    engine->CreateObject("Settings")->AddComponent<InitialSettings>();
    // The default of -1 is neither switch value, so a missing key can't pass for off or on.
    EXPECT_EQ(settings.GetInt("music_on", -1), 0);
    EXPECT_EQ(settings.GetInt("sound_on", -1), 1);

    settings.DeleteAll();
    engine->CreateObject("Settings")->AddComponent<InitialSettings>();
    EXPECT_EQ(settings.GetInt("music_on", -1), 1);
    EXPECT_EQ(settings.GetInt("sound_on", -1), 1);
    EXPECT_FALSE(fs::exists(settings.file()));  // not flushed
}

}  // namespace
