#pragma once
#include <string_view>

namespace eng {
class Engine;
}
class Board;

// The popups that frame a level, as the board reaches them.
namespace LevelEndPopups {

// The popup templates the board's openers open; each instance is named after its
// template with "(Clone)" ("TargetPopup(Clone)", ...).
inline constexpr const char* kTarget = "Prefabs/PlayScene/TargetPopup";
inline constexpr const char* kCompleted = "Prefabs/PlayScene/CompletedPopup";
inline constexpr const char* kWin = "Prefabs/PlayScene/WinPopup";
inline constexpr const char* kLose = "Prefabs/PlayScene/LosePopup";
inline constexpr const char* kPlus5Moves = "Prefabs/PlayScene/Plus5MovesPopup";
inline constexpr const char* kAmazing = "Prefabs/PlayScene/AmazingPopup";
inline constexpr const char* kExcellent = "Prefabs/PlayScene/ExcellentPopup";
inline constexpr const char* kGreat = "Prefabs/PlayScene/GreatPopup";
inline constexpr const char* kNoMatches = "Prefabs/PlayScene/NoMatchesdPopup";  // spelled so

// Gives the board an opener for each of its popups, on objects under the board.
void AttachOpeners(Board& board);
// Closes the open popup of that instance name; false when there is none.
bool CloseNamed(eng::Engine& engine, std::string_view name);
// Asks for an interstitial advertisement after a win. Until the advertising layer
// exists only the requests are counted.
void RequestInterstitial();
int InterstitialRequests();

}  // namespace LevelEndPopups
