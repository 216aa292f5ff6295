/*
 * Checks how Configure fills its fields from the settings JSON, refuses bad values key by key,
 * takes values by name, keeps a single copy and carries the lives through pause, quit and resume.
 * The fixture gives each test its own engine and data folder, and Make adds the component whose
 * fields the tests then read. What a pause saves is read back through a second SettingsStore on
 * the same file, so the tests see the disk and not the engine's memory. The instance pointer and
 * the countdown hook are static and so outlive a single fixture. The date text tests at the end
 * need no engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "core/Configure.h"
#include "core/DateTimeText.h"
#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"

namespace fs = std::filesystem;

namespace {
// The folder name joins the process id and the test's name, so tests running side by side do not
// share a settings file.
class ConfigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cookie-configure-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left; stored lives from
        // it would otherwise be read as this test's own.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Comes before any Configure is made, so what the component stores lands in this folder.
        engine.SetDataDir(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    Configure* Make(const char* name = "Configure") { return engine.CreateObject(name)->AddComponent<Configure>(); }

    fs::path dir;
    eng::Engine engine;
};
}  // namespace

TEST_F(ConfigureTest, ShippedSettingsFileSetsEveryFieldCleanly) {
    // Starts listening before Make, because problems with the shipped file are logged while the
    // component is set up.
    LogCapture log;
    Configure* c = Make();
    // The front() call is reached just when the expectation fails, which means the list is not
    // empty.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
    auto text = eng::Resources::LoadText(Configure::SettingsFile());
    ASSERT_TRUE(text);
    auto doc = nlohmann::json::parse(*text);
    std::set<std::string> keys;
    for (auto& [k, v] : doc.items()) keys.insert(k);
    auto fields = Configure::FieldNames();
    // Equality of the sets works both ways: a field the file leaves out fails, and so does a key
    // that names no field.
    EXPECT_EQ(keys, std::set<std::string>(fields.begin(), fields.end()));
    // The file, not the code, decides; the two stated defaults hold.
    EXPECT_EQ(c->plusMoves, 5);
    EXPECT_EQ(c->maxLevel, 100);
    EXPECT_TRUE(c->checkSwap);
    EXPECT_FALSE(c->beginFiveMoves || c->beginRainbow || c->beginBombBreaker || c->touchIsSwallowed);
    // A range and not a value: the file may change the swap time between 0.05 and 0.5 with no
    // change here.
    EXPECT_GT(c->swapTime, 0.05f);
    EXPECT_LT(c->swapTime, 0.5f);
    EXPECT_EQ(c->exitDateTime, DateTimeText::MinValue());
    // The text has to be the one JSON prints for the file's number, so a stored 0.2 may not come
    // back with the extra digits of a float.
    EXPECT_EQ(c->GetValue("swapTime"), doc["swapTime"].dump());
}

TEST_F(ConfigureTest, BadSettingsNameTheFileAndKeyAndKeepTheValue) {
    Configure* c = Make();
    LogCapture log;
    float swap = c->swapTime;
    // Three keys have the wrong kind of value: text for a number, a fraction for a whole number, a
    // number for a flag. Each is refused by itself, and the call returns false although scoreItem
    // is taken.
    EXPECT_FALSE(c->LoadSettingsText(R"({"swapTime": "fast", "maxLife": 2.5, "checkSwap": 0, "scoreItem": 75,
                                        "mystery": 1})",
                                     "Settings/Test"));
    EXPECT_EQ(c->swapTime, swap);
    // 2.5 is neither cut to 2 nor rounded to 3; the old 5 stays.
    EXPECT_EQ(c->maxLife, 5);
    EXPECT_TRUE(c->checkSwap);
    EXPECT_EQ(c->scoreItem, 75);  // the good key still counts
    EXPECT_TRUE(log.ErrorMentions({"Settings/Test", "swapTime"}));
    EXPECT_TRUE(log.ErrorMentions({"Settings/Test", "maxLife"}));
    EXPECT_TRUE(log.ErrorMentions({"Settings/Test", "checkSwap"}));
    // An unknown key is looked for among the warnings, not the errors.
    bool mystery = false;
    for (auto& w : log.warnings) mystery = mystery || w.find("mystery") != std::string::npos;
    EXPECT_TRUE(mystery);

    log.errors.clear();
    // Text that does not parse changes nothing, so scoreItem still has the 75 of the load before.
    EXPECT_FALSE(c->LoadSettingsText("{ not json", "Settings/Broken"));
    EXPECT_TRUE(log.ErrorMentions({"Settings/Broken"}));
    EXPECT_EQ(c->scoreItem, 75);
}

TEST_F(ConfigureTest, SetValueByNameForTheConsole) {
    Configure* c = Make();
    std::string err;
    EXPECT_TRUE(c->SetValue("checkSwap", "false", err));
    EXPECT_FALSE(c->checkSwap);
    EXPECT_TRUE(c->SetValue("swapTime", "0.5", err));
    EXPECT_FLOAT_EQ(c->swapTime, 0.5f);
    EXPECT_TRUE(c->SetValue("exitDateTime", "02/03/2024 10:00:00", err));
    EXPECT_EQ(c->exitDateTime, "02/03/2024 10:00:00");
    // A word that is no flag, a name that is no field, a fraction for a whole number and text for
    // a number. Each message has to name the field.
    for (auto [name, value] : {std::pair{"checkSwap", "no"}, {"moves", "3"}, {"scoreItem", "1.5"}, {"swapTime", "x"}}) {
        // Emptied each time, so a message left by the previous pair cannot stand in for a missing
        // one.
        err.clear();
        EXPECT_FALSE(c->SetValue(name, value, err)) << name;
        EXPECT_NE(err.find(name), std::string::npos) << err;
    }
}

TEST_F(ConfigureTest, SecondCopyDestroysItselfAndTheFirstStays) {
    Configure* first = Make("Configure");
    Make("Configure");
    // The second copy is counted after a frame has run, which gives its removal time to take
    // effect.
    engine.Frame(1 / 60.f);
    EXPECT_EQ(Configure::instance.get(), first);
    int copies = 0;
    for (auto& r : engine.roots()) copies += r->name == "Configure";
    EXPECT_EQ(copies, 1);
}

// Numbered names turn a colour number into a word, lower case for prefabs and capitalised for
// effects: 1 is blue, 2 green, 4 purple, 5 red, 6 yellow.
TEST_F(ConfigureTest, CatalogueTexts) {
    EXPECT_EQ(Configure::Cake("cake_1_4"), "Cakes/cake_1_4");
    EXPECT_EQ(Configure::Cookie1(), "Prefabs/Cookies/blue");
    EXPECT_EQ(Configure::Cookie6XBreaker(), "Prefabs/Cookies/yellow_x_breaker");
    EXPECT_EQ(Configure::Cookie4BombBreaker(), "Prefabs/Cookies/purple_bomb_breaker");
    EXPECT_EQ(Configure::Gingerbread3(), "Prefabs/Items/gingerbread_3");
    EXPECT_EQ(Configure::Collectible20(), "Prefabs/Items/collectible_20");
    EXPECT_EQ(Configure::OrangeCookieExplosion(), "Effects/Cookie Explosion (Orange)");
    EXPECT_EQ(Configure::BreakerExplosion5(), "Effects/Explosion (Red)");
    EXPECT_EQ(Configure::ColRowBreaker2(), "Effects/Striped (Green)");
    EXPECT_EQ(Configure::BigColumnBreakerAnimation6(), "StripeAnim/BigStripeAnim6");
    EXPECT_EQ(Configure::ProgressGoldStar(), Configure::StarGold());
    EXPECT_EQ(Configure::LoadingImage(), "Prefabs/MapScene/Loading Image");
    EXPECT_EQ(Configure::Level10BeginStep1(), "Prefabs/PlayScene/Help/Level10BeginStep1");
    EXPECT_EQ(Configure::TileBorderLeft(), "Prefabs/PlayScene/TileLayer/Left/");
    EXPECT_EQ(Configure::exit_date_time, "string_exit_date_time");
    auto all = Configure::Catalogue();
    std::set<std::string> unique(all.begin(), all.end());
    EXPECT_EQ(all.size(), unique.size() + 1);  // StarGold and ProgressGoldStar share a path
    EXPECT_EQ(unique.count("Prefabs/PlayScene/Help/Level76Step1"), 1u);
}

TEST_F(ConfigureTest, PauseSavesTheLivesStateAndTheLastWriteWins) {
    Configure* c = Make();
    c->life = 3;
    c->timer = 120.5f;
    engine.ApplicationPause(true);
    c->life = 2;
    engine.ApplicationPause(true);
    // Opened anew on the file; the default of -1 would show a key that was not written.
    eng::SettingsStore reread(dir / "settings.json");  // what reached the disk
    EXPECT_EQ(reread.GetInt(Configure::stringLife, -1), 2);
    EXPECT_FLOAT_EQ(reread.GetFloat(Configure::stringTimer, -1), 120.5f);
    auto saved = DateTimeText::ToSeconds(reread.GetString(Configure::exit_date_time));
    auto now = DateTimeText::ToSeconds(DateTimeText::Now());
    ASSERT_TRUE(saved && now);
    // The saved time was taken first, so the difference is the time passed since; 5 seconds leave
    // room for a slow machine.
    EXPECT_LE(*now - *saved, 5);
    c->life = 1;
    engine.ApplicationQuit();
    EXPECT_EQ(eng::SettingsStore(dir / "settings.json").GetInt(Configure::stringLife, -1), 1);
}

// The stored values differ from those in memory (1 life against 4), so each step shows whether a
// reload took place. The hook counts how often the countdown is stopped.
TEST_F(ConfigureTest, ResumeReloadsLivesOnlyWhereTheLifeBarShows) {
    Configure* c = Make();
    auto& store = engine.settings();
    store.SetInt(Configure::stringLife, 1);
    store.SetFloat(Configure::stringTimer, 30);
    store.SetString(Configure::exit_date_time, "05/06/2025 07:08:09");
    int stopped = 0;
    Configure::stopLifeCountdown = [&](eng::GameObject& bar) {
        EXPECT_EQ(bar.name, "LifeBar");
        ++stopped;
    };
    c->life = 4;
    engine.ApplicationPause(false);  // no LifeBar: nothing changes
    EXPECT_EQ(c->life, 4);
    EXPECT_EQ(stopped, 0);
    engine.CreateObject("LifeBar");
    engine.ApplicationPause(false);
    EXPECT_EQ(c->life, 1);
    EXPECT_FLOAT_EQ(c->timer, 30);
    EXPECT_EQ(c->exitDateTime, "05/06/2025 07:08:09");
    EXPECT_EQ(stopped, 1);
    // Absent keys: the lives are full and no time is stored.
    store.DeleteAll();
    // 6 in place of the shipped 5 shows that full lives follow the field's current value.
    c->maxLife = 6;
    engine.ApplicationPause(false);
    EXPECT_EQ(c->life, 6);
    EXPECT_FLOAT_EQ(c->timer, 0);
    EXPECT_EQ(c->exitDateTime, DateTimeText::MinValue());
    // The hook is static and holds a reference to the local counter, so it has to go before the
    // function returns.
    Configure::stopLifeCountdown = nullptr;
}

// Dates are month first and count seconds from MinValue, which is 0. Text in another form gives an
// empty result, not a guess.
TEST(DateTimeTextTest, RoundTripsAndRejectsOtherForms) {
    EXPECT_EQ(DateTimeText::ToSeconds(DateTimeText::MinValue()), 0);
    for (const char* t : {"02/29/2024 23:59:59", "12/31/1999 00:00:00", "01/01/0001 00:00:01"}) {
        auto s = DateTimeText::ToSeconds(t);
        ASSERT_TRUE(s) << t;
        EXPECT_EQ(DateTimeText::FromSeconds(*s), t);
    }
    // 2024 is a leap year: 29 February lies between the two dates, which makes two days.
    EXPECT_EQ(*DateTimeText::ToSeconds("03/01/2024 00:00:00") - *DateTimeText::ToSeconds("02/28/2024 00:00:00"), 2 * 86400);
    // Refused are empty text, year-first order, a day its month lacks, month 13 and a time without
    // seconds.
    for (const char* t : {"", "2024-02-29 10:00:00", "02/30/2024 10:00:00", "13/01/2024 10:00:00", "02/03/2024 10:00"})
        EXPECT_FALSE(DateTimeText::ToSeconds(t)) << t;
    EXPECT_TRUE(DateTimeText::ToSeconds(DateTimeText::Now()));
}
