/*
 * Observers live in one flat vector that a post scans in insertion order, while posting_ counts
 * the posts in progress, nested ones included. Removal only clears an entry's alive flag;
 * compact() drops the dead slots once no post is running, so the indices a post is looping over
 * stay valid.
 */
#include "engine/NotificationCenter.h"

namespace eng {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter c;
    return &c;
}

void NotificationCenter::addObserver(const void* target, Callback callback, const std::string& name) {
    for (auto& o : observers_) {
        // An entry removed but not yet compacted is not revived: adding the same target and name
        // again appends a new one.
        if (o.alive && o.target == target && o.name == name) {
            o.callback = std::move(callback);
            return;
        }
    }
    observers_.push_back({target, name, std::move(callback), true});
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    for (auto& o : observers_)
        if (o.target == target && o.name == name) o.alive = false;
    if (posting_ == 0) compact();
}

void NotificationCenter::removeAllObservers(const void* target) {
    for (auto& o : observers_)
        if (o.target == target) o.alive = false;
    if (posting_ == 0) compact();
}

int NotificationCenter::postNotification(const std::string& name, Ref* object) {
    ++posting_;
    int called = 0;
    const size_t n = observers_.size();
    for (size_t i = 0; i < n; ++i) {
        if (!observers_[i].alive || observers_[i].name != name) continue;
        // The copy also keeps the callable alive if the callback replaces its own registration.
        Callback cb = observers_[i].callback;  // the vector may grow during the call
        cb(object);
        ++called;
    }
    --posting_;
    if (posting_ == 0) compact();
    return called;
}

size_t NotificationCenter::observerCount() const {
    size_t n = 0;
    for (const auto& o : observers_)
        if (o.alive) ++n;
    return n;
}

void NotificationCenter::reset() {
    if (posting_ == 0) {
        observers_.clear();
        return;
    }
    // Clearing the vector here would leave the running post indexing past its end.
    for (auto& o : observers_) o.alive = false;
}

void NotificationCenter::compact() {
    size_t w = 0;
    for (size_t r = 0; r < observers_.size(); ++r)
        if (observers_[r].alive) observers_[w++] = std::move(observers_[r]);
    observers_.resize(w);
}

}  // namespace eng
