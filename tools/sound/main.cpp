// Writes every sound of the game as a WAV file into one folder:
//   cookie_sound_synth OUT_DIR
// then OUT_DIR/.stamp, so the build knows the set is complete.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Synth.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    std::string err;
    for (auto& clip : synth::EffectClips()) {
        if (!synth::WriteWav(dir / (clip.name + ".wav"), clip.make(), err)) {
            std::fprintf(stderr, "%s\n", err.c_str());
            return 1;
        }
    }
    if (!synth::WriteWav(dir / "background.wav", synth::BackgroundTune(), err)) {
        std::fprintf(stderr, "%s\n", err.c_str());
        return 1;
    }
    std::ofstream(dir / ".stamp") << "ok\n";
    return 0;
}
