/*
 * Turns the numbers in level data into tile, waffle, item, cage and target types, gives access to
 * the four targets by number, and draws random pieces by weight. Cell numbers go through NameOf to
 * a name, which LevelTiles turns into a type; target types are converted directly from their
 * number. The random functions share one weighted draw and differ in the lists and the type filter
 * they pass to it.
 */
#include "core/LevelDefinition.h"

#include "core/ItemTypeRules.h"
#include "core/LevelTiles.h"
#include "engine/Engine.h"

namespace {
// Draws from the bag that holds weights[i] copies of types[i]: one uniform index
// into the bag, found by walking the running sums (the same draw as a built bag).
ITEM_TYPE DrawFromBag(const std::vector<ITEM_TYPE>& types, const std::vector<int>& weights, bool (*allowed)(ITEM_TYPE)) {
    // Summed in a wider type so that large weights can't overflow before the limit is checked.
    // Entries without a partner in the other list are ignored.
    long long total = 0;
    for (size_t i = 0; i < types.size() && i < weights.size(); ++i)
        if (allowed(types[i]) && weights[i] > 0) total += weights[i];
    // An empty bag returns NONE before the random generator is asked for a number.
    if (total <= 0 || total > INT32_MAX) return ITEM_TYPE::NONE;
    long long pick = eng::Rng().Range(0, int(total));
    // This walk must skip the same entries as the sum above, or the odds would shift. With weights
    // 2, 0, 3, a pick of 3 passes the first entry, leaves 1 and lands on the third.
    for (size_t i = 0; i < types.size() && i < weights.size(); ++i) {
        if (!allowed(types[i]) || weights[i] <= 0) continue;
        if (pick < weights[i]) return types[i];
        pick -= weights[i];
    }
    return ITEM_TYPE::NONE;
}
}  // namespace

const std::string* LevelDefinition::NameOf(int key) const {
    // Key 0 and below mean no entry. The keys in level data are one higher than those in `names`,
    // so key 1 looks up "0". The result points into `names` and must not outlive that entry.
    if (key <= 0) return nullptr;
    auto it = names.find(std::to_string(key - 1));
    return it == names.end() ? nullptr : &it->second;
}

TILE_TYPE LevelDefinition::DataToTileType(int key) const {
    auto* n = NameOf(key);
    return n ? LevelTiles::TileFromName(*n) : TILE_TYPE::NONE;
}
WAFFLE_TYPE LevelDefinition::DataToWaffleType(int key) const {
    auto* n = NameOf(key);
    return n ? LevelTiles::WaffleFromName(*n) : WAFFLE_TYPE::NONE;
}
ITEM_TYPE LevelDefinition::DataToItemType(int key) const {
    auto* n = NameOf(key);
    return n ? LevelTiles::ItemFromName(*n) : ITEM_TYPE::NONE;
}
CAGE_TYPE LevelDefinition::DataToCageType(int key) const {
    auto* n = NameOf(key);
    return n ? LevelTiles::CageFromName(*n) : CAGE_TYPE::NONE;
}

TARGET_TYPE LevelDefinition::DataToTargetType(int data) {
    // 13 is ROCK_CANDY, the last target type, so a new type needs a higher limit here. Other
    // numbers become NONE.
    return data >= 1 && data <= 13 ? static_cast<TARGET_TYPE>(data) : TARGET_TYPE::NONE;
}

TARGET_TYPE LevelDefinition::TargetType(int n) const {
    switch (n) {
        case 1: return target1Type;
        case 2: return target2Type;
        case 3: return target3Type;
        case 4: return target4Type;
        default: return TARGET_TYPE::NONE;
    }
}
int LevelDefinition::TargetAmount(int n) const {
    switch (n) {
        case 1: return target1Amount;
        case 2: return target2Amount;
        case 3: return target3Amount;
        case 4: return target4Amount;
        default: return 0;
    }
}
int LevelDefinition::TargetColor(int n) const {
    switch (n) {
        case 1: return target1Color;
        case 2: return target2Color;
        case 3: return target3Color;
        case 4: return target4Color;
        default: return 0;
    }
}
void LevelDefinition::SetTarget(int n, TARGET_TYPE type, int amount, int color) {
    TARGET_TYPE* types[] = {&target1Type, &target2Type, &target3Type, &target4Type};
    int* amounts[] = {&target1Amount, &target2Amount, &target3Amount, &target4Amount};
    int* colors[] = {&target1Color, &target2Color, &target3Color, &target4Color};
    // A number outside 1 to 4 is ignored, and this must come before the arrays are indexed.
    if (n < 1 || n > 4) return;
    *types[n - 1] = type;
    *amounts[n - 1] = amount;
    *colors[n - 1] = color;
}
bool LevelDefinition::HasTarget(TARGET_TYPE type) const {
    // Asking for NONE is true when at least one of the four targets is unset.
    for (int n = 1; n <= 4; ++n)
        if (TargetType(n) == type) return true;
    return false;
}

// The filter lets only plain cookies through, so breakers or the random placeholder in the list
// never count towards the draw.
ITEM_TYPE LevelDefinition::RandomCookie() const { return DrawFromBag(usingCookies, cookieWeight, ItemTypeRules::IsCookie); }

int LevelDefinition::RandomColor() const {
    ITEM_TYPE t = RandomCookie();
    // The draw gives NONE when no cookie has a positive weight, and that becomes colour 0.
    return ItemTypeRules::IsCookie(t) ? ItemTypeRules::FamilyColor(t) : 0;
}

ITEM_TYPE LevelDefinition::RandomGingerbread() const {
    return DrawFromBag(usingGingerbreads, gingerbreadWeight, ItemTypeRules::IsGingerbread);
}
