// Counting the level's targets: each counted piece, waffle layer, cage or
// collected collectible lowers its slot at once and sends an icon to the slot in
// the HUD, whose number drops only when the icon lands.
#include <algorithm>
#include <array>

#include "board/Board.h"
#include "board/Cage.h"
#include "board/Item.h"
#include "board/ItemSprite.h"
#include "board/Node.h"
#include "board/Waffle.h"
#include "board/targets/FlightCurve.h"
#include "board/targets/TargetArt.h"
#include "board/targets/UITarget.h"
#include "core/ItemTypeRules.h"
#include "core/LevelLoader.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/UILayout.h"
#include "services/AudioManager.h"

namespace R = ItemTypeRules;

namespace {
constexpr float kFlightKeys = 0.4f;  // the curves' length; the flight takes kFlightKeys x speed seconds

// The first slot of that type (and colour, for cookies and collectibles) with
// something left, lowered by one; 0 when none wants it.
int TakeSlot(Board& b, TARGET_TYPE type, int color) {
    const LevelLoader* level = LevelLoader::instance.get();
    if (!level) return 0;
    bool byColor = type == TARGET_TYPE::COOKIE || type == TARGET_TYPE::COLLECTIBLE;
    for (int k = 1; k <= 4; ++k) {
        int* left = b.LeftOfSlot(k);
        if (level->TargetType(k) != type || *left <= 0) continue;
        if (byColor && level->TargetColor(k) != color) continue;
        *left -= 1;
        return k;
    }
    return 0;
}

bool WantsAny(TARGET_TYPE type, int color) {
    const LevelLoader* level = LevelLoader::instance.get();
    if (!level) return false;
    for (int k = 1; k <= 4; ++k)
        if (level->TargetType(k) == type && (type != TARGET_TYPE::COLLECTIBLE || level->TargetColor(k) == color))
            return true;
    return false;
}

// The kind of target a piece counts for, in the order the kinds are tested; the
// colour that a cookie target looks at goes to `color`.
TARGET_TYPE KindOf(const Item& item, int& color) {
    color = 0;
    if (item.IsCookie()) {
        color = R::FamilyColor(item.type);
        return TARGET_TYPE::COOKIE;
    }
    if (item.IsGingerbread()) return TARGET_TYPE::GINGERBREAD;
    if (item.IsMarshmallow()) return TARGET_TYPE::MARSHMALLOW;
    if (item.IsChocolate()) return TARGET_TYPE::CHOCOLATE;
    if (Item::IsColumnBreaker(item.type) || Item::IsRowBreaker(item.type)) return TARGET_TYPE::COLUMN_ROW_BREAKER;
    if (Item::IsBombBreaker(item.type)) return TARGET_TYPE::BOMB_BREAKER;
    if (Item::IsXBreaker(item.type)) return TARGET_TYPE::X_BREAKER;
    if (item.type == ITEM_TYPE::COOKIE_RAINBOW) return TARGET_TYPE::RAINBOW;
    if (item.IsRockCandy()) return TARGET_TYPE::ROCK_CANDY;
    return TARGET_TYPE::NONE;
}

bool IsCollectPlace(const Node& node, int rows, int columns, const LevelLoader& level) {
    const auto& byColumn = level.collectibleCollectColumnMarkers;
    const auto& byNode = level.collectibleCollectNodeMarkers;
    if (node.i == rows - 1 && std::find(byColumn.begin(), byColumn.end(), node.j) != byColumn.end()) return true;
    return std::find(byNode.begin(), byNode.end(), node.i * columns + node.j) != byNode.end();
}
}  // namespace

void Board::FlyTargetIcon(TARGET_TYPE type, int color, eng::Vec3 from, int slot) {
    eng::Engine& engine = gameObject()->engine();
    eng::GameObject* icon = engine.CreateObject(TargetArt::IconName(type));
    icon->SetPosition(from);
    if (TargetArt::DrawnSmaller(type)) icon->SetLocalScale({0.75f, 0.75f, 0});
    auto* sprite = icon->AddComponent<eng::SpriteRenderer>();
    sprite->sortingLayerName = "On Top UI";
    sprite->size = {NodeSize(), NodeSize()};
    sprite->sprite = SpriteOfTemplate(TargetArt::Template(type, color));
    StartCoroutine(CollectItemAnim(eng::MakeHandle(icon), slot));
}

void Board::CollectItem(Item* item) {
    if (!item) return;
    int color = 0;
    TARGET_TYPE kind = KindOf(*item, color);
    if (kind == TARGET_TYPE::NONE) return;
    if (int slot = TakeSlot(*this, kind, color)) FlyTargetIcon(kind, color, item->gameObject()->position(), slot);
}

void Board::CollectWaffle(Waffle* waffle) {
    if (!waffle) return;
    if (int slot = TakeSlot(*this, TARGET_TYPE::WAFFLE, 0))
        FlyTargetIcon(TARGET_TYPE::WAFFLE, 0, waffle->gameObject()->position(), slot);
}

void Board::CollectCage(Cage* cage) {
    if (!cage) return;
    if (int slot = TakeSlot(*this, TARGET_TYPE::CAGE, 0))
        FlyTargetIcon(TARGET_TYPE::CAGE, 0, cage->gameObject()->position(), slot);
}

bool Board::CollectCollectible() {
    const LevelLoader* level = LevelLoader::instance.get();
    if (!level || !level->HasTarget(TARGET_TYPE::COLLECTIBLE)) return false;
    int rows = Rows(), columns = Columns();
    for (auto& handle : nodes) {
        Node* node = handle.get();
        Item* piece = node ? node->item.get() : nullptr;
        // A collectible already on its way out is not collected twice.
        if (!piece || !piece->IsCollectible() || piece->destroying) continue;
        if (!IsCollectPlace(*node, rows, columns, *level)) continue;
        int color = R::CreationColor(piece->type);
        if (!WantsAny(TARGET_TYPE::COLLECTIBLE, color)) continue;
        int slot = TakeSlot(*this, TARGET_TYPE::COLLECTIBLE, color);
        if (!slot) continue;
        FlyTargetIcon(TARGET_TYPE::COLLECTIBLE, color, piece->gameObject()->position(), slot);
        piece->Destroy(true);
        return true;
    }
    return false;
}

namespace {
eng::GameObject* Anchor(Board& b, int slot) {
    switch (slot) {
        case 1: return b.target1.get();
        case 2: return b.target2.get();
        case 3: return b.target3.get();
        case 4: return b.target4.get();
        default: return nullptr;
    }
}

// Where the slot's anchor is in the world: a HUD element through the main camera,
// anything else where it stands.
std::optional<eng::Vec3> AnchorPosition(Board& b, int slot) {
    eng::GameObject* anchor = Anchor(b, slot);
    if (!anchor || !anchor->activeInHierarchy()) return std::nullopt;
    if (auto screen = eng::UILayout::ScreenPoint(*anchor)) {
        eng::Camera* camera = eng::Camera::main();
        if (!camera) return std::nullopt;
        eng::Vec3 p = camera->ScreenToWorldPoint(*screen);
        return eng::Vec3{p.x, p.y, 0};
    }
    return anchor->position();
}

// Counts one icon in flight for as long as it lives, however its routine ends.
struct InFlight {
    eng::Handle<Board> board;
    explicit InFlight(Board& b) : board(eng::MakeHandle(&b)) { b.flyingItems += 1; }
    ~InFlight() {
        if (Board* b = board.get()) b->flyingItems -= 1;
    }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
};
}  // namespace

eng::Routine Board::CollectItemAnim(eng::Handle<eng::GameObject> item, int order) {
    co_await eng::WaitForFixedUpdate{};
    InFlight counted(*this);
    eng::GameObject* icon = item.get();
    auto end = AnchorPosition(*this, order);
    if (!icon || !end) {
        // Nowhere to fly to (the HUD is gone): the icon is dropped.
        if (icon) icon->engine().Destroy(icon);
        co_return;
    }
    eng::Random& random = icon->engine().random();
    eng::Vec3 from = icon->position();
    float swingX = from.x + random.Range(-2.0f, 2.0f);
    float swingY = from.y + random.Range(-1.0f, 0.0f);
    float speed = 2 + 0.25f * float(flyingItems);
    float elapsed = 0;
    for (;;) {
        icon = item.get();
        end = AnchorPosition(*this, order);
        if (!icon || !end) {
            if (icon) icon->engine().Destroy(icon);
            co_return;
        }
        float t = elapsed / speed;
        FlightCurve x{from.x, swingX, end->x, kFlightKeys}, y{from.y, swingY, end->y, kFlightKeys};
        icon->SetPosition({x.At(t), y.At(t), 0});
        co_await eng::WaitForFixedUpdate{};
        elapsed += eng::Time::fixedDeltaTime;
        if (t >= kFlightKeys) break;
    }
    icon = item.get();
    if (!icon) co_return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->CollectTargetAudio();
    if (::UITarget* panel = UITarget.get(); panel && order >= 1 && order <= 4) panel->UpdateTargetAmount(order);
    icon->engine().Destroy(icon);
}
