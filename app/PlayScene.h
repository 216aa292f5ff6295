#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {
class Engine;
}

namespace app {

// The "Play" scene: the main camera framed on the board, the play background, the
// board of the level LevelLoader holds (the showcase level when none was chosen)
// and a top bar.
void RegisterPlayScene(eng::Engine& engine);
// Builds the play scene's objects into the current scene.
void BuildPlayScene(eng::Engine& engine);

// The camera's half height for a board of `rows` x `columns` cells on a screen of
// that aspect (width / height): the widest level (9 columns) and its frame fit
// across with a margin, and the rows fit between the top bar and the bottom edge.
float PlayCameraSize(int rows, int columns, float aspect);

// Puts the level the command line asks for in LevelLoader before the play scene
// starts: level `number`, or the level in `file` (a level file, or level text),
// played as `number` when given, else as the number its name holds, else 999.
// Neither given: nothing changes. False with `error` naming the level or file.
bool ChoosePlayLevel(std::optional<int> number, const std::filesystem::path& file, std::string& error);

}  // namespace app
