#pragma once
#include <string>

#include "engine/Behaviour.h"

// The exit dialog: leave the game, go on playing, or visit the store page. While
// it is open over a board that waits for a swap, the board takes no touches.
class ExitGame : public eng::Behaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/Common/ExitGame";
    // The store page; a setting of the build.
    std::string storeAddress = "https://example.org/cookie";

    // Binds "Exit", "Continue" and "Rate" found by name, and holds the board.
    void Awake() override;
    void OnDestroy() override;
    void ClickExitGame();
    void ClickContinue();
    void ClickGotoVarnel();

private:
    bool heldBoard_ = false;
};
