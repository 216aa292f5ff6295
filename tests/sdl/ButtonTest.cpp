/*
 * Sends pointer events in screen pixels to a live engine and checks which of them reach the
 * listeners of a button or a toggle. The fixture puts one button on a canvas with a listener that
 * counts clicks, then runs a frame before the first event. Each button test moves the pointer,
 * lets a frame handle the event, and reads the count or the button's state. The toggle test builds
 * its own canvas and records the values its listener is told.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Toggle.h"
#include "engine/UIImage.h"
#include "engine/UIRaycast.h"
#include "engine/UIText.h"

using namespace eng;

namespace {

// A 720x1280 screen (one pixel per canvas unit) with a 200x100 button in the middle.
class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        ui = engine.CreateObject("Canvas");
        ui->AddComponent<Canvas>();
        buttonObject = Element("Play", ui, {0, 0}, {200, 100});
        buttonObject->AddComponent<UIImage>();
        button = buttonObject->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        engine.Frame(1.0f / 60);  // Start
    }
    GameObject* Element(const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
        GameObject* g = engine.CreateObject(name, parent);
        RectTransform::Ensure(*g)->sizeDelta = size;
        g->SetLocalPosition({pos.x, pos.y, 0});
        return g;
    }
    // The frame after the event means a press is handled before its release is sent. A test that
    // wants both in the same frame has to call the input directly.
    void Down(Vec2 p) {
        engine.input().PointerDown(p);
        engine.Frame(1.0f / 60);
    }
    void Up(Vec2 p) {
        engine.input().PointerUp(p);
        engine.Frame(1.0f / 60);
    }
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
    }
    // The 200x100 button centred on (360, 640) spans x 260 to 460 and y 590 to 690. If its size
    // changes, kInside must stay within those edges and kOutside beyond them.
    static constexpr Vec2 kCentre{360, 640};
    static constexpr Vec2 kInside{450, 680};   // near the corner, still inside
    static constexpr Vec2 kOutside{470, 640};  // 10 past the right edge

    Engine engine;
    GameObject* ui = nullptr;
    GameObject* buttonObject = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, PressAndReleaseOverTheButtonClicks) {
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    Tap(kInside);
    EXPECT_EQ(clicks, 2);
    Tap(kOutside);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ReleaseMustFollowAPressOnTheSameButton) {
    Down(kCentre);
    EXPECT_TRUE(button->pressed());
    Up(kOutside);  // slid off before letting go
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->pressed());
    Down(kOutside);
    // The move gets no frame of its own: Up sends the release at the same point, and one frame
    // handles both.
    engine.input().PointerMove(kCentre);
    Up(kCentre);  // slid on
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, PressAndReleaseInOneFrameStillClicks) {
    engine.input().PointerDown(kCentre);
    engine.input().PointerUp(kCentre);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AGraphicOnTopTakesThePress) {
    // Created after the button under the same parent, so it lies over it. Being half transparent
    // does not stop it from catching the pointer.
    GameObject* cover = Element("Dimmer", ui, {0, 0}, {720, 1280});
    auto* img = cover->AddComponent<UIImage>();
    img->color = {0, 0, 0, 0.5f};
    Tap(kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(UIRaycast::Topmost(engine, kCentre), cover);
    // One that does not catch the pointer lets it through.
    img->raycastTarget = false;
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    // A later canvas is on top of the earlier one.
    cover->SetActive(false);
    GameObject* popup = engine.CreateObject("Popup");
    // With order 5 the 400x400 panel covers the whole button and takes the tap; at -5 the same
    // panel falls below the first canvas and the button gets it.
    popup->AddComponent<Canvas>()->sortingOrder = 5;
    Element("Panel", popup, {0, 0}, {400, 400})->AddComponent<UIImage>();
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    popup->GetComponent<Canvas>()->sortingOrder = -5;
    Tap(kCentre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, PressOnTheButtonsOwnLabelCounts) {
    auto* label = Element("Label", buttonObject, {0, 0}, {180, 80})->AddComponent<UIText>();
    label->text = "Play";
    // Makes the label itself the graphic that is hit, so the click has to be credited to the
    // button that is its parent.
    label->raycastTarget = true;
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NotInteractableOrHiddenButtonsDoNothing) {
    button->interactable = false;
    Tap(kCentre);
    // Clicking from code obeys the same conditions as the pointer, and the result tells whether
    // the click was made. ClickObject looks the button up by name and also returns false when it
    // is hidden or no such object exists.
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    buttonObject->SetActive(false);
    Tap(kCentre);
    EXPECT_FALSE(Button::ClickObject(engine, "Play"));
    EXPECT_EQ(clicks, 0);
    buttonObject->SetActive(true);
    EXPECT_TRUE(Button::ClickObject(engine, "Play"));
    EXPECT_FALSE(Button::ClickObject(engine, "NoSuchButton"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressedButtonDarkensUntilReleased) {
    auto* img = buttonObject->GetComponent<UIImage>();
    // Down without Up leaves the button held, so the tint can be read in between. It is read
    // through drawColor(), the colour the image is drawn with.
    Down(kCentre);
    EXPECT_LT(img->drawColor().r, 1.0f);
    Up(kCentre);
    EXPECT_EQ(img->drawColor(), Color::white());
}

TEST_F(ButtonTest, HitAreaScalesWithTheScreen) {
    // Twice the reference size: the button is 400x200 pixels around (720, 1280).
    engine.screenWidth = 1440;
    engine.screenHeight = 2560;
    // The scale is sqrt(2 * 2) = 2, so the half width of 100 units becomes 200 pixels: 190 from
    // the centre hits and 210 misses.
    Tap({720 + 190, 1280});
    EXPECT_EQ(clicks, 1);
    Tap({720 + 210, 1280});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ButtonClickedByItsListenerDestroyingItIsSafe) {
    // Destroys the button while its own onClick is still calling listeners. The fixture's counter
    // must still read 1, and the object can no longer be found after a further frame.
    button->onClick.AddListener([this] { engine.Destroy(buttonObject); });
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(engine.Find("Play"), nullptr);
}

TEST(ToggleTest, ClickFlipsTheValueShowsTheTickAndTellsListeners) {
    Engine engine;
    GameObject* ui = engine.CreateObject("Canvas");
    ui->AddComponent<Canvas>();
    GameObject* box = engine.CreateObject("Sound", ui);
    RectTransform::Ensure(*box)->sizeDelta = {64, 64};
    box->AddComponent<UIImage>();
    GameObject* tick = engine.CreateObject("Tick", box);
    auto* toggle = box->AddComponent<Toggle>();
    toggle->SetGraphic(tick);
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(toggle->isOn());
    engine.input().PointerDown({360, 640});
    engine.input().PointerUp({360, 640});
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(tick->activeSelf());
    EXPECT_TRUE(toggle->Click());
    EXPECT_TRUE(tick->activeSelf());
    toggle->SetIsOn(true);  // no change, no call
    // Moves the tick like the other setters but calls no listener, so the list holds just the
    // pointer click (false) and Click() (true).
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(tick->activeSelf());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
