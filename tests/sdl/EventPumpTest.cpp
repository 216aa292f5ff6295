/*
 * Feeds hand-built SDL events through an EventPump into an Engine and checks what game code then
 * sees. Input events go in with Send, Frame runs one engine frame, and InputProbe copies the input
 * state during its Update for the checks to read. Application events take another path: AppEvents
 * appends a word to a shared log in each callback, and the action returned by Send tells the
 * window's owner what to do.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/sdl/EventPump.h"

using namespace eng;

namespace {

// What Update saw of the input (the "this frame" flags clear when the frame ends).
struct InputProbe : Behaviour {
    bool down = false, up = false, held = false, back = false;
    Vec2 pos;
    void Update() override {
        const Input& in = gameObject()->engine().input();
        down = in.GetMouseButtonDown();
        up = in.GetMouseButtonUp();
        held = in.GetMouseButton();
        back = in.backKeyDown();
        pos = in.mousePosition();
    }
};

struct AppEvents : Behaviour {
    // Set by the fixture before any event is sent, since the callbacks write straight through it.
    std::vector<std::string>* log = nullptr;
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};

// A high-density window: 360x640 points drawn as 720x1280 pixels, no bars.
class EventPumpTest : public ::testing::Test {
protected:
    EventPumpTest() {
        // With this mapping a mouse position doubles on its way to game pixels: 90 points across
        // become 180 pixels.
        pump.SetMapping({360, 640}, {720, 1280}, {0, 0, 720, 1280});
        engine.CreateObject("App")->AddComponent<AppEvents>()->log = &log;
        in = engine.CreateObject("Probe")->AddComponent<InputProbe>();
    }
    EventPump::Action Send(SDL_Event e) { return pump.Handle(e, engine); }
    // SDL keeps motion and button data in different members of one union, so the type decides
    // which one is filled.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    // Finger positions are fractions of the window measured from its top left corner, unlike the
    // mouse's window points.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    void Frame() { engine.Frame(1.0f / 60); }

    Engine engine;
    EventPump pump;
    std::vector<std::string> log;
    InputProbe* in = nullptr;
};

TEST_F(EventPumpTest, MouseIsThePointerInGamePixelsWithYUp) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 90, 160));
    Frame();
    EXPECT_TRUE(in->down);
    // 160 points down is 320 pixels from the top, which is 960 from the bottom.
    EXPECT_EQ(in->pos, Vec2(180, 1280 - 320));
    Send(Mouse(SDL_MOUSEMOTION, 100, 160));
    Frame();
    EXPECT_TRUE(in->held);
    EXPECT_FALSE(in->down);
    EXPECT_EQ(in->pos.x, 200);
    Send(Mouse(SDL_MOUSEBUTTONUP, 100, 160));
    Frame();
    EXPECT_TRUE(in->up);
    EXPECT_FALSE(in->held);
}

TEST_F(EventPumpTest, TouchIsTheSamePointerAndOnlyTheFirstFingerCounts) {
    Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    // SDL also reports the touch as a mouse press; it must not press twice.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 180, 160, SDL_TOUCH_MOUSEID));
    Send(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger
    Frame();
    EXPECT_TRUE(in->down);
    EXPECT_EQ(in->pos, Vec2(360, 960));
    // Finger 8 never became the pointer, so lifting it must leave the press of finger 7 held.
    Send(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    Frame();
    EXPECT_TRUE(in->held);
    EXPECT_FALSE(in->up);
    Send(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.25f));
    // The release carries its own position: y ends at 1280 - 0.5 * 1280 = 640, not at the 960 of
    // the motion before it.
    Send(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    Frame();
    EXPECT_TRUE(in->up);
    EXPECT_EQ(in->pos, Vec2(180, 640));
}

TEST_F(EventPumpTest, EscapeAndAndroidBackAreTheBackKeyAndF11IsForTheWindow) {
    Send(Key(SDLK_ESCAPE));
    Frame();
    EXPECT_TRUE(in->back);
    Frame();
    EXPECT_FALSE(in->back);
    Send(Key(SDLK_AC_BACK));
    Frame();
    EXPECT_TRUE(in->back);
    // No frame runs between this key and the last check, so that check also shows that F11 does
    // not count as back.
    EXPECT_EQ(Send(Key(SDLK_F11)), EventPump::Action::ToggleFullscreen);
    SDL_Event repeat = Key(SDLK_ESCAPE);
    repeat.key.repeat = 1;  // a held key does not go back again and again
    Send(repeat);
    Frame();
    EXPECT_FALSE(in->back);
}

TEST_F(EventPumpTest, WindowEventsRaiseTheApplicationEvents) {
    Frame();
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(pump.minimized());
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));  // once is enough
    EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_RESTORED)), EventPump::Action::Resized);
    // RESTORED has already resumed the application, so SHOWN must not log a second "resume".
    Send(Window(SDL_WINDOWEVENT_SHOWN));
    Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_SIZE_CHANGED)), EventPump::Action::Resized);
    EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_EXPOSED)), EventPump::Action::Redraw);  // the pixels are gone
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    Send(bg);
    bg.type = SDL_APP_DIDENTERFOREGROUND;
    Send(bg);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    // Asking twice still logs a single "quit".
    Send(quit);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "focus", "pause", "resume", "quit"}));
}

}  // namespace
