#pragma once
// Timers of targets. Every frame each timer adds dt x time scale to its
// accumulator; once the accumulator reaches the interval the callback runs
// ONCE with the accumulated time and the accumulator goes back to 0: at most
// one call a frame, surplus time dropped (a 0.033 s timer runs every second
// frame at 60 frames a second, every frame at 30). Interval 0 = every frame.
// Timers may be added and removed from inside callbacks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Ref;
class ActionManager;
using SchedulerFunc = std::function<void(float)>;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // target identifies the owner (not retained: owners unschedule in their
    // clean-up or destructor). Same (target, key) again: callback and
    // interval replaced, accumulator kept.
    void schedule(Ref* target, int key, SchedulerFunc fn, float interval);
    void unschedule(Ref* target, int key);
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();
    bool isScheduled(const Ref* target, int key) const;
    size_t timerCount() const;

    // Steps the action manager (first) and every timer with dt x time scale.
    void update(float dt);

    void setActionManager(ActionManager* am) { actionManager_ = am; }

private:
    struct Timer {
        Ref* target = nullptr;
        int key = 0;
        float interval = 0;
        double accumulator = 0;
        SchedulerFunc fn;
        bool alive = false;
    };
    void compact();

    std::vector<Timer*> timers_;  // stable addresses: callbacks may add timers
    float timeScale_ = 1;
    bool updating_ = false;
    bool needsCompact_ = false;
    ActionManager* actionManager_ = nullptr;
};

}  // namespace eng
