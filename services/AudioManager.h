/*
 * Maps game events to sounds, with one small method per event. Methods in the first group hand
 * their clip straight to PlaySingleSound and sound on each call; those in the second go through
 * Throttled, which pairs the clip with its own flag and drops calls while that flag is set. The
 * clips and the source are filled in Awake, so a call made before it finds no source unless one
 * was set by hand.
 */
#pragma once
#include <memory>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"

// Every sound effect of the game goes through here: one effects source and one
// clip per game event. Busy effects are throttled so a cascade does not stack
// dozens of copies of one sound. One instance lives for the whole run.
class AudioManager : public eng::Behaviour {
public:
    using Clip = std::shared_ptr<eng::AudioClip>;

    // Claimed in Awake. Test get() for null before each use, as the settings screen does, because
    // a scene may run without a manager.
    static inline eng::Handle<AudioManager> instance;

    // Set in Awake to the source on the same object, which is added if absent. While the handle is
    // empty, playing does nothing.
    eng::Handle<eng::AudioSource> efxSource;
    // Clips left empty are loaded from "Sounds/<field name>" when the object wakes.
    Clip swap, swapBack, cookieCrush, bomb, bombExplode, colRowBreaker, colRowBreakerExplode, rainbow,
        rainbowExplode, drop, coinPay, coinAdd, UIPopupLevelSkipped, waffleExplode, collectTarget, cageExplode,
        gingerbreadExplode, gingerbread, marshmallowExplode, collectibleExplode, chocolateExplode, rockCandyExplode,
        amazing, exellent, great, star1, star2, star3, buttonClick, UIPopupTarget, UIPopupCompleted, UIPopupWin,
        UIPopupLose, UIPopupNoMatches, singleBooster, rowBooster, columnBooster, rainbowBooster, ovenBooster;

    // One flag for each throttled sound, true from the moment it starts until the delay has
    // passed. A new one also belongs in ClearThrottles.
    bool playingCookieCrush = false, playingBomb = false, playingBombExplode = false, playingColRowBreaker = false,
         playingColRowBreakerExplode = false, playingRainbow = false, playingRainbowExplode = false,
         playingDrop = false, playingWaffleExplode = false, playingCageExplode = false,
         playingMarshmallowExplode = false, playingChocolateExplode = false, playingRockCandyExplode = false;
    // Seconds a throttled sound stays blocked after it started.
    float delay = 0.3f;

    // Keeps the object across scene loads, so clips are not loaded again for each scene.
    void Awake() override;
    void OnEnable() override;

    // Plays a clip once over whatever plays, when sound is switched on ("sound_on" = 1).
    void PlaySingleSound(const Clip& clip);

    // From here to Star3Audio nothing limits repeats: two calls in quick succession give two
    // overlapping copies.
    void SwapAudio() { PlaySingleSound(swap); }
    void SwapBackAudio() { PlaySingleSound(swapBack); }
    void CollectTargetAudio() { PlaySingleSound(collectTarget); }
    void GingerbreadExplodeAudio() { PlaySingleSound(gingerbreadExplode); }
    void GingerbreadAudio() { PlaySingleSound(gingerbread); }
    void CollectibleExplodeAudio() { PlaySingleSound(collectibleExplode); }
    // Shared by the buttons of the settings screens, which call it before they act.
    void ButtonClickAudio() { PlaySingleSound(buttonClick); }
    void PopupTargetAudio() { PlaySingleSound(UIPopupTarget); }
    void PopupCompletedAudio() { PlaySingleSound(UIPopupCompleted); }
    void PopupWinAudio() { PlaySingleSound(UIPopupWin); }
    void PopupLoseAudio() { PlaySingleSound(UIPopupLose); }
    void CoinPayAudio() { PlaySingleSound(coinPay); }
    void CoinAddAudio() { PlaySingleSound(coinAdd); }
    void PopupLevelSkippedAudio() { PlaySingleSound(UIPopupLevelSkipped); }
    void PopupNoMatchesAudio() { PlaySingleSound(UIPopupNoMatches); }
    void SingleBoosterAudio() { PlaySingleSound(singleBooster); }
    void RowBoosterAudio() { PlaySingleSound(rowBooster); }
    void ColumnBoosterAudio() { PlaySingleSound(columnBooster); }
    void RainbowBoosterAudio() { PlaySingleSound(rainbowBooster); }
    void OvenBoosterAudio() { PlaySingleSound(ovenBooster); }
    void amazingAudio() { PlaySingleSound(amazing); }
    void exellentAudio() { PlaySingleSound(exellent); }
    void greatAudio() { PlaySingleSound(great); }
    void Star1Audio() { PlaySingleSound(star1); }
    void Star2Audio() { PlaySingleSound(star2); }
    void Star3Audio() { PlaySingleSound(star3); }

    // From here on calls are throttled: ten cookies crushed within the delay are heard as one.
    // Each method must pass the flag that belongs to its clip, since two sounds on one flag would
    // silence each other.
    void CookieCrushAudio() { Throttled(playingCookieCrush, cookieCrush); }
    void BombBreakerAudio() { Throttled(playingBomb, bomb); }
    void BombExplodeAudio() { Throttled(playingBombExplode, bombExplode); }
    void ColRowBreakerAudio() { Throttled(playingColRowBreaker, colRowBreaker); }
    // Has its own flag, so the sound of the breaker itself does not block its explosion.
    void ColRowBreakerExplodeAudio() { Throttled(playingColRowBreakerExplode, colRowBreakerExplode); }
    void RainbowAudio() { Throttled(playingRainbow, rainbow); }
    void RainbowExplodeAudio() { Throttled(playingRainbowExplode, rainbowExplode); }
    void DropAudio() { Throttled(playingDrop, drop); }
    void WaffleExplodeAudio() { Throttled(playingWaffleExplode, waffleExplode); }
    void CageExplodeAudio() { Throttled(playingCageExplode, cageExplode); }
    void MarshmallowExplodeAudio() { Throttled(playingMarshmallowExplode, marshmallowExplode); }
    void ChocolateExplodeAudio() { Throttled(playingChocolateExplode, chocolateExplode); }
    void RockCandyExplodeAudio() { Throttled(playingRockCandyExplode, rockCandyExplode); }

private:
    // Keeps a reference to flag beyond the call, through the routine it starts, so only fields of
    // this object may be passed.
    void Throttled(bool& flag, const Clip& clip);
    // Waits for the delay as it stands when the wait begins; a later change affects only later
    // sounds.
    eng::Routine ClearAfterDelay(bool& flag);
    void ClearThrottles();
};
