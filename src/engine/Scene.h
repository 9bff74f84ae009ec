#pragma once
// The root of a displayed tree. Its content size is the design size when it
// is made; it ignores its anchor for positioning.
#include "engine/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace eng
