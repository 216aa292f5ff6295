/*
 * Feeds the top panel from two sides: Start copies the level's figures into the panel's fields,
 * and later calls turn scores and move changes into labels, bar fill and effects. Score and bar
 * changes run as routines that advance by the frame's delta time until duration has passed, so the
 * calls that start them return before the display has settled. FillFor picks the bar's target,
 * while the greeting flags decide whether a star's cake picture and gold mark are started.
 */
#include "board/targets/UITop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/ItemSprite.h"
#include "board/PooledEffects.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/UIImage.h"
#include "engine/UILayout.h"
#include "engine/UIText.h"

namespace {
// The share of a band from `from` to `to` that the score has covered, mapped onto
// the bar between the two marks. A band of no width (thresholds out of order in
// the level) counts as covered rather than dividing by zero.
float Band(int score, int from, int to, float fillFrom, float fillTo) {
    if (to <= from) return fillTo;
    // Both differences are cast before the division, since whole-number division would give 0
    // until the band was full.
    float share = std::clamp(float(score - from) / float(to - from), 0.0f, 1.0f);
    return fillFrom + share * (fillTo - fillFrom);
}
}  // namespace

void UITop::Start() {
    const LevelLoader* level = LevelLoader::instance.get();
    const Configure* config = Configure::instance.get();
    if (level) {
        moves = level->moves;
        if (config && config->beginFiveMoves) moves += config->plusMoves;
        star1 = level->score1Star;
        star2 = level->score2Star;
        star3 = level->score3Star;
        cakeNumber_ = level->cake;
    }
    if (eng::UIText* t = levelText.get()) t->text = "Level " + std::to_string(level ? level->level : 0);
    if (eng::UIText* t = scoreText.get()) t->text = std::to_string(0);  // not "0": GCC 12 misreports -Wrestrict
    if (eng::UIText* t = movesText.get()) t->text = std::to_string(moves);
    if (eng::UIImage* bar = progess.get()) bar->fillAmount = 0;
    // Comes after cakeNumber_ is set, because the picture name is built from it: cake 2 at stage 1
    // asks for "cake_2_1".
    ShowCake(1);
}

void UITop::ShowCake(int stage) {
    if (eng::UIImage* image = cake.get())
        image->sprite = Configure::Cake("cake_" + std::to_string(cakeNumber_) + "_" + std::to_string(stage));
}

void UITop::UpdateScoreAmount(int score) { StartCoroutine(StartUpdateScore(score)); }

// Counts linearly: from 100 to 160 the label reads 130 halfway. start changes after the loop
// because the interpolation reads it on every frame, and the last write puts the exact score on
// the label.
eng::Routine UITop::StartUpdateScore(int score) {
    float timer = 0;
    while (timer < duration) {
        if (eng::UIText* t = scoreText.get())
            t->text = std::to_string(int(float(start) + timer / duration * float(score - start)));
        co_await eng::NextFrame{};
        timer += gameObject()->engine().time().deltaTime;
    }
    start = score;
    if (eng::UIText* t = scoreText.get()) t->text = std::to_string(score);
}

// The tests go upwards, so each band may assume the mark before it has been passed. With marks at
// 1000, 2000 and 3000, a score of 1500 gives 0.33 + 0.5 * 0.33 = 0.495.
float UITop::FillFor(int score) const {
    if (score < star1) return Band(score, 0, star1, 0, progress1);
    if (score < star2) return Band(score, star1, star2, progress1, progress2);
    if (score < star3) return Band(score, star2, star3, progress2, progress3);
    return progress3;
}

void UITop::Greet(int stage, eng::UIImage* mark) {
    ShowCake(stage);
    if (eng::UIImage* image = cake.get())
        eng::Tween::PunchScale(image->gameObject(), {0.5f, 0.5f, 0}, {.time = 2});
    StartCoroutine(Star2Gold(eng::MakeHandle(mark)));
}

void UITop::UpdateProgressBar(int score) {
    progress = FillFor(score);
    if (score >= star1 && score < star2) {
        if (!greeting1) greeting1 = true, Greet(2, progressStar1.get());
    } else if (score >= star2 && score < star3) {
        if (!greeting2) greeting2 = true, Greet(3, progressStar2.get());
    } else if (score >= star3) {
        if (!greeting3) greeting3 = true, Greet(4, progressStar3.get());
    }
    StartCoroutine(StartUpdateProgress(progress));
}

// The starting fill is read once and kept, since each step overwrites fillAmount and would
// otherwise shift the base of the interpolation.
eng::Routine UITop::StartUpdateProgress(float target) {
    eng::UIImage* bar = progess.get();
    float from = bar ? bar->fillAmount : 0;
    float timer = 0;
    while (timer < duration) {
        if (eng::UIImage* b = progess.get()) b->fillAmount = from + timer / duration * (target - from);
        co_await eng::NextFrame{};
        timer += gameObject()->engine().time().deltaTime;
    }
}

// Takes a handle and resolves it after the wait, because the mark may be gone by then. An empty
// sprite name leaves the picture as it was.
eng::Routine UITop::Star2Gold(eng::Handle<eng::UIImage> image) {
    co_await eng::WaitForSeconds{duration};
    if (eng::UIImage* mark = image.get())
        if (std::string gold = SpriteOfTemplate(Configure::ProgressGoldStar()); !gold.empty()) mark->sprite = gold;
}

void UITop::RingMoves() {
    eng::UIText* label = movesText.get();
    eng::Camera* camera = eng::Camera::main();
    if (!label || !camera) return;
    if (auto screen = eng::UILayout::ScreenPoint(*label->gameObject())) {
        eng::Vec3 p = camera->ScreenToWorldPoint(*screen);
        ShowPooledEffect(Configure::RingExplosion(), {p.x, p.y, 0});
    }
}

// With no moves left the ring can still play, but the count and label stay at 0.
void UITop::DecreaseMoves(bool effect) {
    if (effect) RingMoves();
    if (moves - 1 >= 0) {
        moves -= 1;
        if (eng::UIText* t = movesText.get()) t->text = std::to_string(moves);
    }
}

// Replaces the count instead of adding to it: 3 moves left become 5, not 8.
void UITop::Set5Moves() {
    RingMoves();
    moves = 5;
    if (eng::UIText* t = movesText.get()) t->text = std::to_string(moves);
}
