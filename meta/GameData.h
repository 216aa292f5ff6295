#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

// One level's best result: "level_number", "level_score", "level_star", all 32-bit
// integers. Entries keep the order they were read in, so a record goes back to the
// file as it came.
using LevelRecord = nlohmann::ordered_json;

// The player's progress and inventory, written to the save file after every change.
// One instance lives for the whole run; a second copy destroys itself.
class GameData : public eng::Behaviour {
public:
    static inline eng::Handle<GameData> instance;

    // Start values for a new player are set on the object before it wakes.
    int32_t playerCoin = 0;
    int32_t openedLevel = 0;
    int32_t singleBreaker = 0;
    int32_t rowBreaker = 0;
    int32_t columnBreaker = 0;
    int32_t rainbowBreaker = 0;
    int32_t ovenBreaker = 0;
    int32_t beginFiveMoves = 0;
    int32_t beginRainbow = 0;
    int32_t beginBombBreaker = 0;
    eng::Handle<eng::GameObject> rewIconFace;
    std::vector<LevelRecord> levelStatistics;

    // Start-up: become the instance, then load the save file or write a new player's.
    void Awake() override;

    // Save operations take the new total and rewrite the file.
    int32_t GetPlayerCoin() const { return playerCoin; }
    void SavePlayerCoin(int32_t v);
    int32_t GetOpendedLevel() const { return openedLevel; }
    void SaveOpendedLevel(int32_t v);
    int32_t GetSingleBreaker() const { return singleBreaker; }
    void SaveSingleBreaker(int32_t v);
    int32_t GetRowBreaker() const { return rowBreaker; }
    void SaveRowBreaker(int32_t v);
    int32_t GetColumnBreaker() const { return columnBreaker; }
    void SaveColumnBreaker(int32_t v);
    int32_t GetRainbowBreaker() const { return rainbowBreaker; }
    void SaveRainbowBreaker(int32_t v);
    int32_t GetOvenBreaker() const { return ovenBreaker; }
    void SaveOvenBreaker(int32_t v);
    int32_t GetBeginFiveMoves() const { return beginFiveMoves; }
    void SaveBeginFiveMoves(int32_t v);
    int32_t GetBeginRainbow() const { return beginRainbow; }
    void SaveBeginRainbow(int32_t v);
    int32_t GetBeginBombBreaker() const { return beginBombBreaker; }
    void SaveBeginBombBreaker(int32_t v);

    // Best score / stars of the first record of that level; 0 without one.
    int GetLevelScore(int level) const;
    int GetLevelStar(int level) const;
    // Keeps the better score and, independently, the better star count; writes the file.
    void SaveLevelStatistics(int level, int score, int star);
    static LevelRecord MakeLevelRecord(int level, int score, int star);

    // Reads the save file into the fields; the text read, or nothing without a file.
    std::optional<std::string> LoadGameData();
    // The compact JSON text of the fields (raises openedLevel 0 to 1).
    std::string PrepareGameData();
    // Writes the text in its envelope, replacing the save file.
    void SaveGameData(const std::string& jsonString);

    // Grants a coin reward (`coin` is the new balance) and arms the reward notice.
    void OpenRewardFace(int coin, const std::string& rewStr, bool isMore, bool isAddCoin);
    void SetRewFaceValue(bool isFromDaily);

    // dataDir/cookie.dat; empty when the engine has no data folder (nothing is stored).
    std::filesystem::path SaveFilePath() const;

    // Parses a save text into the fields; on failure leaves them as they were.
    bool ReadGameDataText(const std::string& text, std::string& error);

private:
    void SaveAll();
};

// The text -> 32-bit integer reading of a stored value: numbers and strings of
// digits alike; nothing for anything else or anything out of range.
std::optional<int32_t> StoredInt32(const nlohmann::ordered_json& value);

// Lets templates place a GameData with start values ("playerCoin": 100, ...).
void RegisterGameDataComponent();
