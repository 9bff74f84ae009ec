/*
 * Keeps up to kMaxTouches fingers in fixed slots and passes their changes on to registered layers.
 * Each host event goes through handle(), which converts the points, matches ids to slots and fills
 * changed_; deliver() then calls the layers with that set. Layers receive pointers into the slots,
 * so a Touch is reused for another finger once its slot is free.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/Display.h"
#include "engine/Layer.h"

namespace eng {

void Touch::setTouchInfo(int id, Vec2 view, Vec2 engine, bool first) {
    id_ = id;
    // A new touch has start, previous and current all equal, so its first movement delta is zero.
    // Later calls shift current into previous before overwriting it: 10 followed by 14 gives
    // previous 10, current 14, start unchanged.
    if (first) {
        startView_ = previousView_ = view;
        start_ = previous_ = engine;
    } else {
        previousView_ = locationView_;
        previous_ = location_;
    }
    locationView_ = view;
    location_ = engine;
}

void TouchDispatcher::handleTouchesBegin(int count, const int* ids, const float* xs, const float* ys) {
    handle(Phase::Began, count, ids, xs, ys);
}

void TouchDispatcher::handleTouchesMove(int count, const int* ids, const float* xs, const float* ys) {
    handle(Phase::Moved, count, ids, xs, ys);
}

void TouchDispatcher::handleTouchesEnd(int count, const int* ids, const float* xs, const float* ys) {
    handle(Phase::Ended, count, ids, xs, ys);
}

void TouchDispatcher::handleTouchesCancel(int count, const int* ids, const float* xs, const float* ys) {
    // Layers have no separate cancel call: a cancelled touch reaches them as ended, and its slot
    // is freed the same way.
    handle(Phase::Ended, count, ids, xs, ys);
}

void TouchDispatcher::handle(Phase phase, int count, const int* ids, const float* xs, const float* ys) {
    if (changed_.capacity() < size_t(kMaxTouches)) changed_.reserve(kMaxTouches);
    Display* d = Display::getInstance();
    // Moves of touches that were already down, and new touches, go out separately.
    TouchSet& began = began_;
    began.clear();
    changed_.clear();
    for (int i = 0; i < count; ++i) {
        const Vec2 pixel{xs[i], ys[i]};
        const Vec2 view = d->convertOutputToView(pixel);
        const Vec2 engine = d->convertToGL(view);
        int slot = -1;
        for (int s = 0; s < kMaxTouches; ++s)
            if (slots_[s].used && slots_[s].touch.getId() == ids[i]) slot = s;
        if (phase == Phase::Began && slot < 0) {
            for (int s = 0; s < kMaxTouches && slot < 0; ++s)
                if (!slots_[s].used) slot = s;
            // The id gets no slot, so its later moves and its end are dropped as unknown, even if
            // a slot has become free meanwhile.
            if (slot < 0) continue;  // more fingers than we track
            slots_[slot].used = true;
            slots_[slot].touch.setTouchInfo(ids[i], view, engine, true);
            began.push_back(&slots_[slot].touch);
            continue;
        }
        if (slot < 0) continue;  // unknown id
        slots_[slot].touch.setTouchInfo(ids[i], view, engine, false);
        changed_.push_back(&slots_[slot].touch);
    }
    if (phase == Phase::Ended) {
        // Slots are freed only after delivery, so during onTouchesEnded the touches are still
        // counted by activeTouchCount() and their slots cannot be taken by a new finger.
        deliver(Phase::Ended);
        for (Touch* t : changed_)
            for (auto& s : slots_)
                if (&s.touch == t) s.used = false;
        changed_.clear();
        return;
    }
    if (!changed_.empty()) deliver(Phase::Moved);
    if (!began.empty()) {
        // deliver() sends whatever is in changed_, so the new touches replace the moved ones,
        // which have already gone out.
        changed_.assign(began.begin(), began.end());
        deliver(Phase::Began);
    }
    changed_.clear();
}

void TouchDispatcher::deliver(Phase phase) {
    if (changed_.empty()) return;
    // Handlers may enable or disable layers: walk a copy.
    snapshot_.assign(touchLayers_.begin(), touchLayers_.end());
    for (size_t i = 0; i < snapshot_.size(); ++i) {
        Layer* l = snapshot_[i];
        // A layer removed by an earlier handler is skipped by comparing pointers alone, without
        // touching the layer, which may be gone. A layer added meanwhile is not in the copy and
        // first hears the next delivery.
        if (std::find(touchLayers_.begin(), touchLayers_.end(), l) == touchLayers_.end()) continue;
        switch (phase) {
            case Phase::Began: l->onTouchesBegan(changed_); break;
            case Phase::Moved: l->onTouchesMoved(changed_); break;
            case Phase::Ended: l->onTouchesEnded(changed_); break;
        }
    }
}

void TouchDispatcher::dispatchBackKey() {
    // Walks a copy with a membership test, as deliver() does, because a key handler may change the
    // registrations.
    snapshot_.assign(keypadLayers_.begin(), keypadLayers_.end());
    for (Layer* l : snapshot_)
        if (std::find(keypadLayers_.begin(), keypadLayers_.end(), l) != keypadLayers_.end()) l->onKeyBackClicked();
}

void TouchDispatcher::dispatchMenuKey() {
    snapshot_.assign(keypadLayers_.begin(), keypadLayers_.end());
    for (Layer* l : snapshot_)
        if (std::find(keypadLayers_.begin(), keypadLayers_.end(), l) != keypadLayers_.end()) l->onKeyMenuClicked();
}

size_t TouchDispatcher::activeTouchCount() const {
    size_t n = 0;
    for (const auto& s : slots_)
        if (s.used) ++n;
    return n;
}

void TouchDispatcher::addTouchLayer(Layer* layer) {
    // Registering twice has no effect; a second entry would make the layer receive each event
    // twice.
    if (std::find(touchLayers_.begin(), touchLayers_.end(), layer) == touchLayers_.end()) touchLayers_.push_back(layer);
}

void TouchDispatcher::removeTouchLayer(Layer* layer) {
    touchLayers_.erase(std::remove(touchLayers_.begin(), touchLayers_.end(), layer), touchLayers_.end());
}

void TouchDispatcher::addKeypadLayer(Layer* layer) {
    if (std::find(keypadLayers_.begin(), keypadLayers_.end(), layer) == keypadLayers_.end())
        keypadLayers_.push_back(layer);
}

void TouchDispatcher::removeKeypadLayer(Layer* layer) {
    keypadLayers_.erase(std::remove(keypadLayers_.begin(), keypadLayers_.end(), layer), keypadLayers_.end());
}

void TouchDispatcher::reset() {
    // Old ids and positions may stay in the slots: unused slots are not matched, and
    // setTouchInfo() overwrites them when a new touch begins.
    for (auto& s : slots_) s.used = false;
    changed_.clear();
    touchLayers_.clear();
    keypadLayers_.clear();
}

}  // namespace eng
