#pragma once
// A textured rectangle: a source rectangle of a texture (pixels, origin top
// left) drawn at its size, with flips, colour tint, opacity, blend and a
// built-in effect in place of a shader program.
#include <string>

#include "engine/Node.h"
#include "engine/RenderDevice.h"

namespace eng {

class Texture;

class Sprite : public Node {
public:
    // Empty sprite (no texture; draws nothing until given one).
    static Sprite* create();
    // Picture through the texture cache; null (logged) when it cannot load.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    // From the sprite pool (no heap allocation in steady state): an empty
    // autoreleased sprite; give it a texture and rect. Goes back to the pool
    // when its last reference is released.
    static Sprite* createPooled();

    Sprite();
    ~Sprite() override;
    bool init() override;
    virtual bool initWithTexture(Texture* texture, const Rect& rect);
    bool initWithTexture(Texture* texture);
    bool initWithFile(const std::string& file);

    // Keeps the rect; a null texture clears it.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    // Source rectangle in pixels; the content size follows it.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    // Built-in effect; for Blur the parameter is the blur step in texels.
    void setEffect(Effect effect, float param = 0) { effect_ = effect; effectParam_ = param; }
    Effect getEffect() const { return effect_; }
    void setEffectParam(float p) { effectParam_ = p; }
    float getEffectParam() const { return effectParam_; }

    void draw(DrawContext& ctx) override;
    void resetForReuse() override;

private:
    Texture* texture_ = nullptr;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    Effect effect_ = Effect::None;
    float effectParam_ = 0;
};

}  // namespace eng
