#pragma once
// An off-screen picture: begin(), visit nodes, end() records them into a
// target texture (design area 0,0 .. width,height). Works inside and outside
// the director's draw pass (the device must accept target passes outside a
// frame). The device keeps engine y = 0 in the texture's pixel row 0, so a
// plain sprite of the texture shows it upside down, as the game expects; the
// render texture's own child sprite is flipped back.
#include "engine/DrawContext.h"
#include "engine/Node.h"

namespace eng {

class Sprite;
class Texture;

class RenderTexture : public Node {
public:
    // Placed by its centre (anchor 0.5, 0.5). The device texture is made on
    // first use; null for a size below 1.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears to the colour (components 0..1) right away.
    void clear(float r, float g, float b, float a);

    Texture* getTexture() const { return texture_; }
    Sprite* getSprite() const { return sprite_; }

private:
    bool initWithSize(int width, int height);
    void beginPass(bool clear, Color4B color);
    Texture* texture_ = nullptr;
    Sprite* sprite_ = nullptr;
    DrawContext ctx_{nullptr};
    DrawContext* previous_ = nullptr;
    bool open_ = false;
};

}  // namespace eng
