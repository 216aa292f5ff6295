// A piece changing its type in place: only the picture of the new type's template
// is taken, the piece's object stays.
#include "board/Board.h"
#include "board/EffectTemplates.h"
#include "board/Item.h"
#include "board/ItemSprite.h"
#include "board/ItemTemplates.h"
#include "board/Node.h"
#include "board/PooledEffects.h"
#include "core/Configure.h"
#include "core/ItemTypeRules.h"
#include "engine/Engine.h"
#include "services/AudioManager.h"

namespace R = ItemTypeRules;

namespace {
// The type changes only when the new picture could be found.
void BecomeBreaker(Item& piece, ITEM_TYPE breaker) {
    // When the picture is missing the piece keeps its old type as well, so what is seen and how it
    // behaves stay in step. `color` is not touched either way.
    if (SetSpriteFromTemplate(*piece.gameObject(), ItemTemplate(breaker))) piece.type = breaker;
}
}  // namespace

void Item::ChangeToColRowBreaker() {
    if (!IsCookie()) return;
    // The upper bound is exclusive, so the draw is 0 or 1 and both directions are equally likely.
    bool row = eng::Rng().Range(0, 2) == 1;
    BecomeBreaker(*this, row ? GetRowBreaker(type) : GetColumnBreaker(type));
}

void Item::ChangeToBombBreaker() {
    if (IsCookie()) BecomeBreaker(*this, GetBombBreaker(type));
}

void Item::ChangeToXBreaker() {
    if (IsCookie()) BecomeBreaker(*this, GetXBreaker(type));
}

void Item::ChangeToRainbow() {
    // Unlike the breakers, the piece becomes a rainbow even if its picture can't be found.
    color = 0;
    type = ITEM_TYPE::COOKIE_RAINBOW;
    SetSpriteFromTemplate(*gameObject(), Configure::CookieRainbow());
}

void Item::ChangeToGingerbread(ITEM_TYPE check) {
    if (IsGingerbread()) return;
    Board* b = board.get();
    Node* here = node.get();
    if (b && here)
        if (Item* upper = b->GetUpperItem(here); upper && upper->IsGingerbread()) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->GingerbreadAudio();
    // The burst takes its colour from the old type, so it has to come before the type is
    // overwritten below.
    if (IsCookie()) ShowPooledEffect(CookieExplosionEffect(R::FamilyColor(type)), gameObject()->position());
    if (!R::IsGingerbread(check)) return;
    // Gingerbread colours follow the enum order from 1: the type two values after GINGERBREAD_1
    // gets colour 3.
    color = R::Value(check) - R::Value(ITEM_TYPE::GINGERBREAD_1) + 1;
    if (SetSpriteFromTemplate(*gameObject(), ItemTemplate(check))) {
        type = check;
        effect = BREAKER_EFFECT::NORMAL;
    }
}
