#pragma once
// Free lists for the nodes the immediate drawing interface makes every frame
// (sprites, labels, colour rectangles). A pooled node goes back to its pool
// when its last reference is released, reset to a new node's state with its
// children vector capacity kept; in steady state pooled creation allocates
// nothing.
#include <cstddef>
#include <vector>

#include "engine/Node.h"

namespace eng {

template <class T>
class NodePool {
public:
    static NodePool& instance() {
        static NodePool pool;
        return pool;
    }

    // An autoreleased T (reference count 1 + pool entry), reset.
    T* acquire() {
        T* node;
        if (!free_.empty()) {
            node = free_.back();
            free_.pop_back();
        } else {
            node = new T();
            node->init();
            node->setRecycler(&NodePool::recycle);
            ++created_;
        }
        node->autorelease();
        return node;
    }

    size_t freeCount() const { return free_.size(); }
    size_t createdCount() const { return created_; }
    // Deletes the free nodes.
    void trim() {
        for (T* n : free_) {
            n->setRecycler(nullptr);
            delete n;
        }
        created_ -= free_.size();
        free_.clear();
    }

private:
    // Node::onLastReference has already reset the node. A node let go while
    // statics are torn down after the pool is gone is deleted instead.
    static void recycle(Node* node) {
        if (gone_) {
            node->setRecycler(nullptr);
            delete static_cast<T*>(node);
            return;
        }
        instance().free_.push_back(static_cast<T*>(node));
    }
    NodePool() { free_.reserve(256); }
    ~NodePool() {
        trim();
        gone_ = true;
    }
    static inline bool gone_ = false;
    std::vector<T*> free_;
    size_t created_ = 0;
};

}  // namespace eng
