// What a destruction does to the layers of its cell: a waffle loses a layer, a
// cage breaks and lets its piece live on.
#include "board/Board.h"
#include "board/Cage.h"
#include "board/Item.h"
#include "board/ItemSprite.h"
#include "board/ItemTemplates.h"
#include "board/LaterParts.h"
#include "board/Node.h"
#include "board/Waffle.h"
#include "core/Configure.h"
#include "core/ItemTypeRules.h"
#include "engine/Engine.h"
#include "services/AudioManager.h"

// Takes one layer off the waffle, so a WAFFLE_3 needs three hits: to WAFFLE_2, to WAFFLE_1, then
// gone. Nothing happens unless the cell holds a cookie, a breaker or a rainbow.
void Node::WaffleExplode() {
    Waffle* w = waffle.get();
    Item* piece = item.get();
    if (!w || !piece) return;
    if (!piece->IsCookie() && !Item::IsBreaker(piece->type) && piece->type != ITEM_TYPE::COOKIE_RAINBOW) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->WaffleExplodeAudio();
    // The board is told first, while the waffle still has its old type and its object has not been
    // handed to Destroy.
    if (Board* b = board.get()) b->CollectWaffle(w);
    switch (w->type) {
        case WAFFLE_TYPE::WAFFLE_1:
            gameObject()->engine().Destroy(w->gameObject());
            // Clearing the handle makes the cell read as having no waffle at once.
            waffle.reset();
            break;
        case WAFFLE_TYPE::WAFFLE_2:
            // Picture and type step down together; the type decides what the next hit does.
            SetSpriteFromTemplate(*w->gameObject(), Configure::Waffle1());
            w->type = WAFFLE_TYPE::WAFFLE_1;
            break;
        case WAFFLE_TYPE::WAFFLE_3:
            SetSpriteFromTemplate(*w->gameObject(), Configure::Waffle2());
            w->type = WAFFLE_TYPE::WAFFLE_2;
            break;
        default: break;
    }
}

// Removes the cage and keeps the piece. A cell without a cage is left alone, while an empty cell
// still loses its cage, only without the coloured effect.
void Node::CageExplode() {
    Cage* c = cage.get();
    if (!c) return;
    Item* piece = item.get();
    std::string effect;
    if (piece) {
        // GetCookie first brings a breaker back to its cookie, so both give the same colour.
        // Colour 1 reads entry 0, the blue explosion; a colour outside 1 to 6 shows no effect.
        int colour = ItemTypeRules::FamilyColor(Item::GetCookie(piece->type));
        static const std::string kExplosions[] = {
            Configure::BlueCookieExplosion(),   Configure::GreenCookieExplosion(), Configure::OrangeCookieExplosion(),
            Configure::PurpleCookieExplosion(), Configure::RedCookieExplosion(),   Configure::YellowCookieExplosion()};
        if (colour >= 1 && colour <= 6) effect = kExplosions[colour - 1];
    }
    if (Board* b = board.get()) b->CollectCage(c);
    // An effect is named only when there is a piece, so piece is not null here.
    if (!effect.empty()) ShowPooledEffect(effect, piece->gameObject()->position());
    if (AudioManager* audio = AudioManager::instance.get()) audio->CageExplodeAudio();
    gameObject()->engine().Destroy(c->gameObject());
    cage.reset();
    // Started on the cell rather than on the piece, after the cage handle is cleared, so the
    // routine already finds the cell free.
    if (piece) StartCoroutine(piece->ResetDestroying());
}
