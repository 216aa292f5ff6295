// The screens over the real game: the settings popup's actions on the board, the
// back key, and pictures of the splash screen and of a popup over the play scene.
#include "tests/play/PlayFrame.h"

#include "board/Board.h"
#include "core/Configure.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/UIImage.h"
#include "engine/UILayout.h"
#include "meta/screens/Popup.h"
#include "meta/screens/Transition.h"

using namespace playtest;

namespace {
class ScreensTest : public PlayFrame {
protected:
    std::vector<std::string> Popups() {
        std::vector<std::string> out;
        for (Popup* p : Popup::OpenPopups(engine)) out.push_back(p->gameObject()->name);
        return out;
    }
    void Click(const std::string& path) {
        std::string error;
        ASSERT_TRUE(console.Click(path, error)) << error;
    }
    void Back() {
        engine.input().BackKey();
        console.Step(0.25);
        console.WaitForTransition();
    }
    Board& board() { return *console.board(); }
    // The drawn pixel at the centre of a UI object, plus an offset in canvas units.
    eng::Rgba AtObject(const std::string& path, eng::Vec2 offset = {}) {
        eng::GameObject* g = console.FindButton(path);
        if (!g) g = engine.Find(path);
        EXPECT_NE(g, nullptr) << path;
        if (!g) return {};
        eng::Vec2 s = *eng::UILayout::ScreenPoint(*g, offset);
        return target.GamePixel(int(s.x), int(s.y));
    }
};

int Brightness(eng::Rgba c) { return c.r + c.g + c.b; }
}  // namespace

TEST_F(ScreensTest, SettingsPopupHoldsTheBoardAndItsCloseMapAndReplayActOnIt) {
    Play(1, 3);
    Click("Settings");
    EXPECT_EQ(Popups(), (std::vector<std::string>{"SettingsPopup(Clone)"}));
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);

    Click("SettingsPopup(Clone)/Close");
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
    EXPECT_TRUE(Popups().empty());
    console.Step(0.5);
    EXPECT_EQ(engine.Find("SettingsPopup(Clone)"), nullptr) << "gone 0.5 s after closing";

    // Not while the board is busy.
    board().state = GAME_STATE::PRE_WIN_AUTO_PLAYING;
    Click("Settings");
    EXPECT_TRUE(Popups().empty()) << testing::PrintToString(Popups());
    board().state = GAME_STATE::WAITING_USER_SWAP;

    Configure::instance->autoPopup = 0;
    Click("Settings");
    Click("SettingsPopup(Clone)/Map");
    EXPECT_EQ(engine.activeScene(), "Map");
    EXPECT_EQ(Configure::instance->autoPopup, 0);
    EXPECT_FALSE(Transition::running());

    Play(1, 3);
    Click("Settings");
    Click("SettingsPopup(Clone)/Replay");
    EXPECT_EQ(engine.activeScene(), "Map");
    console.Step(0.6);
    EXPECT_EQ(Configure::instance->autoPopup, 0) << "taken by the map";
    EXPECT_EQ(Popups(), (std::vector<std::string>{"LevelPopup(Clone)"})) << "the map reopens the level it came from";
}

TEST_F(ScreensTest, BackKeyClosesTheTopmostPopupElseAsksBeforeLeaving) {
    Play(1, 3);
    Back();
    EXPECT_EQ(Popups(), (std::vector<std::string>{"ExitGame(Clone)"}));
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP) << "the board takes no touches under the dialog";
    Back();
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
    EXPECT_FALSE(engine.quitRequested());

    Click("Settings");
    Back();  // as its Close button: the board is released too
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);

    Back();
    Click("ExitGame(Clone)/Exit");
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(ScreensTest, SplashScreenDrawsItsArtAndOffersTheTouchOnceReady) {
    ASSERT_TRUE(engine.LoadSceneNow("Splash"));
    console.Step(1);
    Render();
    NoPlaceholders();
    eng::GameObject* play = engine.Find("PlayText");
    ASSERT_NE(play, nullptr) << "the desktop counts as ready at once";
    EXPECT_EQ(engine.Find("LoadText"), nullptr);
    // The title's ribbon, left of the word: its red.
    eng::Rgba ribbon = AtObject("Ribbon", {-250, 0});
    EXPECT_GT(ribbon.r, 180);
    EXPECT_LT(ribbon.g, 110);
    // A touch anywhere goes to the map.
    Click("TouchStart");
    EXPECT_EQ(engine.activeScene(), "Map");
    EXPECT_NE(console.FindButton("Level 1"), nullptr);
}

TEST_F(ScreensTest, APopupOverThePlaySceneDrawsItsPanelAboveTheDimmedBoardAndButtons) {
    Play(1, 3);
    Render();
    eng::Rgba boardBefore = target.GamePixel(40, 640);  // the board's left edge, beside the panel
    eng::Rgba buttonBefore = AtObject("Settings");
    Click("Settings");
    console.Step(1);
    Render();
    NoPlaceholders();
    // The panel, cream, where the board was.
    eng::Rgba panel = AtObject("SettingsPopup(Clone)", {0, -290});
    EXPECT_GT(panel.r, 235);
    EXPECT_GT(panel.g, 205);
    EXPECT_GT(panel.b, 170);
    // A green button on it, with its label over it.
    eng::Rgba replay = AtObject("SettingsPopup(Clone)/Replay", {-140, 0});
    EXPECT_GT(replay.g, replay.r + 40);
    // Outside the panel the board and the settings button lie under the dim: 40 % of their light.
    eng::Rgba boardAfter = target.GamePixel(40, 640);
    eng::Rgba buttonAfter = AtObject("Settings");
    EXPECT_NEAR(Brightness(boardAfter), 0.4 * Brightness(boardBefore) + 3 * 6, 12);
    EXPECT_NEAR(Brightness(buttonAfter), 0.4 * Brightness(buttonBefore) + 3 * 6, 12);
}

TEST_F(ScreensTest, TutorialPanelDrawsItsCardHandAndMaskOverTheBoardAndNextLeadsOn) {
    Play(1, 3);
    eng::GameObject* help = engine.Find("Help");
    ASSERT_NE(help, nullptr);
    eng::GameObject* first = help->FindChild("Level 1 Step 1");
    ASSERT_NE(first, nullptr) << "the first hint shows once the level waits for a swap";
    // Until Next is pressed the board lies under the mask and takes no swap.
    std::string error;
    ASSERT_TRUE(console.Drag(5, 1, app::PlayConsole::Direction::right, error)) << error;
    EXPECT_FALSE(board().lockSwap);
    EXPECT_FALSE(Configure::instance->touchIsSwallowed) << "released with the finger";
    // Next, pressed where it is drawn: the board ignores that touch, the swap step follows.
    eng::GameObject* next = first->FindChild("Next");
    ASSERT_NE(next, nullptr);
    eng::Vec2 at = Screen(next->position());
    engine.input().PointerDown(at);
    console.Step(1.0 / 60);
    EXPECT_TRUE(Configure::instance->touchIsSwallowed);
    engine.input().PointerUp(at);
    console.Step(0.5);
    EXPECT_FALSE(Configure::instance->touchIsSwallowed);
    eng::GameObject* second = help->FindChild("Level 1 Step 2");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->activeSelf());
    Render();
    NoPlaceholders();
    // The two cells of the allowed swap (cells 5 and 14: column 5 of the first two rows) stay bright;
    // the rest of the board lies under the mask.
    Board& b = board();
    auto cell = [&](int i, int j) { return At(b.NodeLocalPosition(i, j) + eng::Vec3{0.3f, 0.3f, 0}); };
    int open = Brightness(cell(1, 5)), masked = Brightness(cell(5, 1));
    EXPECT_GT(open, 600) << "an uncovered cell";
    EXPECT_LT(masked, 400) << "a cell under the mask";
    // The card below the board shows its own picture, not the placeholder.
    eng::Rgba card = At(second->position() + eng::Vec3{-2.6f, 0, 0});
    EXPECT_GT(card.r, 230);
    EXPECT_GT(card.g, 200);
}

TEST_F(ScreensTest, TheSettingsPopupsSwitchesFlipAndKeepMusicAndSound) {
    Play(1, 3);
    Click("Settings");
    console.Step(0.5);
    auto& settings = engine.settings();
    int music = settings.GetInt("music_on", 0), sound = settings.GetInt("sound_on", 0);
    Click("SettingsPopup(Clone)/Music");
    Click("SettingsPopup(Clone)/Sound");
    EXPECT_EQ(settings.GetInt("music_on", 0), 1 - music);
    EXPECT_EQ(settings.GetInt("sound_on", 0), 1 - sound);
    // The switch shows its new state.
    auto* image = console.FindButton("SettingsPopup(Clone)/Music")->GetComponent<eng::UIImage>();
    EXPECT_EQ(image->sprite, music ? "Sprites/Screens/icon_music_off" : "Sprites/Screens/icon_music_on");
    Click("SettingsPopup(Clone)/Music");
    EXPECT_EQ(settings.GetInt("music_on", 0), music);
}
