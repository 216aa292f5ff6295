// What a piece does when its destruction starts: a sound, the cells its kind of
// explosion destroys, and the effects that show it. Pieces are destroyed before
// the effects are placed; a type without a picture of its own skips the picture.
#include <algorithm>
#include <cmath>
#include <optional>

#include "board/Board.h"
#include "board/EffectTemplates.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/PooledEffects.h"
#include "board/Tile.h"
#include "core/Configure.h"
#include "core/ItemTypeRules.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "services/AudioManager.h"

namespace R = ItemTypeRules;

namespace {
// Breaker effects are drawn in front of the board.
constexpr float kEffectDepth = -12;
// A stripe animation lives this long: its sweep has faded by then, before the
// pieces that refill its line land.
constexpr float kStripeSeconds = 0.35f;

AudioManager* Audio() { return AudioManager::instance.get(); }

eng::Vec3 AtEffectDepth(eng::Vec3 p) { return {p.x, p.y, kEffectDepth}; }

// Where a beam along the row or column of `node` runs: from the first to the last
// cell of that line that is not a hole, so it stays inside the board's frame.
struct Span {
    eng::Vec3 centre;
    float length = 0;
};
std::optional<Span> LineSpan(const Item& piece, bool column) {
    const Board* b = piece.board.get();
    const Node* here = piece.node.get();
    if (!b || !here) return std::nullopt;
    int count = column ? b->Rows() : b->Columns();
    int first = -1, last = -1;
    for (int k = 0; k < count; ++k) {
        const Node* n = column ? b->GetNode(k, here->j) : b->GetNode(here->i, k);
        if (!n || !n->tile || n->tile->type == TILE_TYPE::NONE) continue;
        if (first < 0) first = k;
        last = k;
    }
    if (first < 0) return std::nullopt;
    const Node* a = column ? b->GetNode(first, here->j) : b->GetNode(here->i, first);
    const Node* z = column ? b->GetNode(last, here->j) : b->GetNode(here->i, last);
    eng::Vec3 pa = a->tile->gameObject()->position(), pz = z->tile->gameObject()->position();
    return Span{(pa + pz) * 0.5f, float(last - first + 1) * Board::NodeSize()};
}

// Where a diagonal beam of `node` runs (`slope` 1: down to the right, the beam
// turned 45 degrees; -1: down to the left): between the first and the last cell of
// that diagonal that is not a hole, its square ends `width` wide kept inside those
// cells, short of the frame that reaches into them.
std::optional<Span> DiagonalSpan(const Item& piece, int slope, float width) {
    const Board* b = piece.board.get();
    const Node* here = piece.node.get();
    if (!b || !here) return std::nullopt;
    const Node* first = nullptr;
    const Node* last = nullptr;
    int steps = 0;
    for (int k = -(b->Rows() + b->Columns()); k <= b->Rows() + b->Columns(); ++k) {
        const Node* n = b->GetNode(here->i + k, here->j + slope * k);
        if (!n || !n->tile || n->tile->type == TILE_TYPE::NONE) continue;
        if (!first) first = n;
        if (last) steps += std::abs(n->i - last->i);
        last = n;
    }
    if (!first) return std::nullopt;
    constexpr float kFrameHalfWidth = 0.08f;
    const float inside = first->tile->borderPosition - kFrameHalfWidth;
    // From an end cell's centre along the diagonal, until a corner of the square end
    // meets the cell's inner edge.
    const float reach = std::max(0.0f, inside * std::sqrt(2.0f) - width * 0.5f);
    eng::Vec3 pa = first->tile->gameObject()->position(), pz = last->tile->gameObject()->position();
    return Span{(pa + pz) * 0.5f, float(steps) * Board::NodeSize() * std::sqrt(2.0f) + 2 * reach};
}

// A stripe animation is a new object, not a pooled one; it removes itself when its
// sweep is over. A beam along a line (`line` set) covers exactly that line.
eng::GameObject* ShowStripe(const std::string& path, eng::Vec3 position, float rotation, std::optional<Span> line = {}) {
    if (path.empty() || !eng::Engine::hasCurrent()) return nullptr;
    eng::GameObject* stripe = eng::Engine::current().Instantiate(path);
    if (!stripe) return nullptr;
    if (line) {
        position = line->centre;
        if (auto* sprite = stripe->GetComponentInChildren<eng::SpriteRenderer>(true)) sprite->size.y = line->length;
    }
    stripe->SetPosition(AtEffectDepth(position));
    stripe->SetLocalRotation(rotation);
    eng::Handle<eng::GameObject> h = stripe->handle();
    eng::Tween::ValueTo(stripe, 0, 1, {},
                        {.time = kStripeSeconds, .easetype = eng::EaseType::linear, .oncomplete = [h] {
                             if (eng::GameObject* g = h.get()) eng::Destroy(g);
                         }});
    return stripe;
}

// A beam along a diagonal of `piece` (`slope` as DiagonalSpan's), fitted to it.
void ShowDiagonalStripe(const std::string& path, const Item& piece, int slope) {
    eng::GameObject* stripe = ShowStripe(path, piece.gameObject()->position(), 45.0f * float(slope));
    auto* sprite = stripe ? stripe->GetComponentInChildren<eng::SpriteRenderer>(true) : nullptr;
    if (!sprite) return;
    if (auto span = DiagonalSpan(piece, slope, sprite->size.x)) {
        stripe->SetPosition(AtEffectDepth(span->centre));
        sprite->size.y = span->length;
    }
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
    ShowPooledEffect(StripedEffect(c), gameObject()->position());
    ShowDiagonalStripe(StripeAnimation(c), *this, 1);
    ShowDiagonalStripe(StripeAnimation(c), *this, -1);
}

void Item::ColumnBreakerExplosion() {
    if (AudioManager* a = Audio()) a->ColRowBreakerExplodeAudio();
    ColumnDestroy(-1);
    int c = ColourIf(IsColumnBreaker(type), type);
    if (c == 0) return;
    eng::Vec3 at = gameObject()->position();
    ShowPooledEffect(StripedEffect(c), at);
    ShowStripe(StripeAnimation(c), at, 0, LineSpan(*this, true));
}

void Item::RowBreakerExplosion() {
    if (AudioManager* a = Audio()) a->ColRowBreakerExplodeAudio();
    RowDestroy(-1);
    int c = ColourIf(IsRowBreaker(type), type);
    if (c == 0) return;
    eng::Vec3 at = gameObject()->position();
    ShowPooledEffect(StripedEffect(c), at);
    ShowStripe(StripeAnimation(c), at, 90, LineSpan(*this, false));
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
    ShowStripe(BigStripeAnimation(c), at, 0, LineSpan(*this, true));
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
    ShowStripe(BigStripeAnimation(c), at, 90, LineSpan(*this, false));
}

void Item::CrossBreakerExplosion() {
    if (AudioManager* a = Audio()) a->ColRowBreakerExplodeAudio();
    ColumnDestroy(-1);
    RowDestroy(-1);
    int c = R::FamilyColor(GetCookie(type));
    if (c == 0) return;
    eng::Vec3 at = gameObject()->position();
    ShowPooledEffect(StripedEffect(c), at);
    ShowStripe(StripeAnimation(c), at, 0, LineSpan(*this, true));
    ShowStripe(StripeAnimation(c), at, 90, LineSpan(*this, false));
}

void Item::BombXBreakerExplosion() {
    BombBreakerExplosion();
    XBreakerExplosion();
}

void Item::CrossXBreakerExplosion() {
    CrossBreakerExplosion();
    XBreakerExplosion();
}
