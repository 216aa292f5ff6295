#pragma once
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace eng {
class UIImage;
class UIText;
}  // namespace eng
class Board;

// The win popup: the level, the stars earned shown one by one, the cake, the
// score, the coins won and the button back to the map.
class UIWinPopup : public eng::Behaviour {
public:
    eng::Handle<eng::UIText> levelText, scoreText, bonusText, buttonText;
    eng::Handle<eng::UIImage> cake, star1, star2, star3;
    eng::Handle<Board> board;

    // Finds its parts by name, fills them from the board and starts the star show;
    // the life spent on the level comes back.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The next level's popup opens by itself on the map.
    void MapAutoPopup();
    void ShareOnFacebook();
    void NextButtonClick();

    eng::Routine ShowStars();

private:
    void ShowStar(int n);
    void Hide(const eng::Handle<eng::UIImage>& image);
};
