/*
 * Keeps a list of action and target pairs, holds a reference to both, and steps the actions each
 * frame. Removing an entry only blanks it, so indexes stay valid while update walks the list;
 * compact closes the gaps once no update is running. Each node's runningActionCount_ follows its
 * live entries, so addAction and drop must change the two together.
 */
#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Node.h"

namespace eng {

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    action->retain();
    target->retain();
    if (entries_.capacity() == 0) entries_.reserve(256);
    entries_.push_back({target, action});
    ++target->runningActionCount_;
    // Started after the entry is stored, so the references are already held if starting has side
    // effects.
    action->startWithTarget(target);
}

void ActionManager::drop(size_t index) {
    Entry& e = entries_[index];
    Node* t = e.target;
    Action* a = e.action;
    if (!a) return;
    // The slot is blanked before the releases, because a release may destroy an object whose
    // clean-up calls back into the manager. A repeated drop of this slot then returns early.
    e.action = nullptr;
    e.target = nullptr;
    --t->runningActionCount_;
    needsCompact_ = true;
    a->release();
    t->release();
}

void ActionManager::removeAction(Action* action) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].action == action) {
            drop(i);
            break;
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    // The count lets a node without actions skip the scan, and ends the loop below once its last
    // entry is gone.
    if (!target || target->runningActionCount_ == 0) return;
    for (size_t i = 0; i < entries_.size() && target->runningActionCount_ > 0; ++i)
        if (entries_[i].target == target) drop(i);
    if (!updating_) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].target == target && entries_[i].action->getTag() == tag) {
            drop(i);
            break;
        }
    }
    if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_)
        if (e.target == target && e.action && e.action->getTag() == tag) return e.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    size_t n = 0;
    for (const Entry& e : entries_)
        if (e.target == target && e.action) ++n;
    return n;
}

size_t ActionManager::totalActions() const {
    size_t n = 0;
    for (const Entry& e : entries_)
        if (e.action) ++n;
    return n;
}

void ActionManager::removeAllActions() {
    for (size_t i = 0; i < entries_.size(); ++i) drop(i);
    if (!updating_) compact();
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Fixed before the loop, so actions added during this update get their first step in the next
    // one.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, not a reference: a call-back may add an action and make the vector reallocate.
        Entry e = entries_[i];
        if (!e.action) continue;
        // Call-backs inside the step may stop this action or remove its node.
        e.action->retain();
        e.target->retain();
        e.action->step(dt);
        // The slot is read again because the step may have dropped the entry; the same test
        // follows stop() for the same reason.
        if (entries_[i].action == e.action && e.action->isDone()) {
            e.action->stop();
            if (entries_[i].action == e.action) drop(i);
        }
        e.action->release();
        e.target->release();
    }
    updating_ = false;
    if (needsCompact_) compact();
}

void ActionManager::compact() {
    if (!needsCompact_) return;
    size_t w = 0;
    // Moves live entries forward in order, so actions keep the order in which they were added: A,
    // blank, C becomes A, C.
    for (size_t r = 0; r < entries_.size(); ++r)
        if (entries_[r].action) entries_[w++] = entries_[r];
    entries_.resize(w);
    needsCompact_ = false;
}

}  // namespace eng
