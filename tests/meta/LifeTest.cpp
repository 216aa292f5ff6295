// Lives: the countdown and its texts, the credit of time spent away (closed or in
// the background), and what is stored on pause and quit. The wall clock is set by
// the test; no test waits for real time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "core/Configure.h"
#include "core/DateTimeText.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/UIText.h"
#include "meta/lives/Life.h"
#include "tests/core/LogCapture.h"

namespace fs = std::filesystem;

namespace {
constexpr float kDt = 1.0f / 64;
constexpr int64_t kNoon = 63900000000;  // a day in 2025, as seconds from the minimum date-time

class LifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cookie-life-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine.SetDataDir(dir);
        config = engine.CreateObject("Configure")->AddComponent<Configure>();
        config->maxLife = 5;
        config->lifeRecoveryHour = 0;
        config->lifeRecoveryMinute = 30;
        config->lifeRecoverySecond = 0;
        config->life = 5;
        config->timer = 0;
        DateTimeText::SetClock([this] { return now; });
    }
    void TearDown() override {
        DateTimeText::SetClock(nullptr);
        fs::remove_all(dir);
    }
    // What the store held when the game was left `away` seconds ago.
    void Left(int life, float timer, int64_t away) {
        store().SetInt(Configure::stringLife, life);
        store().SetFloat(Configure::stringTimer, timer);
        store().SetString(Configure::exit_date_time, DateTimeText::FromSeconds(now - away));
    }
    // The map's lives widget, started and run for one frame.
    Life* Bar() {
        eng::GameObject* bar = engine.CreateObject("LifeBar");
        engine.CreateObject("LifeText", bar)->AddComponent<eng::UIText>();
        engine.CreateObject("TimerText", bar)->AddComponent<eng::UIText>();
        Life* life = bar->AddComponent<Life>();
        engine.Frame(kDt);
        return life;
    }
    std::string Shown(const char* name) { return engine.Find("LifeBar")->FindChild(name)->GetComponent<eng::UIText>()->text; }
    eng::SettingsStore& store() { return engine.settings(); }

    fs::path dir;
    eng::Engine engine;
    Configure* config = nullptr;
    int64_t now = kNoon;
};
}  // namespace

TEST_F(LifeTest, TimeAwayIsCreditedOnePeriodAtATimeAndNeverPastTheMaximum) {
    struct Case {
        const char* what;
        int life;
        float timer;
        int64_t away;
        int lifeAfter;
        float timerAfter;  // 0: full, no countdown
    } cases[] = {
        {"ten minutes of a running countdown", 3, 1200, 600, 3, 600},
        {"the countdown and five minutes more", 3, 1200, 1500, 4, 1500},
        {"just under one period", 4, 1800, 1799, 4, 1},
        {"exactly one period, the last life", 4, 1800, 1800, 5, 0},
        {"exactly one period", 2, 1800, 1800, 3, 1800},
        {"just over one period", 2, 1800, 1801, 3, 1799},
        {"several periods", 1, 600, 600 + 2 * 1800 + 100, 4, 1700},
        {"longer than all the missing lives take", 1, 600, 100000, 5, 0},
        {"an expired countdown (timer 0) and one second", 3, 0, 1, 4, 1799},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config->timer = 0;  // the values come from the store, as after a restart
        Left(c.life, c.timer, c.away);
        Life* bar = Bar();
        EXPECT_EQ(config->life, c.lifeAfter);
        EXPECT_NEAR(config->timer, c.timerAfter, 2 * kDt);
        EXPECT_EQ(bar->runTimer, c.timerAfter > 0);
        EXPECT_GE(config->timer, 0);
        engine.Destroy(bar->gameObject());
        engine.Frame(kDt);
    }
}

TEST_F(LifeTest, AClockSetBackOrAnUnreadableExitTimeCreditsNothingAndTheCountdownGoesOn) {
    for (const char* stored : {"", "not a date", "13/45/2025 99:00:00"}) {
        SCOPED_TRACE(stored);
        config->timer = 0;
        Left(3, 1200, 0);
        store().SetString(Configure::exit_date_time, stored);
        LogCapture log;
        Life* bar = Bar();
        EXPECT_EQ(config->life, 3);
        EXPECT_NEAR(config->timer, 1200, 2 * kDt);
        ASSERT_FALSE(log.errors.empty());
        EXPECT_NE(log.errors.front().find("string_exit_date_time"), std::string::npos) << log.errors.front();
        engine.Destroy(bar->gameObject());
        engine.Frame(kDt);
    }
    // Left "in the future": the device's clock went back an hour.
    config->timer = 0;
    Left(3, 1200, -3600);
    Life* bar = Bar();
    EXPECT_EQ(config->life, 3);
    EXPECT_NEAR(config->timer, 1200, 2 * kDt);
    for (int i = 0; i < 64 * 30 - 1; ++i) engine.Frame(kDt);  // 30 s on the virtual clock, all told
    EXPECT_NEAR(config->timer, 1170, 0.1);
    EXPECT_EQ(Shown("TimerText"), "19:30");
    EXPECT_TRUE(bar->runTimer);
}

TEST_F(LifeTest, StoredCountsOutOfRangeAreHeldToZeroAndTheMaximum) {
    for (auto [stored, shown] : {std::pair{99, 5}, {-4, 0}}) {
        config->timer = 0;
        Left(stored, 600, 0);
        Life* bar = Bar();
        EXPECT_EQ(config->life, shown);
        EXPECT_GE(config->timer, 0);
        bar->AddLife(10);
        EXPECT_EQ(config->life, 5);
        for (int i = 0; i < 7; ++i) bar->ReduceLife();
        EXPECT_EQ(config->life, 0) << "never below 0";
        engine.Destroy(bar->gameObject());
        engine.Frame(kDt);
    }
    // A timer beyond one period, or not a number, is held to the period.
    config->timer = 0;
    Left(2, 1e9f, 0);
    Bar();
    EXPECT_LE(config->timer, 1800);
}

TEST_F(LifeTest, TheFirstRunStoresFullLivesAndTheCountdownReadsInItsFormat) {
    ASSERT_FALSE(store().HasKey(Configure::stringLife));
    Life* bar = Bar();
    EXPECT_EQ(store().GetInt(Configure::stringLife, -1), 5);
    EXPECT_EQ(Shown("LifeText"), "5");
    EXPECT_EQ(Shown("TimerText"), "5/5");
    EXPECT_FALSE(bar->runTimer);

    bar->ReduceLife();
    EXPECT_EQ(config->life, 4);
    EXPECT_EQ(config->exitDateTime, DateTimeText::FromSeconds(now));
    engine.Frame(kDt);
    EXPECT_EQ(Shown("LifeText"), "4");
    EXPECT_EQ(Shown("TimerText"), "29:59");

    EXPECT_EQ(Life::CountdownText(1799.5f, 0), "29:59");
    EXPECT_EQ(Life::CountdownText(5399.9f, 1), "01:29:59");
    EXPECT_EQ(Life::CountdownText(59, 0), "00:59");
    EXPECT_EQ(Life::CountdownText(-3, 0), "00:00");
    EXPECT_EQ(Life::CountdownText(NAN, 1), "00:00:00");
}

TEST_F(LifeTest, PauseAndQuitStoreTheLivesAndResumeCreditsTheTimeAway) {
    Life* bar = Bar();
    bar->ReduceLife();
    bar->ReduceLife();
    engine.Frame(kDt);
    engine.ApplicationPause(true);
    EXPECT_EQ(store().GetInt(Configure::stringLife, -1), 3);
    EXPECT_NEAR(store().GetFloat(Configure::stringTimer, -1), 1800, 2 * kDt);
    EXPECT_EQ(store().GetString(Configure::exit_date_time), DateTimeText::FromSeconds(now));
    // Half an hour in the background: one life, the countdown where it was.
    now += 1800;
    engine.ApplicationPause(false);
    EXPECT_FALSE(bar->runTimer);
    engine.Frame(kDt);
    EXPECT_EQ(config->life, 4);
    EXPECT_EQ(Shown("TimerText"), "29:59");
    // Quitting stores the same three entries, and the file holds them.
    now += 60;
    engine.ApplicationQuit();
    EXPECT_EQ(store().GetInt(Configure::stringLife, -1), 4);
    EXPECT_EQ(store().GetString(Configure::exit_date_time), DateTimeText::FromSeconds(now));
    eng::SettingsStore reread(store().file());
    EXPECT_EQ(reread.GetInt(Configure::stringLife, -1), 4);
    EXPECT_EQ(reread.GetString(Configure::exit_date_time), DateTimeText::FromSeconds(now));
}
