/*
 * Counts references and defers releases through one shared pool.
 */
#include "engine/Ref.h"

#include "engine/Log.h"

namespace eng {

Ref::~Ref() = default;

void Ref::release() {
    if (refs_ <= 0) {
        log("engine: release of an object without references");
        return;
    }
    if (--refs_ == 0) onLastReference();
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

void Ref::onLastReference() { delete this; }

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    if (objects_.capacity() == 0) objects_.reserve(1024);
    // An object added twice is released twice.
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may autorelease more (a destructor making objects); those wait.
    draining_.swap(objects_);
    for (Ref* r : draining_) r->release();
    draining_.clear();
}

// Sees only waiting objects, not those a running drain() is releasing.
bool AutoreleasePool::contains(const Ref* object) const {
    for (const Ref* r : objects_)
        if (r == object) return true;
    return false;
}

}  // namespace eng
