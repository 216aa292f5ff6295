/*
 * Builds the table of names and functions on the first call and returns the same vector by
 * reference afterwards.
 */
#include "fuzz/FuzzEntries.h"

namespace fuzz {

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"level_json", LevelJson},       {"level_text", LevelText}, {"board_text", BoardText},
        {"save_envelope", SaveEnvelope}, {"save_json", SaveJson},   {"settings", Settings},
        {"console", Console},
    };
    return entries;
}

}  // namespace fuzz
