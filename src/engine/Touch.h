#pragma once
// One finger (or the mouse). Locations are design units: "view" is y down
// with the origin at the top left (what the game's handlers take), the plain
// location is engine space, y up. Touches in the letterbox bars map outside
// 0..width / 0..height.
#include <vector>

#include "engine/Types.h"

namespace eng {

class Touch {
public:
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getLocationInView() const { return locationView_; }
    Vec2 getPreviousLocationInView() const { return previousView_; }
    Vec2 getStartLocationInView() const { return startView_; }

    // Set by the dispatcher.
    void setTouchInfo(int id, Vec2 view, Vec2 engine, bool first);

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
    Vec2 locationView_, previousView_, startView_;
};

// The touches that changed in one event.
using TouchSet = std::vector<Touch*>;

}  // namespace eng
