#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace eng {
class GameObject;
}

// The tutorial of the early levels: hint panels (a card, a hand, an arrow and a
// mask round the one swap allowed) shown step by step as the player makes the
// moves they ask for. It lives on the object "Help" of the play scene (or of the
// map, `onMap`); the first one is `instance`, a second destroys itself. It also
// passes the pointer to the shown panel's buttons and mask, before the board
// looks at the same press.
class Help : public eng::Behaviour {
public:
    static inline eng::Handle<Help> instance;

    int step = 0;
    eng::Handle<eng::GameObject> current;
    bool help = false;
    bool onMap = false;

    // The levels whose play scene has a tutorial.
    static bool HasTutorial(int level);
    // The template path and the instance name of a panel: "Level 3 Step 2".
    static std::string PanelPath(int level, int step);
    static std::string PanelName(int level, int step);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Show();
    void ShowOnMap();
    void Hide();
    void HideOnSwapBack();
    void SelfDisactive();

    // Makes panel `panelStep` of `level` a child of this object with scale 1, as
    // `current`; null when its template is missing (logged).
    eng::GameObject* CreatePanel(int level, int panelStep, bool begin = false);
    static int PlayedLevel();

private:
    eng::Handle<eng::Component> pressed_;  // the panel control the pointer went down on
};

// A hint panel: its arrow bobs, its buttons and mask hold the board's touches.
class HelpPopup : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> arrow;

    void Awake() override;
    void Start() override;
    void NextButtonDown();
    void NextButtonUp();
    void SkipButtonDown();
    void SkipButtonUp();
    void MaskDown();
    void MaskUp();
};

// A pressable part of a hint panel ("Next", "Skip" or a piece of the mask): a
// picture with a collider; Help sends it the pointer.
class HelpControl : public eng::Component {
public:
    enum class Kind { next, skip, mask };
    Kind kind = Kind::mask;
};
