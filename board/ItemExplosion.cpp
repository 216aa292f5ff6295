// What a piece does when its destruction starts: a sound, the cells its kind of
// explosion destroys, and the effects that show it. Pieces are destroyed before
// the effects are placed; a type without a picture of its own skips the picture.
#include "board/Board.h"
#include "board/EffectTemplates.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/PooledEffects.h"
#include "core/Configure.h"
#include "core/ItemTypeRules.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "services/AudioManager.h"

namespace R = ItemTypeRules;

namespace {
// Breaker effects are drawn in front of the board.
constexpr float kEffectDepth = -12;
// A stripe animation lives this long.
constexpr float kStripeSeconds = 1;

AudioManager* Audio() { return AudioManager::instance.get(); }

eng::Vec3 AtEffectDepth(eng::Vec3 p) { return {p.x, p.y, kEffectDepth}; }

// A stripe animation is a new object, not a pooled one; it removes itself after a second.
void ShowStripe(const std::string& path, eng::Vec3 position, float rotation) {
    if (path.empty() || !eng::Engine::hasCurrent()) return;
    eng::GameObject* stripe = eng::Engine::current().Instantiate(path);
    if (!stripe) return;
    stripe->SetPosition(AtEffectDepth(position));
    stripe->SetLocalRotation(rotation);
    eng::Handle<eng::GameObject> h = stripe->handle();
    eng::Tween::ValueTo(stripe, 0, 1, {},
                        {.time = kStripeSeconds, .easetype = eng::EaseType::linear, .oncomplete = [h] {
                             if (eng::GameObject* g = h.get()) eng::Destroy(g);
                         }});
}

// The colour whose pictures a piece of `type` shows when `kind` says it is one of
// its own kind; 0 (no pictures) otherwise.
int ColourIf(bool kind, ITEM_TYPE type) { return kind ? R::FamilyColor(type) : 0; }
}  // namespace

void Item::CookieExplosion() {
    if (AudioManager* a = Audio()) a->CookieCrushAudio();
    ShowPooledEffect(CookieExplosionEffect(color), gameObject()->position());
}

void Item::GingerbreadExplosion() {
    if (AudioManager* a = Audio()) a->GingerbreadExplodeAudio();
    ShowPooledEffect(CookieExplosionEffect(color), gameObject()->position());
}

void Item::RockCandyExplosion() {
    if (AudioManager* a = Audio()) a->RockCandyExplodeAudio();
    ShowPooledEffect(CookieExplosionEffect(color), gameObject()->position());
}

void Item::MarshmallowExplosion() {
    if (AudioManager* a = Audio()) a->MarshmallowExplodeAudio();
    ShowPooledEffect(Configure::MarshmallowExplosion(), gameObject()->position());
}

void Item::ChocolateExplosion() {
    if (AudioManager* a = Audio()) a->ChocolateExplodeAudio();
    ShowPooledEffect(Configure::ChocolateExplosion(), gameObject()->position());
}

void Item::CollectibleExplosion() {
    if (AudioManager* a = Audio()) a->CollectibleExplodeAudio();
}

void Item::RainbowExplosion() {
    if (AudioManager* a = Audio()) a->RainbowExplodeAudio();
    ShowPooledEffect(Configure::RainbowExplosion(), gameObject()->position());
}

void Item::BombBreakerExplosion() {
    if (AudioManager* a = Audio()) a->BombExplodeAudio();
    BombBreakerDestroy();
    int c = ColourIf(IsBombBreaker(type), type);
    ShowPooledEffect(BombExplosionEffect(c), AtEffectDepth(gameObject()->position()));
}

void Item::XBreakerExplosion() {
    if (AudioManager* a = Audio()) a->ColRowBreakerExplodeAudio();
    XBreakerDestroy();
    int c = ColourIf(IsXBreaker(type), type);
    if (c == 0) return;
    eng::Vec3 at = gameObject()->position();
    ShowPooledEffect(StripedEffect(c), at);
    ShowStripe(StripeAnimation(c), at, 45);
    ShowStripe(StripeAnimation(c), at, -45);
}

void Item::ColumnBreakerExplosion() {
    if (AudioManager* a = Audio()) a->ColRowBreakerExplodeAudio();
    ColumnDestroy(-1);
    int c = ColourIf(IsColumnBreaker(type), type);
    if (c == 0) return;
    eng::Vec3 at = gameObject()->position();
    ShowPooledEffect(StripedEffect(c), at);
    ShowStripe(StripeAnimation(c), at, 0);
}

void Item::RowBreakerExplosion() {
    if (AudioManager* a = Audio()) a->ColRowBreakerExplodeAudio();
    RowDestroy(-1);
    int c = ColourIf(IsRowBreaker(type), type);
    if (c == 0) return;
    eng::Vec3 at = gameObject()->position();
    ShowPooledEffect(StripedEffect(c), at);
    ShowStripe(StripeAnimation(c), at, 90);
}

void Item::BigColumnBreakerExplosion() {
    if (AudioManager* a = Audio()) a->ColRowBreakerExplodeAudio();
    if (Node* here = node.get()) {
        int j = here->j;
        // Column -1 stands for the own column: on the left edge it is simply hit twice.
        ColumnDestroy(j - 1);
        ColumnDestroy(j);
        ColumnDestroy(j + 1);
    }
    int c = ColourIf(IsColumnBreaker(type), type);
    if (c == 0) return;
    eng::Vec3 at = gameObject()->position();
    ShowPooledEffect(StripedEffect(c), at);
    ShowStripe(BigStripeAnimation(c), at, 0);
}

void Item::BigRowBreakerExplosion() {
    if (AudioManager* a = Audio()) a->ColRowBreakerExplodeAudio();
    if (Node* here = node.get()) {
        int i = here->i;
        RowDestroy(i - 1);
        RowDestroy(i);
        RowDestroy(i + 1);
    }
    int c = ColourIf(IsRowBreaker(type), type);
    if (c == 0) return;
    eng::Vec3 at = gameObject()->position();
    ShowPooledEffect(StripedEffect(c), at);
    ShowStripe(BigStripeAnimation(c), at, 90);
}

void Item::CrossBreakerExplosion() {
    if (AudioManager* a = Audio()) a->ColRowBreakerExplodeAudio();
    ColumnDestroy(-1);
    RowDestroy(-1);
    int c = R::FamilyColor(GetCookie(type));
    if (c == 0) return;
    eng::Vec3 at = gameObject()->position();
    ShowPooledEffect(StripedEffect(c), at);
    ShowStripe(StripeAnimation(c), at, 0);
    ShowStripe(StripeAnimation(c), at, 90);
}

void Item::BombXBreakerExplosion() {
    BombBreakerExplosion();
    XBreakerExplosion();
}

void Item::CrossXBreakerExplosion() {
    CrossBreakerExplosion();
    XBreakerExplosion();
}
