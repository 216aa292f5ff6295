#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "board/boosters/Booster.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"
#include "meta/GameData.h"
#include "meta/SaveFile.h"
#include "meta/screens/AnimatedButton.h"
#include "tests/turn/TurnFixture.h"

// The play scene of TurnFixture with player data in a folder of its own, so the
// bar has stocks to show and spend and the save file can be read back.
class BoosterFixture : public TurnFixture {
protected:
    struct Kind {
        BOOSTER_TYPE type;
        const char* button;  // the bar's object name
        const char* key;     // entry of the save file
        void (GameData::*save)(int32_t);
        int32_t GameData::*stock;
    };
    static constexpr Kind kKinds[] = {
        {BOOSTER_TYPE::SINGLE_BREAKER, "SingleBooster", "single_breaker", &GameData::SaveSingleBreaker,
         &GameData::singleBreaker},
        {BOOSTER_TYPE::ROW_BREAKER, "RowBooster", "row_breaker", &GameData::SaveRowBreaker, &GameData::rowBreaker},
        {BOOSTER_TYPE::COLUMN_BREAKER, "ColumnBooster", "column_breaker", &GameData::SaveColumnBreaker,
         &GameData::columnBreaker},
        {BOOSTER_TYPE::RAINBOW_BREAKER, "RainbowBooster", "rainbow_breaker", &GameData::SaveRainbowBreaker,
         &GameData::rainbowBreaker},
        {BOOSTER_TYPE::OVEN_BREAKER, "OvenBooster", "oven_breaker", &GameData::SaveOvenBreaker,
         &GameData::ovenBreaker},
    };
    static const Kind& Of(BOOSTER_TYPE t) {
        for (const Kind& k : kKinds)
            if (k.type == t) return k;
        return kKinds[0];
    }

    void SetUp() override {
        TurnFixture::SetUp();
        std::string tmpl = (std::filesystem::temp_directory_path() / "cookie-boosters-XXXXXX").string();
        if (char* p = ::mkdtemp(tmpl.data())) dir_ = p;
        ASSERT_FALSE(dir_.empty());
        engine.SetDataDir(dir_);
        engine.CreateObject("GameData")->AddComponent<GameData>();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    GameData& data() { return *GameData::instance; }
    Booster& bar() { return *Booster::instance; }

    // Sets a stock (stored) and shows it on the bar when there is one.
    void GiveStock(BOOSTER_TYPE t, int n) {
        (data().*Of(t).save)(n);
        if (Booster* b = Booster::instance.get()) b->UpdateAmount(t);
    }
    int Stock(BOOSTER_TYPE t) { return data().*Of(t).stock; }
    // The entry as the save file on disk holds it now.
    std::optional<int> Stored(const std::string& key) {
        std::optional<int> out;
        SaveFile(data().SaveFilePath()).Load([&](const std::string& text, std::string&) {
            auto j = nlohmann::json::parse(text, nullptr, false);
            if (j.is_object() && j.contains(key) && j[key].is_number_integer()) out = j[key].get<int>();
            return true;
        });
        return out;
    }
    std::optional<int> Stored(BOOSTER_TYPE t) { return Stored(Of(t).key); }

    // Presses a button of the bar as a finger would; false when it cannot act.
    bool Click(BOOSTER_TYPE t) {
        std::string error;
        return console.Click(Of(t).button, error);
    }
    void Tap(int i, int j) {
        std::string error;
        ASSERT_TRUE(console.Tap(i, j, error)) << error;
    }
    AnimatedButton* ButtonOf(BOOSTER_TYPE t) {
        eng::GameObject* g = bar().Button(t);
        return g ? g->GetComponent<AnimatedButton>() : nullptr;
    }
    // Whether the piece has left (or is leaving) the board.
    static bool Gone(const eng::Handle<Item>& p) { return !p || p->destroying; }

    std::filesystem::path dir_;
};
