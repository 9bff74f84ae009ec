#pragma once
// Reference counting for engine objects. A new object starts with one
// reference; create() functions hand it to the autorelease pool, which drops
// that reference when the director drains the pool at the end of a frame.
// Whoever keeps an object beyond the current frame retains it.
#include <cstddef>
#include <vector>

namespace eng {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++refs_; }
    // Drops one reference; at zero the object is destroyed (or pooled).
    void release();
    // Releases once at the next drain of the autorelease pool. Answers this.
    Ref* autorelease();
    int getReferenceCount() const { return refs_; }

protected:
    // Called when the last reference goes. Default: delete this. Pooled
    // nodes override it to go back to their pool.
    virtual void onLastReference();
    // For pools: a recycled object starts again with one reference.
    void resetReferenceCount() { refs_ = 1; }

private:
    int refs_ = 1;
};

// Objects waiting for their deferred release. One pool, drained by
// Display::frame after each frame (and by tests when they like).
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object);
    // Releases every object added so far (objects added while draining wait
    // for the next drain). Keeps its capacity: no allocation in steady state.
    void drain();
    size_t size() const { return objects_.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

// Strong reference holder: retains what it holds, releases on reset/destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT: implicit on purpose
    RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    ~RefPtr() { if (p_) p_->release(); }
    RefPtr& operator=(const RefPtr& o) { reset(o.p_); return *this; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) { if (p_) p_->release(); p_ = o.p_; o.p_ = nullptr; }
        return *this;
    }
    RefPtr& operator=(T* p) { reset(p); return *this; }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        if (p_) p_->release();
        p_ = p;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

}  // namespace eng
