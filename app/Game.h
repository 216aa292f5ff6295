#pragma once
#include "app/CommandLine.h"

namespace app {

// Runs the game in the mode the options ask for; returns the process exit code.
int RunGame(const Options& options);

}  // namespace app
