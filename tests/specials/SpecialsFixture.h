#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/turn/TurnFixture.h"

// Turn scenarios with special pieces on a patterned board: cell (i, j) holds the
// cookie of colour (i + 2j) mod 6 (b g o p r y), which has no line and makes none
// when two neighbours swap, so what goes is what the specials destroy.
class SpecialsFixture : public TurnFixture {
public:
    // Codes over the pattern; a code of one character ("|", "-", "*", "x") is the
    // special of that kind in the colour of its cell.
    using Cells = std::map<std::pair<int, int>, std::string>;

protected:
    static char Letter(int i, int j) { return "bgopry"[(i + 2 * j) % 6]; }
    static int ColourOf(int i, int j) { return (i + 2 * j) % 6 + 1; }

    // With `closedTop` row 0 is a row of holes: nothing new falls in.
    static std::string Grid(int rows, int columns, const Cells& cells, const std::string& properties = "",
                            bool closedTop = false) {
        std::string text = properties + (properties.empty() || properties.back() == '\n' ? "" : "\n");
        if (text.find("target_1") == std::string::npos) text += "target_1: 2,999,6\n";
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                auto it = cells.find({i, j});
                if (closedTop && i == 0) {
                    text += j ? " ##" : "##";
                    continue;
                }
                std::string code = it == cells.end() ? std::string(1, Letter(i, j)) + "." : it->second;
                if (code.size() == 1) code = std::string(1, Letter(i, j)) + code;
                text += (j ? " " : "") + code;
            }
            text += "\n";
        }
        return text;
    }

    // The piece of every cell, held weakly, row-major.
    using Pieces = std::vector<eng::Handle<Item>>;
    Pieces Keep() {
        Pieces out;
        for (int i = 0; i < board().Rows(); ++i)
            for (int j = 0; j < board().Columns(); ++j) out.push_back(eng::MakeHandle(At(i, j)));
        return out;
    }
    // One line per row: 'x' where the kept piece is gone or going, '.' where it is
    // still there, '-' where there was none.
    std::string Gone(const Pieces& kept) {
        std::string out;
        int columns = board().Columns();
        for (size_t k = 0; k < kept.size(); ++k) {
            Item* p = kept[k].get();
            bool none = !kept[k].weak().owner_before(std::weak_ptr<Item>{}) &&
                       !std::weak_ptr<Item>{}.owner_before(kept[k].weak());
            out += none ? '-' : (!p || p->destroying) ? 'x' : '.';
            if (int(k % size_t(columns)) == columns - 1) out += '\n';
        }
        return out;
    }
    // Frames until destruction has started and every shrink has ended, before the
    // refill that follows.
    void UntilDestroyed(int maxFrames = 600) {
        int f = 0;
        while (f < maxFrames && board().destroyingItems == 0) Frame(), ++f;
        ASSERT_GT(board().destroyingItems, 0) << "nothing was destroyed";
        while (f < maxFrames && board().destroyingItems > 0) Frame(), ++f;
        ASSERT_EQ(board().destroyingItems, 0) << "destruction did not end";
    }
    // Frames until the exchange of the last drag has completed: the dragged piece
    // has let go of its partner.
    void UntilSwapped(int maxFrames = 120) {
        for (int f = 0; f < maxFrames; ++f) {
            Frame();
            Item* dragged = board().touchedItem.get();
            if (!dragged || !dragged->swapItem) return;
        }
        FAIL() << "the swap did not complete";
    }
    void ExpectSettledTurn() {
        Settle();
        EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
        EXPECT_FALSE(board().lockSwap);
        EXPECT_EQ(board().matching, 0);
        EXPECT_TRUE(board().sameColorList.empty());
        EXPECT_TRUE(board().changingList.empty());
    }
};
