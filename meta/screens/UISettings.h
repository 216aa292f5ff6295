#pragma once
#include "engine/Behaviour.h"
#include "engine/Handle.h"

class Board;
class PopupOpener;

// The play scene's settings button: opens the settings popup while the board
// waits for a swap, and holds the board until the popup closes.
class UISettings : public eng::Behaviour {
public:
    eng::Handle<Board> board;
    eng::Handle<PopupOpener> settingsPopup;

    // Finds the board by name and the opener on its own object, and binds its button.
    void Start() override;
    void SettingsClick();
};

// The settings popup: music and sound switches, back to the map, replay, close.
class UISettingsPopup : public eng::Behaviour {
public:
    // Binds the buttons "Map", "Replay", "Close", "Music" and "Sound" found by name.
    void Awake() override;
    void GoToMap();
    void Replay();
    void CloseButtonClick();
    void ButtonClickAudio();
};
