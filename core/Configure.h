#pragma once
#include <string>

#include "engine/Behaviour.h"

// The one settings object: tuning values, storage keys and the resource catalogue.
class Configure : public eng::Behaviour {
public:
    // --- storage keys (class-wide constants)
    static constexpr int maxCookies = 6;
    static inline const std::string game_data = "cookie.dat";
    static inline const std::string opened_level = "opened_level";
    static inline const std::string level_statistics = "level_statistics";
    static inline const std::string level_star = "level_star";
    static inline const std::string level_score = "level_score";
    static inline const std::string level_number = "level_number";
    static inline const std::string player_coin = "player_coin";
    static inline const std::string single_breaker = "single_breaker";
    static inline const std::string row_breaker = "row_breaker";
    static inline const std::string column_breaker = "column_breaker";
    static inline const std::string rainbow_breaker = "rainbow_breaker";
    static inline const std::string oven_breaker = "oven_breaker";
    static inline const std::string begin_five_moves = "begin_five_moves";
    static inline const std::string begin_rainbow = "begin_rainbow";
    static inline const std::string begin_bomb_breaker = "begin_bomb_breaker";
    static inline const std::string exit_date_time = "string_exit_date_time";
    static inline const std::string stringLife = "string_life";
    static inline const std::string stringTimer = "string_timer";
};
