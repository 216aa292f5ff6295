#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Routine.h"

namespace eng {

class Behaviour;
class Engine;

// Keeps the running routines and resumes them at their stage of the frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& e) : engine_(e) {}
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour* owner, Routine routine, std::string name);
    void Stop(const RoutineHandle& h);
    void StopNamed(Behaviour* owner, const std::string& name);
    void StopOwner(Behaviour* owner);
    void StopAll();

    // Stage entry points for the frame loop.
    void RunFrameStage();   // NextFrame, Seconds, RealSeconds, Until
    void RunFixedStage();   // FixedStep
    void RunEndOfFrameStage();
    // Frees the frames of finished and stopped routines (never while one runs).
    void Sweep();

    size_t liveCount() const;
    uint64_t stageSerial() const { return stageSerial_; }

    // Called by the awaiters.
    void Register(RoutineState* st, WaitKind kind, double until, std::function<bool()> cond);
    std::coroutine_handle<> StartChild(RoutineState* parent, Routine::handle_type child);

private:
    void Resume(RoutineState* st);
    void MarkStopped(RoutineState* st);
    template <class Pred>
    void RunStage(Pred due);

    Engine& engine_;
    std::vector<std::shared_ptr<RoutineState>> states_;
    uint64_t stageSerial_ = 1;
    int depth_ = 0;  // > 0 while a routine runs
    bool dirty_ = false;
};

}  // namespace eng
