/*
 * Keeps the player's counters and level records in one object and mirrors them to the save file as
 * JSON. On Awake the object claims the single instance, then loads the file or writes one from its
 * current values. After that the counter setters and SaveLevelStatistics change memory first and
 * then save everything again through PrepareGameData and SaveGameData. The Counters table ties a
 * save-file key and a template key to a field, and reading, writing and template parsing all walk
 * it. ReadGameDataText checks a whole text before it changes the object.
 */
#include "meta/GameData.h"

#include <array>
#include <charconv>
#include <climits>

#include "core/Configure.h"
#include "engine/Engine.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SingleInstance.h"
#include "meta/GameDataHooks.h"
#include "meta/SaveFile.h"

namespace {

using ojson = nlohmann::ordered_json;

// The pointer to member lets one loop read or write any counter. key is a reference, so the string
// it is bound to must live as long as the table.
struct Counter {
    const std::string& key;  // entry of the save file
    int32_t GameData::*field;
    const char* fieldName;    // key in a template
};

// The counters in the order the save file lists them.
const std::array<Counter, 10>& Counters() {
    // ReadGameDataText fills an array of the same size, indexed in step with this table, so a new
    // counter means raising the 10 there as well as here.
    static const std::array<Counter, 10> counters{{
        {Configure::player_coin, &GameData::playerCoin, "playerCoin"},
        {Configure::opened_level, &GameData::openedLevel, "openedLevel"},
        {Configure::single_breaker, &GameData::singleBreaker, "singleBreaker"},
        {Configure::row_breaker, &GameData::rowBreaker, "rowBreaker"},
        {Configure::column_breaker, &GameData::columnBreaker, "columnBreaker"},
        {Configure::rainbow_breaker, &GameData::rainbowBreaker, "rainbowBreaker"},
        {Configure::oven_breaker, &GameData::ovenBreaker, "ovenBreaker"},
        {Configure::begin_five_moves, &GameData::beginFiveMoves, "beginFiveMoves"},
        {Configure::begin_rainbow, &GameData::beginRainbow, "beginRainbow"},
        {Configure::begin_bomb_breaker, &GameData::beginBombBreaker, "beginBombBreaker"},
    }};
    return counters;
}

std::string Shown(const ojson& v) {
    // Replacing bad bytes keeps dump() from throwing on text that is not UTF-8.
    return eng::Printable(v.dump(-1, ' ', false, ojson::error_handler_t::replace), 40);
}

// Takes a JSON integer or a string holding one, so 12 and " 12 " both give 12, while 3.0, true and
// null are refused. why may be null when the caller does not need the reason.
std::optional<int32_t> ParseInt32(const ojson& value, std::string* why) {
    auto fail = [&](const char* what) -> std::optional<int32_t> {
        if (why) *why = Shown(value) + " " + what;
        return std::nullopt;
    };
    // The unsigned case comes first because is_number_integer is true for unsigned values too.
    // Read as int64_t, 18446744073709551615 would turn into -1 and pass the range test.
    if (value.is_number_unsigned()) {
        auto u = value.get<uint64_t>();
        if (u > uint64_t(INT32_MAX)) return fail("does not fit a 32-bit integer");
        return int32_t(u);
    }
    if (value.is_number_integer()) {
        auto i = value.get<int64_t>();
        if (i < INT32_MIN || i > INT32_MAX) return fail("does not fit a 32-bit integer");
        return int32_t(i);
    }
    if (!value.is_string()) return fail("is not an integer");
    // Text of digits with an optional sign, blanks around it allowed.
    const std::string& s = value.get_ref<const std::string&>();
    size_t b = s.find_first_not_of(" \t\r\n");
    size_t e = s.find_last_not_of(" \t\r\n");
    // Empty or all-blank text stops here, before b and e are used as offsets.
    if (b == std::string::npos) return fail("is not an integer");
    const char* first = s.data() + b;
    const char* last = s.data() + e + 1;
    // from_chars takes a minus sign but no plus, so a plus is stepped over. "+5" gives 5, while
    // "+-5" keeps its plus and is refused, as is a lone "+".
    if (*first == '+' && last - first > 1 && first[1] != '-') ++first;
    int32_t out = 0;
    auto [ptr, ec] = std::from_chars(first, last, out);
    if (ec == std::errc::result_out_of_range) return fail("does not fit a 32-bit integer");
    // Stopping short of last means something follows the digits, as in "12a".
    if (ec != std::errc() || ptr != last) return fail("is not an integer");
    return out;
}

// A record that is no object, a missing key and an unreadable value all give nullopt, which
// compares unequal to any level number, so the searches below pass over such records.
std::optional<int32_t> Entry(const LevelRecord& record, const std::string& key) {
    if (!record.is_object()) return std::nullopt;
    auto it = record.find(key);
    return it == record.end() ? std::nullopt : ParseInt32(*it, nullptr);
}

}  // namespace

std::optional<int32_t> StoredInt32(const nlohmann::ordered_json& value) { return ParseInt32(value, nullptr); }

// --- start-up

void GameData::Awake() {
    auto& engine = gameObject()->engine();
    // An object that fails to claim the instance leaves here, before it has loaded or written
    // anything.
    if (!eng::ClaimSingleInstance(instance, this)) return;
    engine.DontDestroyOnLoad(gameObject());
    if (LoadGameData()) return;
    SaveGameData(PrepareGameData());  // a new player's file exists from the first run on
}

std::filesystem::path GameData::SaveFilePath() const {
    const auto& dir = (gameObject() ? gameObject()->engine() : eng::Engine::current()).dataDir();
    // With no data folder the path stays empty; joining would give a bare file name, relative to
    // the working directory.
    return dir.empty() ? std::filesystem::path() : dir / Configure::game_data;
}

// --- counters

void GameData::SaveAll() { SaveGameData(PrepareGameData()); }

// As in the other setters here, v is the new total, not a change, and is stored without a range
// check. With 50 coins held, passing 70 leaves 70.
void GameData::SavePlayerCoin(int32_t v) {
    playerCoin = v;
    SaveAll();
}

void GameData::SaveOpendedLevel(int32_t v) {
    openedLevel = v;
    SaveAll();
}

void GameData::SaveSingleBreaker(int32_t v) {
    singleBreaker = v;
    SaveAll();
}

void GameData::SaveRowBreaker(int32_t v) {
    rowBreaker = v;
    SaveAll();
}

void GameData::SaveColumnBreaker(int32_t v) {
    columnBreaker = v;
    SaveAll();
}

void GameData::SaveRainbowBreaker(int32_t v) {
    rainbowBreaker = v;
    SaveAll();
}

void GameData::SaveOvenBreaker(int32_t v) {
    ovenBreaker = v;
    SaveAll();
}

void GameData::SaveBeginFiveMoves(int32_t v) {
    beginFiveMoves = v;
    SaveAll();
}

void GameData::SaveBeginRainbow(int32_t v) {
    beginRainbow = v;
    SaveAll();
}

void GameData::SaveBeginBombBreaker(int32_t v) {
    beginBombBreaker = v;
    SaveAll();
}

// --- level records

LevelRecord GameData::MakeLevelRecord(int level, int score, int star) {
    LevelRecord r = LevelRecord::object();
    r[Configure::level_number] = level;
    r[Configure::level_score] = score;
    r[Configure::level_star] = star;
    return r;
}

int GameData::GetLevelScore(int level) const {
    // The first record with this level number decides. Without one, or when its score cannot be
    // read, the answer is 0.
    for (const auto& r : levelStatistics)
        if (Entry(r, Configure::level_number) == level) return Entry(r, Configure::level_score).value_or(0);
    return 0;
}

int GameData::GetLevelStar(int level) const {
    for (const auto& r : levelStatistics)
        if (Entry(r, Configure::level_number) == level) return Entry(r, Configure::level_star).value_or(0);
    return 0;
}

void GameData::SaveLevelStatistics(int level, int score, int star) {
    for (auto& r : levelStatistics) {
        // Updates the same first match that GetLevelScore and GetLevelStar read; later duplicates
        // stay untouched.
        if (Entry(r, Configure::level_number) != level) continue;
        // Best score and best stars may come from different plays.
        if (auto s = Entry(r, Configure::level_score); !s || *s < score) r[Configure::level_score] = score;
        // With 500 points and 3 stars stored, a play of 800 points and 1 star leaves 800 and 3. An
        // unreadable old value is replaced.
        if (auto s = Entry(r, Configure::level_star); !s || *s < star) r[Configure::level_star] = star;
        SaveAll();
        return;
    }
    levelStatistics.push_back(MakeLevelRecord(level, score, star));
    SaveAll();
}

// --- the save file

bool GameData::ReadGameDataText(const std::string& text, std::string& error) {
    std::string why;
    auto parsed = eng::ParseJsonText<ojson>(text, why);
    // The comma operator sets error first and then makes false the result; the refusals below use
    // the same form.
    if (!parsed) return error = "not valid JSON: " + why, false;
    ojson j = std::move(*parsed);
    if (!j.is_object()) return error = "the stored text is not a JSON object", false;

    // Values and records are collected in locals and assigned only after the last check, so a
    // refused text leaves the object as it was.
    std::array<int32_t, 10> values{};
    for (size_t i = 0; i < Counters().size(); ++i) {
        const auto& key = Counters()[i].key;
        auto it = j.find(key);
        if (it == j.end()) return error = "missing \"" + key + "\"", false;
        std::string why;
        auto v = ParseInt32(*it, &why);
        if (!v) return error = "\"" + key + "\": " + why, false;
        values[i] = *v;
    }
    auto list = j.find(Configure::level_statistics);
    if (list == j.end()) return error = "missing \"" + Configure::level_statistics + "\"", false;
    if (!list->is_array()) return error = "\"" + Configure::level_statistics + "\" is not a list", false;
    std::vector<LevelRecord> records;
    records.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& r = (*list)[i];
        std::string where = "\"" + Configure::level_statistics + "\"[" + std::to_string(i) + "]";
        if (!r.is_object()) return error = where + " is not an object", false;
        for (const auto* key : {&Configure::level_number, &Configure::level_score, &Configure::level_star})
            if (!r.contains(*key)) return error = where + ": missing \"" + *key + "\"", false;
        // Entries beyond the three required ones must be integers too. The record is then kept as
        // read, so extra entries and numbers stored as strings go back into the next save
        // unchanged.
        for (const auto& [k, v] : r.items()) {
            std::string why;
            if (!ParseInt32(v, &why)) return error = where + ": \"" + eng::Printable(k, 40) + "\": " + why, false;
        }
        records.push_back(r);
    }

    for (size_t i = 0; i < Counters().size(); ++i) this->*Counters()[i].field = values[i];
    // A stored 0 or -3 is accepted and becomes 1 rather than making the whole text fail.
    if (openedLevel < 1) openedLevel = 1;
    levelStatistics = std::move(records);
    return true;
}

std::optional<std::string> GameData::LoadGameData() {
    SaveFile file(SaveFilePath());
    // The parser goes in as a callback, so a text it accepts has already filled this object's
    // fields by the time it returns true.
    return file.Load([this](const std::string& text, std::string& error) { return ReadGameDataText(text, error); });
}

std::string GameData::PrepareGameData() {
    // Changes the object as well as the text, which is why this method cannot be const. Only 0 is
    // raised here, while reading raises negative values too.
    if (openedLevel == 0) openedLevel = 1;
    // Built afresh from the fields, so a top-level entry that is neither a counter nor the level
    // list is not carried over from a file that was read. The ordered type keeps the order of
    // insertion.
    ojson j = ojson::object();
    for (const auto& c : Counters()) j[c.key] = this->*c.field;
    ojson list = ojson::array();
    for (const auto& r : levelStatistics) list.push_back(r);
    j[Configure::level_statistics] = std::move(list);
    return j.dump();
}

void GameData::SaveGameData(const std::string& jsonString) { SaveFile(SaveFilePath()).Save(jsonString); }

// --- rewards

void GameData::OpenRewardFace(int coin, const std::string& rewStr, bool isMore, bool isAddCoin) {
    // coin replaces the balance and is not added to it: with 100 held, passing 150 leaves 150.
    // When isAddCoin is false, coin goes unused and nothing is saved.
    if (isAddCoin) {
        playerCoin = coin;
        SaveAll();
        if (auto* map = gameObject()->engine().Find("MapScene"); map && GameDataHooks::refreshCoinLabel)
            GameDataHooks::refreshCoinLabel(*map);
    }
    // The icon is set before the face is asked to open. Without a face both hooks are skipped,
    // though the coins above are already saved.
    if (auto* face = rewIconFace.get()) {
        if (GameDataHooks::setIconSprite) GameDataHooks::setIconSprite(*face, rewStr, isMore);
        if (GameDataHooks::needOpenRewIconFace) GameDataHooks::needOpenRewIconFace();
    }
}

void GameData::SetRewFaceValue(bool isFromDaily) {
    if (auto* face = rewIconFace.get(); face && GameDataHooks::setFromDailyRewFace)
        GameDataHooks::setFromDailyRewFace(*face, isFromDaily);
}

// --- template component

void RegisterGameDataComponent() {
    eng::ComponentFactory::Register("GameData", [](eng::GameObject& obj, const nlohmann::json& desc, std::string& error) {
        // Values wait here until the whole description has passed, so an unknown key or a bad
        // number returns before the component is added to obj.
        std::vector<std::pair<int32_t GameData::*, int32_t>> starts;
        for (const auto& [k, v] : desc.items()) {
            if (k == "type") continue;
            const Counter* c = nullptr;
            for (const auto& x : Counters())
                if (k == x.fieldName) c = &x;
            if (!c) return error = "GameData: unknown key \"" + k + "\"", false;
            // Stricter than the save file: a number written as a string is refused here. Unsigned
            // values are tested first, for the same reason as in ParseInt32.
            bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(INT32_MAX)
                        : v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
            if (!fits) return error = "GameData: \"" + k + "\" is not a 32-bit integer", false;
            starts.emplace_back(c->field, int32_t(v.get<int64_t>()));
        }
        auto* d = obj.AddComponent<GameData>();
        for (auto [field, value] : starts) d->*field = value;
        return true;
    });
}
