/*
 * Prepares and plays the game's sound effects. Awake claims the single instance, finds or adds a
 * source and fills the clips. Every sound then passes through PlaySingleSound, which checks the
 * player's setting; the busy ones go through Throttled first, which blocks repeats with a flag
 * that a coroutine clears later.
 */
#include "services/AudioManager.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/SingleInstance.h"

void AudioManager::Awake() {
    auto& engine = gameObject()->engine();
    engine.DontDestroyOnLoad(gameObject());
    // An object that fails the claim stops here, with no source set and no clips loaded by this
    // method.
    if (!eng::ClaimSingleInstance(instance, this)) return;

    auto* src = gameObject()->GetComponent<eng::AudioSource>();
    if (!src) src = gameObject()->AddComponent<eng::AudioSource>();
    efxSource = eng::MakeHandle(src);

    // Pairs the address of each field with its file name, so the loop below can fill the fields in
    // place. A new clip needs a row here, and the name must match the file exactly, as with
    // "exellent".
    const std::pair<Clip*, const char*> clips[] = {
        {&swap, "swap"},
        {&swapBack, "swapBack"},
        {&cookieCrush, "cookieCrush"},
        {&bomb, "bomb"},
        {&bombExplode, "bombExplode"},
        {&colRowBreaker, "colRowBreaker"},
        {&colRowBreakerExplode, "colRowBreakerExplode"},
        {&rainbow, "rainbow"},
        {&rainbowExplode, "rainbowExplode"},
        {&drop, "drop"},
        {&coinPay, "coinPay"},
        {&coinAdd, "coinAdd"},
        {&UIPopupLevelSkipped, "UIPopupLevelSkipped"},
        {&waffleExplode, "waffleExplode"},
        {&collectTarget, "collectTarget"},
        {&cageExplode, "cageExplode"},
        {&gingerbreadExplode, "gingerbreadExplode"},
        {&gingerbread, "gingerbread"},
        {&marshmallowExplode, "marshmallowExplode"},
        {&collectibleExplode, "collectibleExplode"},
        {&chocolateExplode, "chocolateExplode"},
        {&rockCandyExplode, "rockCandyExplode"},
        {&amazing, "amazing"},
        {&exellent, "exellent"},
        {&great, "great"},
        {&star1, "star1"},
        {&star2, "star2"},
        {&star3, "star3"},
        {&buttonClick, "buttonClick"},
        {&UIPopupTarget, "UIPopupTarget"},
        {&UIPopupCompleted, "UIPopupCompleted"},
        {&UIPopupWin, "UIPopupWin"},
        {&UIPopupLose, "UIPopupLose"},
        {&UIPopupNoMatches, "UIPopupNoMatches"},
        {&singleBooster, "singleBooster"},
        {&rowBooster, "rowBooster"},
        {&columnBooster, "columnBooster"},
        {&rainbowBooster, "rainbowBooster"},
        {&ovenBooster, "ovenBooster"},
    };
    for (auto& [clip, name] : clips)
        if (!*clip) *clip = eng::AudioClip::Load(std::string("Sounds/") + name);
}

// A throttle routine stops with its object, which would leave its flag set for
// good; a fresh start clears them.
void AudioManager::OnEnable() { ClearThrottles(); }

// Must list every flag handed to Throttled; one left out could stay set and mute its sound.
void AudioManager::ClearThrottles() {
    for (bool* f : {&playingCookieCrush, &playingBomb, &playingBombExplode, &playingColRowBreaker,
                    &playingColRowBreakerExplode, &playingRainbow, &playingRainbowExplode, &playingDrop,
                    &playingWaffleExplode, &playingCageExplode, &playingMarshmallowExplode, &playingChocolateExplode,
                    &playingRockCandyExplode})
        *f = false;
}

void AudioManager::PlaySingleSound(const Clip& clip) {
    // A setting that was never stored reads as 0, so sound is off until something writes 1.
    if (!gameObject() || gameObject()->engine().settings().GetInt("sound_on", 0) != 1) return;
    if (auto* src = efxSource.get()) src->PlayOneShot(clip);
}

void AudioManager::Throttled(bool& flag, const Clip& clip) {
    if (flag) return;
    // Set even when sound is off. With a delay of 0.3, calls at 0, 0.1 and 0.2 seconds give one
    // sound, and a call at 0.4 plays again.
    flag = true;
    PlaySingleSound(clip);
    // An inactive manager cannot run the routine; it clears its flags when enabled.
    if (isActiveAndEnabled()) StartCoroutine(ClearAfterDelay(flag));
}

// The reference is used after the wait, so flag must be a field of this object and not a local.
eng::Routine AudioManager::ClearAfterDelay(bool& flag) {
    co_await eng::WaitForSeconds{delay};
    flag = false;
}
