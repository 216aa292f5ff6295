#pragma once
#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace eng {
class UIImage;
class UIText;
}  // namespace eng

// The top panel of the level display: the level, the score label that counts up
// to the score, the moves left, and the progress bar towards the level's three
// star scores with its star marks and the cake picture that grows with the stars.
class UITop : public eng::Behaviour {
public:
    eng::Handle<eng::UIText> levelText, scoreText, movesText;
    eng::Handle<eng::UIImage> progess;  // the bar, filled 0 to 1
    eng::Handle<eng::UIImage> cake;
    eng::Handle<eng::UIImage> progressStar1, progressStar2, progressStar3;
    float progress = 0;                                // the bar's last target fill
    float progress1 = 0.33f, progress2 = 0.66f, progress3 = 1.0f;  // the fill at each star mark
    int star1 = 0, star2 = 0, star3 = 0;
    bool greeting1 = false, greeting2 = false, greeting3 = false;
    float duration = 0.5f;  // of the score and bar animations, and the star's delay
    int start = 0;          // the score shown when the last score animation ended
    int moves = 0;

    // The level's number, moves, thresholds and first cake picture.
    void Start() override;

    void UpdateScoreAmount(int score);
    // Moves the bar towards the score's place and greets the star band it lands in, once.
    void UpdateProgressBar(int score);
    // Lowers the shown moves by one, never below 0; `effect` rings the label.
    void DecreaseMoves(bool effect);
    void Set5Moves();

    // The bar's fill for a score (what UpdateProgressBar aims at).
    float FillFor(int score) const;

private:
    eng::Routine StartUpdateScore(int score);
    eng::Routine StartUpdateProgress(float target);
    eng::Routine Star2Gold(eng::Handle<eng::UIImage> image);
    void Greet(int stage, eng::UIImage* mark);
    void ShowCake(int stage);
    void RingMoves();
    int cakeNumber_ = 1;
};
