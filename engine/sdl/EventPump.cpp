/*
 * Passes SDL events on to the engine's input and application calls and returns what the window's
 * owner must do itself. Mouse and touch share one pointer: fingerDown_ and finger_ hold on to the
 * first finger, while SDL's imitation mouse events are dropped so that a tap does not count twice.
 * Positions go through ToGame, which needs the sizes last given to SetMapping. Minimising and
 * mobile background events meet in Pause, which passes on changes alone.
 */
#include "EventPump.h"

#include "engine/Engine.h"

namespace eng {

void EventPump::SetMapping(Vec2 windowSize, Vec2 outputSize, const PixelRect& gameArea) {
    window_ = windowSize;
    output_ = outputSize;
    area_ = gameArea;
}

Vec2 EventPump::ToGame(Vec2 p) const { return Letterbox::WindowToGame(p, window_, output_, area_); }

Vec2 EventPump::FingerToGame(float nx, float ny) const {
    // Finger positions are fractions of the window.
    return ToGame({nx * window_.x, ny * window_.y});
}

void EventPump::Pause(Engine& engine, bool on) {
    // Several events can ask for the same state, such as SHOWN followed by RESTORED; the engine
    // hears of the first.
    if (paused_ == on) return;
    paused_ = on;
    engine.ApplicationPause(on);
}

EventPump::Action EventPump::Handle(const SDL_Event& e, Engine& engine) {
    Input& in = engine.input();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A touch also arrives as a mouse event; the finger events handle it.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.PointerDown(ToGame({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.PointerUp(ToGame({float(e.button.x), float(e.button.y)}));
            break;
        // While a finger is held, mouse movement is ignored, so the pointer does not jump between
        // the two.
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && !fingerDown_)
                in.PointerMove(ToGame({float(e.motion.x), float(e.motion.y)}));
            break;
        case SDL_MOUSEWHEEL:
            // SDL reports a FLIPPED wheel with its sign turned; negating it makes 1 mean the same
            // under either setting.
            in.Wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -float(e.wheel.y) : float(e.wheel.y));
            break;
        case SDL_FINGERDOWN:
            // Later fingers are ignored until the held one lifts: with finger 5 down, finger 6 may
            // land and lift without a PointerDown or PointerUp.
            if (!fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                in.PointerDown(FingerToGame(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_) in.PointerMove(FingerToGame(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                in.PointerUp(FingerToGame(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats; without this, holding F11 would keep switching fullscreen
            // on and off.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) in.BackKey();
            if (e.key.keysym.sym == SDLK_F11) return Action::ToggleFullscreen;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: engine.ApplicationFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: engine.ApplicationFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized_ = true;
                    Pause(engine, true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimized_ = false;
                    Pause(engine, false);
                    return Action::Resized;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return Action::Resized;
                case SDL_WINDOWEVENT_EXPOSED:
                    return Action::Redraw;
                default: break;
            }
            break;
        // These leave minimized_ as it is, so paused() can be true while minimized() is false.
        case SDL_APP_WILLENTERBACKGROUND: Pause(engine, true); break;
        case SDL_APP_DIDENTERFOREGROUND: Pause(engine, false); break;
        case SDL_QUIT:
            if (!engine.quitRequested()) engine.ApplicationQuit();
            break;
        default: break;
    }
    return Action::None;
}

}  // namespace eng
