#pragma once
#include <string_view>
#include <vector>

// One entry per reader of outside data: it takes any bytes, runs them through the
// reader as the game would, and checks the promises the reader makes. Each entry
// is a libFuzzer target of the same name (fuzz/CMakeLists.txt), and the test
// suite replays the seeds and the kept findings through the same entries.
namespace fuzz {

void LevelJson(std::string_view data);     // a level file in JSON
void LevelText(std::string_view data);     // a level as text: properties and board rows
void BoardText(std::string_view data);     // board text played on a real board, printed back
void SaveEnvelope(std::string_view data);  // the save file's bytes at start-up
void SaveJson(std::string_view data);      // the text inside the save file's envelope
void Settings(std::string_view data);      // the settings file at start-up
void Console(std::string_view data);       // a play console script

struct Entry {
    const char* name;  // the target and the folder of its seeds: fuzz/corpus/<name>
    void (*run)(std::string_view data);
};
const std::vector<Entry>& Entries();

}  // namespace fuzz
