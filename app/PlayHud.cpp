/*
 * Builds the play screen's level display in code, without a template. BuildPlayHud makes the
 * canvas and hangs the two panels on it, and the small helpers create each element, picture and
 * label. The lasting result is the wiring: handles to the texts and images go into the UITop and
 * UITarget components, and the board receives handles as well. It sets starting values only and
 * does no work per frame.
 */
#include "app/PlayHud.h"

#include <algorithm>
#include <string>

#include "board/Board.h"
#include "board/targets/UITarget.h"
#include "board/targets/UITop.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace app {
using namespace eng;

namespace {
constexpr Color kInk{0.36f, 0.13f, 0.30f, 1};  // outline of the labels, the plum of the frame shadow
constexpr Color kCaption{1.0f, 0.93f, 0.82f, 1};
const std::string kUi = "Sprites/Prefabs/PlayScene/UI/";

// The layout, in canvas units (y up, from the anchor at the top centre).
constexpr float kTopY = -82, kTopW = 700, kTopH = 152;
// Measured from their centres, the top panel covers -6 to -158 and this one -162 to -272, a gap of
// 4. The lower edge is kHudHeight, which the camera framing uses, so the two must change together.
constexpr float kTargetY = -217, kTargetW = 640, kTargetH = 110;
// Slots 136 wide at a spacing of 150 leave 14 between them; four take 3 * 150 + 136 = 586 of the
// panel's 640.
constexpr float kSlotW = 136, kSlotH = 96, kSlotSpacing = 150;
constexpr float kBarW = 380, kBarH = 34;

// The anchor is a fraction of the parent's size and pos is the offset from that point, so {0.5, 1}
// with a negative y hangs an element below the parent's top edge.
GameObject* Element(Engine& engine, const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* g = engine.CreateObject(name, parent);
    auto* rt = RectTransform::Ensure(*g);
    rt->SetAnchor(anchor);
    rt->sizeDelta = size;
    g->SetLocalPosition({pos.x, pos.y, 0});
    return g;
}

UIImage* Image(GameObject* g, const std::string& sprite, bool keepAspect = false) {
    auto* i = g->AddComponent<UIImage>();
    i->sprite = sprite;
    i->preserveAspect = keepAspect;
    i->raycastTarget = false;
    return i;
}

// The outline grows with the text: sizes 58, 48 and 44 get width 3, while 34 and 26 get 2.
UIText* Label(GameObject* g, int size, Color c, const char* text = "") {
    auto* t = g->AddComponent<UIText>();
    t->fontSize = size;
    t->bold = true;
    t->color = c;
    t->outline = true;
    t->outlineColor = kInk;
    t->outlineWidth = size >= 40 ? 3 : 2;
    t->text = text;
    return t;
}

UITop* BuildTop(Engine& engine, GameObject* canvas) {
    GameObject* panel = Element(engine, "UITop", canvas, {0.5f, 1}, {0, kTopY}, {kTopW, kTopH});
    Image(panel, kUi + "TopPanel");
    auto* top = panel->AddComponent<UITop>();

    GameObject* moves = Element(engine, "Moves", panel, {0.5f, 0.5f}, {-258, 4}, {132, 132});
    Image(moves, kUi + "MovesBadge");
    Label(Element(engine, "Caption", moves, {0.5f, 0.5f}, {0, 33}, {124, 32}), 26, kCaption, "Moves");
    top->movesText = MakeHandle(Label(Element(engine, "Value", moves, {0.5f, 0.5f}, {0, -12}, {130, 64}), 58, Color::white()));

    top->levelText = MakeHandle(Label(Element(engine, "Level", panel, {0.5f, 0.5f}, {0, 46}, {360, 40}), 34, Color::white()));
    top->scoreText = MakeHandle(Label(Element(engine, "Score", panel, {0.5f, 0.5f}, {0, 4}, {360, 54}), 48, Color::white()));

    GameObject* bar = Element(engine, "Progress", panel, {0.5f, 0.5f}, {0, -44}, {kBarW, kBarH});
    Image(bar, kUi + "ProgressTrack");
    GameObject* fill = engine.CreateObject("Fill", bar);
    RectTransform::Ensure(*fill)->Stretch();
    UIImage* fillImage = Image(fill, kUi + "ProgressFill");
    fillImage->fillMethod = FillMethod::Horizontal;
    fillImage->fillOrigin = 0;
    fillImage->fillAmount = 0;
    top->progess = MakeHandle(fillImage);
    // The marks come from the values the new UITop starts with. Each one serves as a horizontal
    // anchor, a fraction of the bar's width: a mark of 0.5 would put its star 190 units along the
    // 380 wide bar.
    float marks[] = {top->progress1, top->progress2, top->progress3};
    Handle<UIImage>* stars[] = {&top->progressStar1, &top->progressStar2, &top->progressStar3};
    for (int k = 0; k < 3; ++k) {
        std::string name = "Star" + std::to_string(k + 1);
        // The last mark sits a little inside the bar's end so it stays on the panel.
        float at = std::min(marks[k], 0.96f);
        *stars[k] = MakeHandle(Image(Element(engine, name.c_str(), bar, {at, 0.5f}, {0, 0}, {46, 46}), kUi + "StarMark", true));
    }

    top->cake = MakeHandle(Image(Element(engine, "Cake", panel, {0.5f, 0.5f}, {264, 6}, {134, 134}), "", true));
    return top;
}

UITarget* BuildTargets(Engine& engine, GameObject* canvas, Board& board) {
    GameObject* panel = Element(engine, "UITarget", canvas, {0.5f, 1}, {0, kTargetY}, {kTargetW, kTargetH});
    Image(panel, kUi + "TargetPanel");
    auto* targets = panel->AddComponent<UITarget>();
    targets->slotSpacing = kSlotSpacing;
    // The members are references, so assigning through a slot in the loop fills the UITarget's
    // handles and the board's target anchor directly. A copy here would leave them unset.
    struct Fields {
        Handle<UIImage>& image;
        Handle<UIText>& amount;
        Handle<UIImage>& tick;
        Handle<GameObject>& anchor;
    } slots[] = {{targets->target1, targets->target1Amount, targets->target1Tick, board.target1},
                 {targets->target2, targets->target2Amount, targets->target2Tick, board.target2},
                 {targets->target3, targets->target3Amount, targets->target3Tick, board.target3},
                 {targets->target4, targets->target4Amount, targets->target4Tick, board.target4}};
    for (int k = 0; k < 4; ++k) {
        std::string name = "Target" + std::to_string(k + 1);
        // Centres the row on the panel: k = 0 to 3 gives x = -225, -75, 75 and 225.
        float x = (float(k) - 1.5f) * kSlotSpacing;
        GameObject* frame = Element(engine, name.c_str(), panel, {0.5f, 0.5f}, {x, -2}, {kSlotW, kSlotH});
        Image(frame, kUi + "SlotFrame");
        GameObject* picture = Element(engine, "Image", frame, {0.5f, 0.5f}, {-30, 0}, {74, 74});
        slots[k].image = MakeHandle(Image(picture, "", true));
        // The board's anchor is the picture and not the frame, so its position lies 30 units left
        // of the slot's centre.
        slots[k].anchor = MakeHandle(picture);
        slots[k].amount = MakeHandle(Label(Element(engine, "Amount", frame, {0.5f, 0.5f}, {34, 0}, {70, 56}), 44, Color::white()));
        // The tick has the same centre as the amount, so the two overlap if both are shown.
        slots[k].tick = MakeHandle(Image(Element(engine, "Tick", frame, {0.5f, 0.5f}, {34, 0}, {52, 52}), kUi + "Tick", true));
    }
    return targets;
}
}  // namespace

// The board must exist before this call, since its handles are filled here. Another call would
// create a second canvas and point the board at the new panels.
void BuildPlayHud(Engine& engine, Board& board) {
    GameObject* canvas = engine.CreateObject("PlayHud");
    canvas->AddComponent<Canvas>();
    board.UITop = MakeHandle(BuildTop(engine, canvas));
    board.UITarget = MakeHandle(BuildTargets(engine, canvas, board));
}

}  // namespace app
