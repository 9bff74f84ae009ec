/*
 * Drives the action manager and then a list of timers from one scaled frame time. Removing a timer
 * only marks it dead; while update() is walking the list, deletion waits for compact() at the end
 * of the pass, so a callback can unschedule itself or others without disturbing the loop.
 */
#include "engine/Scheduler.h"

#include "engine/ActionManager.h"

namespace eng {

Scheduler::Scheduler() { timers_.reserve(64); }

Scheduler::~Scheduler() {
    for (Timer* t : timers_) delete t;
}

void Scheduler::schedule(Ref* target, int key, SchedulerFunc fn, float interval) {
    for (Timer* t : timers_) {
        // A dead timer with the same key is not revived: scheduling again after a removal adds a
        // new one with an empty accumulator.
        if (t->alive && t->target == target && t->key == key) {
            t->fn = std::move(fn);
            t->interval = interval;
            return;
        }
    }
    Timer* t = new Timer();
    t->target = target;
    t->key = key;
    t->interval = interval;
    t->fn = std::move(fn);
    t->alive = true;
    timers_.push_back(t);
}

void Scheduler::unschedule(Ref* target, int key) {
    for (Timer* t : timers_) {
        if (t->alive && t->target == target && t->key == key) {
            t->alive = false;
            needsCompact_ = true;
        }
    }
    if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (Timer* t : timers_) {
        if (t->alive && t->target == target) {
            t->alive = false;
            needsCompact_ = true;
        }
    }
    if (!updating_) compact();
}

void Scheduler::unscheduleAll() {
    for (Timer* t : timers_) t->alive = false;
    needsCompact_ = true;
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const Ref* target, int key) const {
    for (const Timer* t : timers_)
        if (t->alive && t->target == target && t->key == key) return true;
    return false;
}

size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (const Timer* t : timers_)
        if (t->alive) ++n;
    return n;
}

void Scheduler::update(float dt) {
    const float scaled = dt * timeScale_;
    if (actionManager_) actionManager_->update(scaled);
    updating_ = true;
    // The count is fixed before the loop, so timers added by callbacks get their first time on the
    // next update.
    const size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        Timer* t = timers_[i];
        if (!t->alive) continue;
        t->accumulator += scaled;
        // With interval 0.25 and steps of 0.1 the third step fires and passes about 0.3. Interval
        // 0 is due even when the scaled time is 0.
        if (t->accumulator >= double(t->interval)) {
            const float elapsed = float(t->accumulator);
            t->accumulator = 0;
            t->fn(elapsed);
        }
    }
    updating_ = false;
    if (needsCompact_) compact();
}

// Slides the living pointers forward in their old order and deletes the rest; w never overtakes r,
// so no unread slot is overwritten.
void Scheduler::compact() {
    size_t w = 0;
    for (size_t r = 0; r < timers_.size(); ++r) {
        if (timers_[r]->alive)
            timers_[w++] = timers_[r];
        else
            delete timers_[r];
    }
    timers_.resize(w);
    needsCompact_ = false;
}

}  // namespace eng
