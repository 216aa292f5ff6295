// Pieces that enter the board because the targets ask for them: gingerbreads that
// are generated in marker columns and climb one place a turn, marshmallows and
// collectibles that the refill creates.
#include <algorithm>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/Tile.h"
#include "board/Tuning.h"
#include "core/ItemTypeRules.h"
#include "core/LevelLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "services/AudioManager.h"

namespace R = ItemTypeRules;

namespace {

// Null while no loader exists, so callers check it. The pointer leads into the loader's own
// definition and is fetched anew on each use, not kept.
const LevelDefinition* Level() {
    LevelLoader* loader = LevelLoader::instance.get();
    return loader ? &loader->definition() : nullptr;
}

// The count left over every slot of `type`.
int LeftOfType(const Board& b, TARGET_TYPE type) {
    const LevelDefinition* level = Level();
    if (!level) return 0;
    int sum = 0;
    for (int k = 1; k <= 4; ++k)
        if (level->TargetType(k) == type) sum += b.TargetLeft(k);
    return sum;
}

bool HasTarget(TARGET_TYPE type) {
    const LevelDefinition* level = Level();
    return level && level->HasTarget(type);
}

void DrawInFront(eng::GameObject* obj, int order) {
    if (auto* sprite = obj->GetComponentInChildren<eng::SpriteRenderer>(true)) sprite->sortingOrder = order;
}

}  // namespace

bool Board::IsGingerbreadTarget() const { return HasTarget(TARGET_TYPE::GINGERBREAD); }

std::vector<Item*> Board::GingerbreadOnBoard() const {
    std::vector<Item*> out;
    for (Item* piece : GetListItems())
        if (piece && piece->IsGingerbread()) out.push_back(piece);
    return out;
}

// Walks up past cells whose tile is neither light nor dark and stops at the first one that is.
// With row 4 such a gap and row 3 a light tile, a node in row 5 gets the piece of row 3. If the
// cell directly above holds nothing movable, the node's own piece comes back, which
// MoveGingerbread takes as held; null means that the top was reached.
Item* Board::GetUpperItem(const Node* node) const {
    const Node* from = node;
    while (from) {
        const Node* above = from->TopNeighbor();
        if (!above) return nullptr;
        const Tile* tile = above->tile.get();
        TILE_TYPE t = tile ? tile->type : TILE_TYPE::NONE;
        if (t == TILE_TYPE::LIGHT_TILE || t == TILE_TYPE::DARD_TILE) {
            Item* piece = above->item.get();
            if (piece && piece->Movable()) return piece;
            return from->item.get();
        }
        from = above;
    }
    return nullptr;
}

// Returns true when there were gingerbreads to handle, even if all of them were held. The flag
// raised here is still up on return, and further calls give false as long as it is.
bool Board::MoveGingerbread() {
    if (!IsGingerbreadTarget() || movingGingerbread) return false;
    movingGingerbread = true;
    // Taken before anything moves, so each one climbs at most one place.
    std::vector<eng::Handle<Item>> gingerbreads;
    for (Item* g : GingerbreadOnBoard()) gingerbreads.push_back(eng::MakeHandle(g));
    const float time = Tuning().swapTime;
    for (auto& handle : gingerbreads) {
        Item* g = handle.get();
        Node* here = g ? g->node.get() : nullptr;
        if (!here) continue;
        Item* upper = GetUpperItem(here);
        Node* upperNode = upper ? upper->node.get() : nullptr;
        if (upper && upperNode && !upper->IsGingerbread() && !here->cage) {
            // Both positions are read before the swap and the tweens, so each piece heads for the
            // place the other one started from.
            eng::Vec3 from = g->gameObject()->position();
            eng::Vec3 to = upper->gameObject()->position();
            g->neighborNode = eng::MakeHandle(upperNode);
            g->swapItem = eng::MakeHandle(upper);
            // Overwritten for each climb, so after the loop these two name the last pair swapped.
            touchedItem = handle;
            swappedItem = eng::MakeHandle(upper);
            g->SwapItem();
            DrawInFront(g->gameObject(), 1);
            eng::Tween::MoveTo(g->gameObject(), to,
                               {.time = time,
                                .easetype = eng::EaseType::linear,
                                .oncomplete = [handle] {
                                    // The tween ends later, when the piece may already be gone,
                                    // hence the handle instead of the raw pointer.
                                    if (Item* it = handle.get()) {
                                        DrawInFront(it->gameObject(), 0);
                                        it->Reset();
                                    }
                                }});
            eng::Tween::MoveTo(upper->gameObject(), from, {.time = time, .easetype = eng::EaseType::linear});
        } else if (upper && upperNode) {
            // Held: a gingerbread above, a cage, or nothing movable in the cell above.
        } else {
            // Nowhere left to climb: it gets away and is lost for the target.
            if (AudioManager* audio = AudioManager::instance.get()) audio->GingerbreadExplodeAudio();
            const LevelDefinition* level = Level();
            int color = level ? level->RandomColor() : 0;
            // The colour must not stay 0: the level's first colour in use stands in, or 1 when
            // there is no level or its list is empty.
            if (color == 0) color = level && !level->usingColors.empty() ? level->usingColors.front() : 1;
            g->color = color;
            g->ChangeSpriteAndType(color);
            // GenerateGingerbread refuses while this is set, so the one that got away is not
            // replaced at once.
            skipGenerateGingerbread = true;
        }
    }
    return !gingerbreads.empty();
}

// Turns the piece already lying in the bottom row of a randomly chosen marker column into a
// gingerbread; no new piece is created. This needs gingerbreads still to collect, fewer on the
// board than the level's maximum, and no generation already under way.
bool Board::GenerateGingerbread() {
    if (!IsGingerbreadTarget() || skipGenerateGingerbread) return false;
    if (LeftOfType(*this, TARGET_TYPE::GINGERBREAD) <= 0) return false;
    const LevelDefinition* level = Level();
    if (!level) return false;
    if (int(GingerbreadOnBoard().size()) >= level->maxGingerbread || generatingGingerbread) return false;
    eng::Random& rng = gameObject()->engine().random();
    // Range leaves out its upper end, as the marker index below relies on, so this draws 0 or 1
    // and skips about half of the time. After two skips in a row the count is 2 and the next
    // eligible call goes through whatever is drawn.
    if (rng.Range(0, 2) == 0 && skipGingerbreadCount < 2) {
        skipGingerbreadCount += 1;
        return false;
    }
    skipGingerbreadCount = 0;
    generatingGingerbread = true;
    const std::vector<int>& markers = level->gingerbreadMarkers;
    if (markers.empty()) return false;  // the level checker refuses such a level
    int column = markers[size_t(rng.Range(0, int(markers.size())))];
    Node* bottom = GetNode(Rows() - 1, column);
    Item* piece = bottom ? bottom->item.get() : nullptr;
    if (!piece) return false;
    piece->ChangeToGingerbread(level->RandomGingerbread());
    return true;
}

int Board::MarshmallowOnBoard() const {
    int n = 0;
    for (Item* piece : GetListItems()) n += piece && piece->IsMarshmallow();
    return n;
}

// The margin lets the board hold more than the target still needs: with 5 left and a margin of 2,
// marshmallows are asked for while fewer than 7 are on the board.
bool Board::CheckGenerateMarshmallow() {
    if (!HasTarget(TARGET_TYPE::MARSHMALLOW)) return false;
    const LevelDefinition* level = Level();
    int margin = level ? level->marshmallowMoreThanTarget : 0;
    return MarshmallowOnBoard() < LeftOfType(*this, TARGET_TYPE::MARSHMALLOW) + margin;
}

// Colour 0 counts collectibles of every colour, which the cap on the whole board uses; another
// value counts that colour alone.
int Board::CollectibleOnBoard(int color) const {
    int n = 0;
    for (Item* piece : GetListItems()) n += piece && piece->IsCollectible() && (color == 0 || piece->color == color);
    return n;
}

// Relies on the collectible types having consecutive values: colour 1 gives COLLECTIBLE_1 and
// colour 3 the value two above it. Colours outside 1 to 20 give NONE.
ITEM_TYPE Board::ColorToCollectible(int color) {
    if (color < 1 || color > 20) return ITEM_TYPE::NONE;
    return ITEM_TYPE(int32_t(ITEM_TYPE::COLLECTIBLE_1) + color - 1);
}

// No value means that there is no collectible target or that the board is at its cap; an empty
// list means that the pieces on the board already cover what is left.
std::optional<std::vector<ITEM_TYPE>> Board::CheckGenerateCollectible() {
    const LevelDefinition* level = Level();
    if (!level || !level->HasTarget(TARGET_TYPE::COLLECTIBLE)) return std::nullopt;
    if (CollectibleOnBoard(0) >= level->collectibleMaxOnBoard) return std::nullopt;
    std::vector<ITEM_TYPE> wanted;
    for (int k = 1; k <= 4; ++k) {
        if (level->TargetType(k) != TARGET_TYPE::COLLECTIBLE) continue;
        int color = level->TargetColor(k);
        // One entry is added for each piece still lacking: 3 left with 1 on the board adds two. A
        // zero or negative result adds none.
        int missing = TargetLeft(k) - CollectibleOnBoard(color);
        for (int n = 0; n < missing; ++n) wanted.push_back(ColorToCollectible(color));
    }
    return wanted;
}
