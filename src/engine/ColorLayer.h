#pragma once
// A filled rectangle of one colour and opacity, content size given; drawn
// from its bottom-left corner (it ignores its anchor like every layer).
#include "engine/Layer.h"

namespace eng {

class ColorLayer : public Layer {
public:
    // Full design size when width/height are not given.
    static ColorLayer* create(Color4B color);
    static ColorLayer* create(Color4B color, float width, float height);
    // From the pool; set colour, opacity and size on it.
    static ColorLayer* createPooled();

    bool initWithColor(Color4B color, float width, float height);
    void draw(DrawContext& ctx) override;
    void resetForReuse() override;
};

}  // namespace eng
