/*
 * Turns the files on disk into one parameterised test each: Cases() lists them per fuzz entry, and
 * the test body feeds a file's raw bytes to that entry's run function.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "fuzz/FuzzEntries.h"

namespace fs = std::filesystem;

namespace {

// Every seed (fuzz/corpus/<target>) and every kept finding (tests/fixtures/fuzz/<target>)
// goes through its fuzz entry here, so a fault found once stays fixed in every build.
struct Case {
    const fuzz::Entry* entry;
    fs::path file;
    std::string name;
};

std::vector<Case> Cases() {
    std::vector<Case> out;
    const fs::path root = COOKIE_SOURCE_DIR;
    for (const auto& entry : fuzz::Entries())
        for (const char* kind : {"fuzz/corpus", "tests/fixtures/fuzz"}) {
            fs::path dir = root / kind / entry.name;
            // An entry without a directory of this kind simply adds no cases.
            if (!fs::is_directory(dir)) continue;
            std::vector<fs::path> files;
            for (auto& f : fs::directory_iterator(dir))
                if (f.is_regular_file()) files.push_back(f.path());
            // Directory iteration has no fixed order; sorting keeps the test order stable.
            std::sort(files.begin(), files.end());
            for (auto& f : files) {
                std::string name = std::string(entry.name) + (kind[0] == 'f' ? "_seed_" : "_kept_") + f.filename().string();
                // GoogleTest allows only letters, digits and underscores here, so seed "a-1.txt"
                // of entry "level" becomes "level_seed_a_1_txt". Names must stay unique after
                // this.
                for (char& c : name)
                    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                out.push_back({&entry, f, name});
            }
        }
    return out;
}

class FuzzEntriesTest : public ::testing::TestWithParam<Case> {};

TEST_P(FuzzEntriesTest, InputKeepsEveryPromise) {
    std::ifstream in(GetParam().file, std::ios::binary);
    std::ostringstream bytes;
    // An empty file sets failbit on `bytes`, but str() still gives an empty string, so empty input
    // is tested too.
    bytes << in.rdbuf();
    eng::Log::SetQuiet(true);
    GetParam().entry->run(bytes.str());  // a broken promise aborts with its message
    eng::Log::SetQuiet(false);
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzEntriesTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
