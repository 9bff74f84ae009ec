#pragma once
// A picture in the engine: size, pixel format, and its texture on the render
// device, made lazily on first use against the director's device (the
// decoded pixels are kept until then). Reference counted.
#include <string>

#include "engine/Ref.h"
#include "engine/RenderDevice.h"
#include "engine/Types.h"

namespace eng {

class Texture : public Ref {
public:
    // Pixels become the texture's, stored in 'format'. Autoreleased.
    static Texture* createWithBitmap(Bitmap pixels, PixelFormat format);
    // A render target (drawn into by RenderTexture), transparent. Autoreleased.
    static Texture* createRenderTarget(int width, int height);
    ~Texture() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {float(width_), float(height_)}; }
    PixelFormat getPixelFormat() const { return format_; }
    // Render targets keep engine y = 0 in pixel row 0, so a plain sprite
    // shows them upside down (the game mirrors such sprites with a y scale
    // of -1); RenderTexture's own sprite compensates.
    bool isRenderTarget() const { return target_; }

    // The device texture, created now if needed; 0 without a device.
    TextureId deviceId();
    // Cache key it was loaded under (empty for made ones).
    const std::string& getKey() const { return key_; }
    void setKey(const std::string& key) { key_ = key; }

    // Format for pictures loaded from now on (TextureCache::addImage).
    static void setDefaultPixelFormat(PixelFormat format);
    static PixelFormat getDefaultPixelFormat();

    // Number of textures alive (tests, leak checks).
    static int liveCount();

private:
    Texture() = default;
    int width_ = 0, height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    bool target_ = false;
    Bitmap pixels_;
    TextureId id_ = 0;
    RenderDevice* device_ = nullptr;
    uint32_t generation_ = 0;  // of the device that holds id_
    std::string key_;
};

}  // namespace eng
