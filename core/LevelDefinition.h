#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Enums.h"

// One level as the board reads it: grid size, the four cell layers (row-major,
// top row first, index = row * column + column) and the rules from the level
// file's properties. Plain data; LevelLoader holds the current one.
struct LevelDefinition {
    int column = 0;  // grid width ("width")
    int row = 0;     // grid height ("height")
    int moves = 0;
    std::vector<TILE_TYPE> tileLayerData;
    std::vector<WAFFLE_TYPE> waffleLayerData;
    std::vector<ITEM_TYPE> itemLayerData;  // may hold COOKIE_RAMDOM, GINGERBREAD_RANDOM, ROCK_CANDY_RANDOM
    std::vector<CAGE_TYPE> cageLayerData;
    // The level file's tile names: decimal text of (cell value - 1) -> tile name.
    std::map<std::string, std::string> names;
    std::vector<ITEM_TYPE> usingCookies;  // plain cookie types in colour order
    std::vector<int> usingColors;         // their colours, parallel
    std::vector<int> cookieWeight;        // their draw weights, parallel
    std::vector<ITEM_TYPE> usingGingerbreads;
    std::vector<int> gingerbreadWeight;
    std::vector<int> gingerbreadMarkers;  // columns whose bottom cell may grow a gingerbread
    int maxGingerbread = 0;
    TARGET_TYPE target1Type = TARGET_TYPE::NONE, target2Type = TARGET_TYPE::NONE, target3Type = TARGET_TYPE::NONE,
                target4Type = TARGET_TYPE::NONE;
    int target1Amount = 0, target2Amount = 0, target3Amount = 0, target4Amount = 0;
    int target1Color = 0, target2Color = 0, target3Color = 0, target4Color = 0;  // colour, or collectible number
    int score1Star = 0, score2Star = 0, score3Star = 0;
    std::string targetText;
    std::vector<int> collectibleCollectColumnMarkers;  // columns whose bottom cell collects
    std::vector<int> collectibleCollectNodeMarkers;    // cell numbers that collect
    std::vector<int> collectibleGenerateMarkers;       // columns where collectibles enter; empty = any
    int collectibleMaxOnBoard = 0;
    int marshmallowMoreThanTarget = 0;
    int cake = 0;

    bool operator==(const LevelDefinition&) const = default;

    // One cell value of a layer turned into that layer's type through `names`;
    // 0, an unknown id and a name the layer does not know give NONE.
    TILE_TYPE DataToTileType(int key) const;
    WAFFLE_TYPE DataToWaffleType(int key) const;
    ITEM_TYPE DataToItemType(int key) const;
    CAGE_TYPE DataToCageType(int key) const;
    // `data` when it is 1-13, else NONE.
    static TARGET_TYPE DataToTargetType(int data);

    // Slot n (1-4) of the four target groups.
    TARGET_TYPE TargetType(int n) const;
    int TargetAmount(int n) const;
    int TargetColor(int n) const;
    void SetTarget(int n, TARGET_TYPE type, int amount, int color);
    bool HasTarget(TARGET_TYPE type) const;

    // The weighted draws, from the game's random source. An empty bag gives NONE
    // (a level that has one is rejected when it is read).
    ITEM_TYPE RandomCookie() const;
    int RandomColor() const;  // 1-6, 0 when the draw is not a plain cookie
    ITEM_TYPE RandomGingerbread() const;

    // The cell number of (i, j) and whether it lies on the grid.
    int Cell(int i, int j) const { return i * column + j; }
    bool OnGrid(int i, int j) const { return i >= 0 && j >= 0 && i < row && j < column; }
    int CellCount() const { return row * column; }

private:
    const std::string* NameOf(int key) const;
};
