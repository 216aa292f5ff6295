/*
 * Drives coroutines through whole engine frames and checks in which frame each step lands. The
 * routines on the host append entries such as "next@1" to its log, reading the frame number as the
 * step runs, so one vector records order and timing. Starting a routine runs its first step inside
 * the call, before any frame, which is why first entries carry frame 0. Later tests end routines
 * by handle, by name and through their owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/RoutineScheduler.h"

using namespace eng;

namespace {

struct Host : Behaviour {
    std::vector<std::string> log;
    std::string Frame() { return std::to_string(GameTime().frameCount); }

    Routine Waits() {
        log.push_back("begin@" + Frame());
        co_await NextFrame{};
        log.push_back("next@" + Frame());
        co_await WaitForSeconds{0.1f};
        log.push_back("0.1s@" + Frame());
        co_await WaitForEndOfFrame{};
        log.push_back("eof@" + Frame());
        co_await WaitForFixedUpdate{};
        log.push_back("fixed@" + Frame());
    }
    Routine Child(int n) {
        log.push_back("child" + std::to_string(n) + "@" + Frame());
        co_await NextFrame{};
        log.push_back("child" + std::to_string(n) + " end@" + Frame());
    }
    Routine Parent() {
        co_await Child(1);
        log.push_back("after1@" + Frame());
        co_await Child(2);
        log.push_back("after2@" + Frame());
    }
    // Ends only by being stopped. The counter is 1 right after the start and grows by one a frame,
    // so its value tells how many steps ran.
    Routine Forever(int* counter) {
        for (;;) {
            ++*counter;
            co_await NextFrame{};
        }
    }
};

struct RoutineTest : ::testing::Test {
    Engine engine;
    // Must stay below engine: members are initialised in the order of declaration, and this
    // initialiser uses it.
    Host* host = engine.CreateObject("Host")->AddComponent<Host>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    }
};

TEST_F(RoutineTest, RunsAtOnceUpToFirstWaitThenEachWaitInItsStage) {
    host->StartCoroutine(host->Waits());
    ASSERT_EQ(host->log, (std::vector<std::string>{"begin@0"}));  // inside the call
    Frames(1);
    EXPECT_EQ(host->log.back(), "next@1");
    // 0.1 s after frame 1 (t = 1/60) is first reached at frame 7 (t = 7/60).
    Frames(6);
    ASSERT_EQ(host->log.size(), 4u);
    EXPECT_EQ(host->log[2], "0.1s@7");
    EXPECT_EQ(host->log[3], "eof@7");  // the end of that same frame
    // The wait began at the end of frame 7, so the fixed update that resumes it belongs to frame
    // 8.
    Frames(1);
    EXPECT_EQ(host->log.back(), "fixed@8");
}

TEST_F(RoutineTest, NestedRoutinesResumeParentWhenChildEnds) {
    host->StartCoroutine(host->Parent());
    EXPECT_EQ(host->log, (std::vector<std::string>{"child1@0"}));
    Frames(1);
    // The first child's end, the parent's resumption and the second child's start all share frame
    // 1: going from child to parent costs no extra frame.
    EXPECT_EQ(host->log, (std::vector<std::string>{"child1@0", "child1 end@1", "after1@1", "child2@1"}));
    Frames(1);
    EXPECT_EQ(host->log.back(), "after2@2");
    EXPECT_EQ(engine.routines().liveCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilPollsOncePerFrame) {
    bool go = false;
    int polls = 0;
    // The captures live in the lambda object, not in the coroutine's frame, so r must outlive the
    // routine. Calling a temporary lambda here would leave the routine with dangling captures.
    auto r = [&]() -> Routine {
        co_await WaitUntil{[&] {
            ++polls;
            return go;
        }};
        host->log.push_back("done@" + host->Frame());
    };
    host->StartCoroutine(r());
    Frames(3);
    // Three polls in three frames: the condition is not tested inside the starting call, or there
    // would be a fourth.
    EXPECT_EQ(polls, 3);
    go = true;
    Frames(1);
    EXPECT_EQ(host->log.back(), "done@4");
}

TEST_F(RoutineTest, SeveralPerOwnerStopByHandleNameAndOwner) {
    int a = 0, b = 0, c = 0;
    auto ha = host->StartCoroutine(host->Forever(&a));
    host->StartCoroutine(host->Forever(&b), "named");
    host->StartCoroutine(host->Forever(&c));
    Frames(2);
    EXPECT_EQ(a, 3);
    host->StopCoroutine(ha);
    host->StopCoroutine(std::string("named"));
    EXPECT_FALSE(ha.running());
    Frames(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    // One step at the start, two frames before the stops and two after them make 5; the stopped
    // counters stay at 3.
    EXPECT_EQ(c, 5);
    // Deactivating the owner stops what is left, and nothing restarts on reactivation.
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(c, 5);
    EXPECT_EQ(engine.routines().liveCount(), 0u);
}

TEST_F(RoutineTest, OwnerDestroyedStopsRoutineAndFreesItsLocals) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    // Takes the pointer as a parameter instead of a capture, so it moves into the coroutine's
    // frame and is the last strong reference. The weak pointer then expires exactly when that
    // frame is freed.
    auto r = [](std::shared_ptr<int> t) -> Routine {
        for (;;) {
            ++*t;
            co_await WaitForSeconds{0.05f};
        }
    };
    host->StartCoroutine(r(std::move(token)));
    Frames(10);
    EXPECT_FALSE(watch.expired());
    engine.Destroy(host->gameObject());
    Frames(1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(RoutineTest, NotStartedOnInactiveObject) {
    int n = 0;
    host->gameObject()->SetActive(false);
    auto h = host->StartCoroutine(host->Forever(&n));
    EXPECT_FALSE(h.running());
    EXPECT_EQ(n, 0);
}

TEST_F(RoutineTest, RoutineStoppingItselfFinishesItsStep) {
    int steps = 0;
    // Still empty during the first step, since StartCoroutine has not returned yet; the routine
    // reads it only in its second step.
    RoutineHandle self;
    auto r = [&]() -> Routine {
        ++steps;
        co_await NextFrame{};
        ++steps;
        host->StopCoroutine(self);
        ++steps;  // the current step still runs to its next wait
        co_await NextFrame{};
        ++steps;
    };
    self = host->StartCoroutine(r());
    Frames(3);
    EXPECT_EQ(steps, 3);
}

}  // namespace
