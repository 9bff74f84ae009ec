#pragma once
// Runs the actions of all nodes. Target and action are retained while the
// action runs. Safe against actions started, stopped or nodes removed from
// inside action callbacks; new actions first step on the next update.
#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ~ActionManager();
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t totalActions() const;
    void removeAllActions();

    // dt already scaled by the time scale.
    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;
        Action* action = nullptr;
    };
    void drop(size_t index);
    void compact();

    std::vector<Entry> entries_;
    bool updating_ = false;
    bool needsCompact_ = false;
};

}  // namespace eng
