#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/Modes.h"
#include "board/Board.h"
#include "board/BoardText.h"
#include "board/Item.h"
#include "board/Node.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "core/LevelText.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"

// An engine with the game's component types, a Configure and a LevelLoader, and a
// board built from board text (see core/LevelText.h).
class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        app::RegisterComponents();
        engine.random().Seed(7);
        engine.CreateObject("Configure")->AddComponent<Configure>();
        loader = engine.CreateObject("LevelLoader")->AddComponent<LevelLoader>();
        // A chosen level, so a board does not fall back to the showcase level.
        loader->level = 1;
    }

    // Reads the text into the loader (failing the test on a problem) and builds the grid.
    Board& Build(const std::string& text) {
        auto r = LevelText::Parse(text);
        EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
        loader->SetLevel(r.level);
        return BuildLoaded();
    }
    // Builds the grid from whatever the loader holds.
    Board& BuildLoaded() {
        eng::GameObject* obj = engine.CreateObject("Board");
        obj->SetActive(false);  // the grid is built by hand here, not by the board's own start
        board = obj->AddComponent<Board>();
        board->SetEnabled(false);
        obj->SetActive(true);
        board->GenerateBoard();
        return *board;
    }

    Item* At(int i, int j) const {
        Node* n = board->GetNode(i, j);
        return n ? n->item.get() : nullptr;
    }
    std::string Text() const { return BoardText::Print(*board); }

    eng::Engine engine;
    LevelLoader* loader = nullptr;
    Board* board = nullptr;
};
