#pragma once
// Named notifications to observers. Observers may be added or removed from
// inside a callback (removed ones are not called any more; added ones wait
// for the next post).
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Ref;

class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    // target identifies the observer (not retained). The same target and name
    // again replaces the callback.
    void addObserver(const void* target, Callback callback, const std::string& name);
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    // Answers how many observers were called.
    int postNotification(const std::string& name, Ref* object = nullptr);
    size_t observerCount() const;
    // Removes every observer (tests).
    void reset();

private:
    void compact();
    struct Observer {
        const void* target;
        std::string name;
        Callback callback;
        bool alive;
    };
    std::vector<Observer> observers_;
    int posting_ = 0;
};

}  // namespace eng
