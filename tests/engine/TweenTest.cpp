/*
 * Runs tweens through whole engine frames and checks the frame and value of their steps. A Tween
 * call only queues the work: without a delay, the start callback, the capture of the from-values
 * and the first step come in the next tween stage, which lies after Update and the routines but
 * before LateUpdate. Stopping or replacing a tween, or destroying its object, ends it without the
 * complete callback. The callbacks log entries such as "start@1", so order and timing are checked
 * together, and the engine's tween count shows whether something is still running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tween.h"

using namespace eng;

namespace {

// A power of two, so elapsed times add up exactly and frame numbers are predictable.
constexpr float kDt = 0.125f;

// Lets a test run its own code in a chosen stage of the frame, which decides whether a tween
// created there still steps in that frame. An empty function is skipped.
struct Hooks : Behaviour {
    std::function<void()> update, lateUpdate;
    void Update() override {
        if (update) update();
    }
    void LateUpdate() override {
        if (lateUpdate) lateUpdate();
    }
    // The callable is a parameter, so the coroutine's frame keeps its own copy across the wait and
    // the caller may pass a temporary.
    Routine AfterOneFrame(std::function<void()> f) {
        co_await NextFrame{};
        f();
    }
};

struct TweenTest : ::testing::Test {
    Engine engine;
    GameObject* obj = engine.CreateObject("Piece");
    std::vector<std::string> log;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kDt);
    }
    uint64_t frame() const { return engine.time().frameCount; }
    // The text is copied into the callback, which outlives this call, and the frame number is read
    // when the callback runs, not when it is made.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(frame())); };
    }
};

// For values on the way, where interpolation may round. Final values are compared with == instead,
// because a tween must land exactly on its goal.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TweenTest, StartsAtFirstStepCapturesFromThereAndLandsExactly) {
    obj->SetPosition({0.1f, 0.2f, 0});
    // 0.3 and 0.7 have no exact binary form, so the == at the end can be trusted to notice a
    // result that was summed up or interpolated with rounding.
    const Vec3 goal{0.3f, 0.7f, 0};
    Tween::MoveTo(obj, goal,
                  {.time = 0.5f,
                   .easetype = EaseType::linear,
                   .onstart =
                       [&] {
                           Note("start")();
                           obj->SetPosition({1, 0, 0});  // from-values are taken after this
                       },
                   .oncomplete = Note("complete")});
    EXPECT_TRUE(log.empty());  // nothing inside the creating call
    EXPECT_EQ(obj->position(), (Vec3{0.1f, 0.2f, 0}));
    EXPECT_EQ(engine.tweens().count(), 1u);

    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start@1"}));
    // One step is 0.125 of 0.5 s, a quarter of the way. Counted from the 1 set in the start
    // callback, x is 1 - 0.7 * 0.25 = 0.825; counted from the old 0.1 it would be 0.15.
    ExpectNear(obj->position(), Vec3::Lerp({1, 0, 0}, goal, 0.25f));
    Frames(2);
    ExpectNear(obj->position(), Vec3::Lerp({1, 0, 0}, goal, 0.75f));
    EXPECT_EQ(log.size(), 1u);
    Frames(1);  // elapsed reaches 0.5 s in the fourth step
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "complete@4"}));
    EXPECT_EQ(obj->position(), goal);  // to the bit
    EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(TweenTest, FirstStepIsThisFrameBeforeTheTweenStageElseTheNext) {
    auto* hooks = obj->AddComponent<Hooks>();
    GameObject* other = engine.CreateObject("Other");
    // Each call moves the same object and so replaces the move before it. The replaced one has
    // already logged its start, so only the new tag appears.
    auto moveOther = [&](std::string tag) {
        Tween::MoveBy(other, {1, 0, 0}, {.time = 1, .onstart = Note(tag)});
    };
    // Frame 1: created in Update -> first step in frame 1.
    hooks->update = [&] {
        hooks->update = nullptr;
        moveOther("fromUpdate");
    };
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"fromUpdate@1"}));

    // Frame 2: created in LateUpdate (after the tween stage) -> frame 3.
    log.clear();
    hooks->lateUpdate = [&] {
        hooks->lateUpdate = nullptr;
        moveOther("fromLateUpdate");
    };
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"fromLateUpdate@3"}));

    // Frame 4: created by a tween callback during the tween stage -> frame 5.
    log.clear();
    // With a time of 0 this completes in its first step, which puts the callback inside the tween
    // stage. The tween it creates is not picked up by the pass already under way.
    Tween::ScaleTo(obj, {2, 2, 2}, {.time = 0, .oncomplete = [&] {
                                        Note("complete")();
                                        moveOther("fromCallback");
                                    }});
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"complete@4", "fromCallback@5"}));

    // Frame 6: created by a routine in the routine stage -> frame 6.
    log.clear();
    // The routine runs to its wait right here, between frames 5 and 6. It resumes in frame 6 ahead
    // of the tween stage, so the new tween still steps in that frame.
    hooks->StartCoroutine(hooks->AfterOneFrame([&] { moveOther("fromRoutine"); }));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"fromRoutine@6"}));
}

TEST_F(TweenTest, DelayCountsWholeFramesThenCapturesTheCurrentState) {
    // The delay of 0.25 s takes frames 1 and 2, and the four steps of the move fall in frames 3 to
    // 6.
    Tween::MoveTo(obj, {4, 0, 0}, {.time = 0.5f, .delay = 0.25f, .easetype = EaseType::linear,
                                   .onstart = Note("start"), .oncomplete = Note("complete")});
    Frames(1);
    obj->SetLocalPosition({2, 0, 0});  // moved while the delay runs
    Frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(obj->position(), (Vec3{2, 0, 0}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start@3"}));
    // A quarter of the way from the moved position: 2 + (4 - 2) * 0.25 = 2.5. Had the start been
    // captured when the tween was created, this would be 1.
    ExpectNear(obj->position(), {2.5f, 0, 0});
    Frames(3);
    EXPECT_EQ(log.back(), "complete@6");
    EXPECT_EQ(obj->position(), (Vec3{4, 0, 0}));
}

TEST_F(TweenTest, TimeZeroFinishesInItsFirstStep) {
    // Both callbacks fire in the same frame, start first, and no division by the zero time may
    // spoil the scale.
    Tween::ScaleTo(obj, {0, 0, 0}, {.time = 0, .onstart = Note("start"), .oncomplete = Note("complete")});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "complete@1"}));
    EXPECT_EQ(obj->localScale(), Vec3::zero());
}

TEST_F(TweenTest, CallbacksRunOnTheirTargetWithCapturedParameters) {
    GameObject* board = engine.CreateObject("Board");
    GameObject* item = engine.CreateObject("Item");
    // Holds the object as a handle, not a pointer, so parameters kept until a later callback can
    // tell whether the object still exists.
    struct Params {
        bool forced;
        Handle<GameObject> item;
    };
    std::vector<Params> received;
    auto params = Params{true, item->handle()};
    Tween::RotateTo(obj, {0, 0, 90}, {.time = 0.25f, .oncomplete = [&, params] { received.push_back(params); },
                                      .oncompletetarget = board});
    params.forced = false;  // the callable holds the values given at creation
    Frames(2);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].forced);
    EXPECT_EQ(received[0].item.get(), item);
}

TEST_F(TweenTest, CallbackIsSkippedWhenItsTargetIsGone) {
    // In each case target picks what the callbacks are tied to, and kill destroys that same thing
    // between the first step and the last.
    struct Case {
        const char* what;
        std::function<CallbackTarget(GameObject* board, Component* comp)> target;
        std::function<void(GameObject* board, Component* comp)> kill;
    };
    const std::vector<Case> cases = {
        {"destroyed object", [](GameObject* b, Component*) { return CallbackTarget(b); },
         [this](GameObject* b, Component*) { engine.Destroy(b); }},
        {"destroyed component", [](GameObject*, Component* c) { return CallbackTarget(c); },
         [this](GameObject*, Component* c) { engine.Destroy(c); }},
        {"handle of destroyed object", [](GameObject* b, Component*) { return CallbackTarget(b->handle()); },
         [this](GameObject* b, Component*) { engine.Destroy(b); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* board = engine.CreateObject("Board");
        auto* comp = board->AddComponent<Hooks>();
        GameObject* piece = engine.CreateObject("Piece");
        int starts = 0, completes = 0;
        // 0.25 s are two steps, so the tween is over before this round of the loop ends and no
        // callback outlives the counters it refers to.
        Tween::MoveTo(piece, {1, 1, 0}, {.time = 0.25f, .onstart = [&] { ++starts; },
                                         .onstarttarget = c.target(board, comp),
                                         .oncomplete = [&] { ++completes; },
                                         .oncompletetarget = c.target(board, comp)});
        Frames(1);
        // Proves that the callback does run while its target lives; otherwise the zero completions
        // below would show nothing.
        EXPECT_EQ(starts, 1);
        c.kill(board, comp);  // marked now, gone at the end of the frame
        Frames(1);
        EXPECT_EQ(completes, 0);
        EXPECT_EQ(piece->position(), (Vec3{1, 1, 0}));  // the tween itself still finished
        // Clears the piece away, with one frame for the destruction to happen, before the next
        // case creates another.
        engine.Destroy(piece);
        Frames(1);
    }
}

TEST_F(TweenTest, DestroyingTheTargetEndsItsTweensSilently) {
    GameObject* child = engine.CreateObject("Child", obj);
    auto childHandle = child->handle();
    int calls = 0;
    auto count = [&] { ++calls; };
    Tween::MoveBy(child, {1, 0, 0}, {.time = 1, .oncomplete = count});
    // The delay lasts four frames, so this tween is still waiting when its object goes in frame 3,
    // and even its start callback must stay silent.
    Tween::ScaleTo(obj, {2, 2, 2}, {.time = 1, .delay = 0.5f, .onstart = count, .oncomplete = count});
    // In frame 3 the parent is destroyed in Update, before the tween stage.
    auto* watcher = engine.CreateObject("Watcher")->AddComponent<Hooks>();
    Vec3 before, during;
    // Takes the position just before the tween stage, and the LateUpdate hook takes it just after.
    // The child still exists at both moments, so any step in between would show as a difference.
    watcher->update = [&] {
        if (frame() != 3) return;
        before = child->localPosition();
        engine.Destroy(obj);
    };
    watcher->lateUpdate = [&] {
        if (frame() == 3) during = child->localPosition();
    };
    Frames(3);
    EXPECT_EQ(during, before);  // no step for an object marked for destruction
    EXPECT_TRUE(childHandle.expired());
    EXPECT_EQ(engine.tweens().count(), 0u);
    // Thirteen frames in all are longer than either tween would have needed: 8 for the move, and 4
    // + 8 for the delayed scale.
    Frames(10);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, StopByNameOnObjectAndEverywhere) {
    GameObject* other = engine.CreateObject("Other");
    int completes = 0;
    auto done = [&] { ++completes; };
    Tween::ShakeRotation(obj, {0, 0, 50}, {.name = "HintAnimation", .time = 1, .oncomplete = done});
    Tween::MoveBy(obj, {1, 0, 0}, {.time = 0.5f, .oncomplete = done});
    Tween::ShakeRotation(other, {0, 0, 50}, {.name = "HintAnimation", .time = 1, .oncomplete = done});
    Frames(1);
    float shaken = obj->localRotation();
    Tween::Stop(obj, "HintAnimation");
    // The stop counts at once, without waiting for a frame. The unnamed move stays on this object,
    // and the shake of the same name on the other one is not touched.
    EXPECT_EQ(Tween::Count(obj), 1);
    EXPECT_EQ(Tween::Count(other), 1);
    // Nine frames in all: the move ends in the 4th and the other shake in the 8th, so both have
    // completed by the check.
    Frames(8);
    EXPECT_EQ(obj->localRotation(), shaken);  // left where it was
    EXPECT_EQ(completes, 2);                  // the move and the other shake

    Tween::ShakeRotation(obj, {0, 0, 50}, {.name = "HintAnimation", .oncomplete = done});
    Tween::ShakeRotation(other, {0, 0, 50}, {.name = "HintAnimation", .oncomplete = done});
    Tween::ScaleTo(other, {2, 2, 2}, {.name = "Grow", .time = 0.25f, .oncomplete = done});
    Tween::StopByName("HintAnimation");
    Frames(10);
    EXPECT_EQ(completes, 3);  // only "Grow"

    Tween::MoveBy(obj, {1, 0, 0}, {.oncomplete = done});
    Tween::ScaleTo(obj, {3, 3, 3}, {.oncomplete = done});
    // Without a name, Stop ends the move and the scale alike, and neither reports completion.
    Tween::Stop(obj);
    Frames(10);
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(TweenTest, StopFromItsOwnStartCallbackMovesNothing) {
    TweenHandle h;
    // The callback refers to h itself, not to a copy, and runs only in a later frame, when h has
    // been assigned. A copy taken here would be an empty handle.
    h = Tween::MoveTo(obj, {5, 0, 0}, {.time = 0.5f, .onstart = [&] { Tween::Stop(h); }});
    EXPECT_TRUE(h.running());
    Frames(4);
    EXPECT_FALSE(h.running());
    // The step that ran the start callback must notice the stop before it applies a value, or the
    // object would have moved once.
    EXPECT_EQ(obj->position(), Vec3::zero());
}

TEST_F(TweenTest, LoopRestartsAndPingPongReturnsWithoutCompleting) {
    GameObject* pong = engine.CreateObject("Pong");
    int completes = 0;
    Tween::MoveBy(obj, {0, 1, 0}, {.time = 0.5f, .easetype = EaseType::linear, .looptype = LoopType::loop,
                                   .oncomplete = [&] { ++completes; }});
    Tween::MoveBy(pong, {0, 1, 0}, {.time = 0.5f, .easetype = EaseType::linear, .looptype = LoopType::pingPong,
                                    .oncomplete = [&] { ++completes; }});
    // Four steps make one pass of 0.5 s. The loop shows its end value 1 in step 4 and goes
    // straight to 0.25 in step 5, so it never rests at 0. The ping-pong walks back down instead
    // and shows 0 in step 8.
    const std::vector<float> loopY = {0.25f, 0.5f, 0.75f, 1, 0.25f, 0.5f, 0.75f, 1, 0.25f};
    const std::vector<float> pongY = {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f};
    for (size_t i = 0; i < loopY.size(); ++i) {
        Frames(1);
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(obj->position().y, loopY[i]);
        EXPECT_EQ(pong->position().y, pongY[i]);
    }
    EXPECT_EQ(completes, 0);
    // A repeating tween never finishes by itself: it stays in the count until it is stopped,
    // replaced or loses its object.
    EXPECT_EQ(engine.tweens().count(), 2u);
}

TEST_F(TweenTest, PathRunsAtConstantSpeedWithAndWithoutLeadIn) {
    struct Case {
        bool movetopath;
        float time;
        std::vector<Vec3> checkpoints;  // after each step of 0.125 s
    };
    // Path length 3 (1 along y, then 2); the lead-in from the origin adds 1. Half a unit per step.
    const std::vector<Vec3> path = {{1, 0, 0}, {1, 1, 0}, {1, 3, 0}};
    const std::vector<Case> cases = {
        {false, 0.75f, {{1, 0.5f, 0}, {1, 1, 0}, {1, 1.5f, 0}, {1, 2, 0}, {1, 2.5f, 0}, {1, 3, 0}}},
        {true, 1.0f,
         {{0.5f, 0, 0}, {1, 0, 0}, {1, 0.5f, 0}, {1, 1, 0}, {1, 1.5f, 0}, {1, 2, 0}, {1, 2.5f, 0}, {1, 3, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.movetopath ? "lead-in" : "no lead-in");
        GameObject* g = engine.CreateObject("Runner");
        int completes = 0;
        // Without the lead-in the object jumps from the origin to the first path point, so step 1
        // is already at (1, 0.5). With it, the first two steps cover the way to (1, 0), which is
        // why that case takes 1 s instead of 0.75 s.
        Tween::MoveToPath(g, path, c.movetopath,
                          {.time = c.time, .easetype = EaseType::linear, .oncomplete = [&] { ++completes; }});
        for (size_t i = 0; i < c.checkpoints.size(); ++i) {
            Frames(1);
            SCOPED_TRACE(i + 1);
            ExpectNear(g->position(), c.checkpoints[i]);
        }
        EXPECT_EQ(completes, 1);
        // Exact, unlike the checkpoints: the last step must put the object on the final point
        // itself.
        EXPECT_EQ(g->position(), path.back());
        engine.Destroy(g);
    }
}

TEST_F(TweenTest, EmptyPathIsRefusedWithAMessage) {
    std::vector<std::string> lines;
    Log::SetQuiet(true);
    // The view is copied into a string, because the text it points to need not outlive the call.
    int sink = Log::AddSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    auto h = Tween::MoveToPath(obj, {}, true);
    Log::RemoveSink(sink);
    Log::SetQuiet(false);
    EXPECT_FALSE(h.running());
    ASSERT_EQ(lines.size(), 1u);
    // The message must name the object, so that a reader of the log can tell which call was
    // refused.
    EXPECT_NE(lines[0].find("Piece"), std::string::npos);
}

TEST_F(TweenTest, MoveByScaleAndAxesLandOnTheirGoals) {
    obj->SetLocalPosition({1, 2, 3});
    obj->SetLocalScale({1, 1, 1});
    GameObject* board = engine.CreateObject("Board");
    board->SetLocalPosition({0, 5, 0});
    Tween::MoveBy(obj, {0.5f, -1, 0}, {.time = 0.5f});
    // Runs beside the move on the same object, since position and scale are separate channels.
    // This easing overshoots its goal on the way, and the last step must still land exactly on it.
    Tween::ScaleTo(obj, {2.5f, 2.5f, 0}, {.time = 0.25f, .easetype = EaseType::easeOutBack});
    // Only x is given, so y and z keep the values they have. A goal with zeros for the missing
    // axes would pull the board down from y = 5.
    Tween::MoveToAxes(board, {.x = -7.2f}, {.time = 0.5f, .easetype = EaseType::easeOutBack});
    Frames(4);
    EXPECT_EQ(obj->localPosition(), (Vec3{1.5f, 1, 3}));
    EXPECT_EQ(obj->localScale(), (Vec3{2.5f, 2.5f, 0}));
    EXPECT_EQ(board->localPosition(), (Vec3{-7.2f, 5, 0}));  // y untouched
}

TEST_F(TweenTest, RotateToTakesTheShortWayAndRotateByDoesNotWrap) {
    GameObject* spinner = engine.CreateObject("Spinner");
    obj->SetLocalRotation(350);
    // From 350 to 10 the short way is +20, so the tween runs up to 370 and is at 360 halfway.
    Tween::RotateTo(obj, {0, 0, 10}, {.time = 0.5f, .easetype = EaseType::linear});
    Tween::RotateBy(spinner, {0, 0, 720}, {.time = 0.5f, .easetype = EaseType::linear});
    Frames(2);
    EXPECT_NEAR(obj->localRotation(), 360, 1e-4);  // through 360, not back through 180
    EXPECT_NEAR(spinner->localRotation(), 360, 1e-4);
    Frames(2);
    // The final angle is stored as the goal that was asked for, 10, not the 370 the tween ran up
    // to. The relative turn keeps its full 720 and is not reduced to 0.
    EXPECT_EQ(obj->localRotation(), 10.0f);
    EXPECT_EQ(spinner->localRotation(), 720.0f);
}

TEST_F(TweenTest, WorldSpaceUnlessLocal) {
    GameObject* parent = engine.CreateObject("Parent");
    parent->SetLocalPosition({10, 0, 0});
    GameObject* a = engine.CreateObject("A", parent);
    GameObject* b = engine.CreateObject("B", parent);
    // The goal is a world position: under a parent at x = 10 it becomes the local (0, 5, 0). The
    // second tween takes the same numbers as local ones.
    Tween::MoveTo(a, {10, 5, 0}, {.time = 0});
    Tween::MoveTo(b, {10, 5, 0}, {.time = 0, .islocal = true});
    Frames(1);
    EXPECT_EQ(a->localPosition(), (Vec3{0, 5, 0}));
    EXPECT_EQ(b->localPosition(), (Vec3{10, 5, 0}));
}

TEST_F(TweenTest, ShakeSwingsAndReturnsExactlyToTheStartRotation) {
    GameObject* board = engine.CreateObject("Board");
    obj->SetLocalRotation(30);
    std::vector<float> seen;
    Tween::ShakeRotation(obj, {0, 0, 50},
                         {.name = "HintAnimation", .time = 1, .easetype = EaseType::easeOutBack,
                          .oncomplete = [&, item = obj->handle()] { Tween::RotateTo(item.get(), {0, 0, 0}, {.time = 0.2f}); },
                          .oncompletetarget = board});
    // A shake of 1 s takes eight steps. The loop stops after seven, so the list holds just the
    // swing, without the return to rest.
    for (int i = 0; i < 7; ++i) {
        Frames(1);
        seen.push_back(obj->localRotation() - 30);
    }
    float widest = 0;
    bool below = false, above = false;
    for (float s : seen) {
        widest = std::max(widest, std::abs(s));
        // The margin of one degree keeps rounding noise around the rest angle from passing as a
        // swing.
        below |= s < -1;
        above |= s > 1;
    }
    EXPECT_TRUE(below && above);  // it swings both ways
    EXPECT_LE(widest, 50.0f);
    EXPECT_GT(widest, 10.0f);
    Frames(1);
    EXPECT_EQ(obj->localRotation(), 30.0f);
    EXPECT_EQ(Tween::Count(obj), 1);  // the turn back upright, started by the board's callback
    // 0.2 s is not a whole number of frames: the first step reaches 0.125 s and the second goes
    // past the end, where the value is held at the goal.
    Frames(2);
    EXPECT_EQ(obj->localRotation(), 0.0f);

    // Deterministic: the same shake again gives the same angles.
    obj->SetLocalRotation(30);
    Tween::ShakeRotation(obj, {0, 0, 50}, {.time = 1});
    for (size_t i = 0; i < seen.size(); ++i) {
        Frames(1);
        // Exact equality is fair here: both shakes start at 30 degrees with the same amplitude,
        // time and frame length, so the same arithmetic is repeated.
        EXPECT_EQ(obj->localRotation() - 30, seen[i]);
    }
}

TEST_F(TweenTest, PunchOvershootsAndSettlesExactlyEvenWhenPunchedAgain) {
    obj->SetLocalScale({1, 1, 1});
    // Two seconds are sixteen steps, so the loop below covers the first half, where the swings are
    // to be seen in both directions.
    Tween::PunchScale(obj, {0.5f, 0.5f, 0}, {.time = 2});
    float peak = 1, low = 1;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        peak = std::max(peak, obj->localScale().x);
        low = std::min(low, obj->localScale().x);
    }
    EXPECT_GT(peak, 1.3f);
    EXPECT_LT(low, 1.0f);  // swings back past rest
    // A second punch midway, as when the next star is reached during the first.
    ASSERT_NE(obj->localScale(), Vec3::one());
    // Must settle on the rest scale of 1, not on the mid-swing scale it finds. Otherwise each
    // punch during another would leave the object a little larger or smaller.
    Tween::PunchScale(obj, {0.5f, 0.5f, 0}, {.time = 2});
    Frames(16);
    EXPECT_EQ(obj->localScale(), Vec3::one());
    EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(TweenTest, NewTweenReplacesOnlyItsOwnChannel) {
    int oldDone = 0, newDone = 0, scaleDone = 0;
    Tween::MoveTo(obj, {4, 0, 0}, {.time = 0.5f, .oncomplete = [&] { ++oldDone; }});
    Tween::ScaleTo(obj, {2, 2, 2}, {.time = 0.5f, .oncomplete = [&] { ++scaleDone; }});
    Frames(1);
    // Takes over the position channel: the older move stops without completing, while the scale
    // runs on to its own end in frame 4.
    Tween::MoveBy(obj, {0, 1, 0}, {.time = 0.25f, .easetype = EaseType::linear, .oncomplete = [&] { ++newDone; }});
    Vec3 start = obj->position();
    Frames(3);
    EXPECT_EQ(oldDone, 0);
    EXPECT_EQ(newDone, 1);
    EXPECT_EQ(scaleDone, 1);
    // Had the older move gone on as well, x would have drifted towards 4. It stays where the first
    // step left it, and only y grows by 1.
    EXPECT_EQ(obj->position(), (start + Vec3{0, 1, 0}));
}

TEST_F(TweenTest, InactiveTargetPausesAndResumes) {
    GameObject* parent = engine.CreateObject("Parent");
    GameObject* child = engine.CreateObject("Child", parent);
    Tween::MoveBy(child, {1, 0, 0}, {.time = 0.5f, .delay = 0.125f, .easetype = EaseType::linear,
                                     .onstart = Note("start"), .oncomplete = Note("complete")});
    // Deactivating the parent is enough, because what counts is whether the object is active in
    // its hierarchy.
    parent->SetActive(false);  // delay does not count either
    Frames(3);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    Frames(2);  // frame 4 counts the delay, frame 5 is the first step
    EXPECT_EQ(log, (std::vector<std::string>{"start@5"}));
    EXPECT_EQ(child->localPosition().x, 0.25f);
    // Paused after one of four steps. Frames 6 to 10 do not count, and the other three steps fall
    // in frames 11 to 13.
    child->SetActive(false);
    Frames(5);
    EXPECT_EQ(child->localPosition().x, 0.25f);
    child->SetActive(true);
    Frames(3);
    EXPECT_EQ(log.back(), "complete@13");
    EXPECT_EQ(child->localPosition().x, 1.0f);
}

TEST_F(TweenTest, ValueToFeedsEachValueAndEndsOnTheGoal) {
    std::vector<float> values;
    Tween::ValueTo(obj, 0, 1, [&](float v) { values.push_back(v); }, {.time = 0.5f, .easetype = EaseType::linear});
    Frames(5);
    // The starting 0 is not reported, since the first call comes after the first step. Five frames
    // give four values, so the goal is reported once and the tween then ends.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndTheFrameGoesOn) {
    std::vector<std::string> lines;
    Log::SetQuiet(true);
    int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        // Keeps errors only, so other log lines cannot disturb the count of exactly one message.
        if (level == LogLevel::Error) lines.emplace_back(m);
    });
    int after = 0;
    Tween::MoveTo(obj, {1, 0, 0}, {.name = "Broken", .time = 0, .oncomplete = [] { throw std::runtime_error("boom"); }});
    // Due in the same stage as the failing tween and created after it, so it completes only if the
    // exception is caught around the single callback.
    Tween::MoveTo(engine.CreateObject("Other"), {1, 0, 0}, {.time = 0, .oncomplete = [&] { ++after; }});
    Frames(1);
    Log::RemoveSink(sink);
    Log::SetQuiet(false);
    EXPECT_EQ(after, 1);
    ASSERT_EQ(lines.size(), 1u);
    // The message must carry both the tween's name and the exception's text, to show which
    // callback failed and why.
    EXPECT_NE(lines[0].find("Broken"), std::string::npos);
    EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

}  // namespace
