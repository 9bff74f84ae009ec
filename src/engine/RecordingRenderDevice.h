#pragma once
// Render device fake for tests and headless benches: records every command
// of the current frame (cleared by beginFrame) and keeps a table of the
// textures it made.
//
// decodeImage understands one tiny raw format only (real PNG/JPEG decoding
// belongs to the SDL device):
//   "RAWI" | u32 width (little endian) | u32 height | width*height*4 RGBA bytes
// encodeRaw() writes it.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/RenderDevice.h"

namespace eng {

class RecordingRenderDevice : public RenderDevice {
public:
    enum class Kind { BeginFrame, Quad, Fill, Line, PushClip, PopClip, PushTarget, PopTarget, EndFrame };
    struct Command {
        Kind kind = Kind::Quad;
        QuadCmd quad;
        FillCmd fill;
        LineCmd line;
        Rect clip;
        TextureId target = 0;
        bool clear = false;
    };
    struct TextureInfo {
        int width = 0, height = 0;
        PixelFormat format = PixelFormat::RGBA8888;
        bool target = false;
    };

    RecordingRenderDevice(int outputWidth = 1280, int outputHeight = 720);

    void setOutputSize(int w, int h) { width_ = w; height_ = h; }
    int outputWidth() const override { return width_; }
    int outputHeight() const override { return height_; }

    TextureId createTexture(const Bitmap& pixels, PixelFormat format) override;
    TextureId createTargetTexture(int width, int height) override;
    void destroyTexture(TextureId id) override;
    bool decodeImage(const std::vector<uint8_t>& fileBytes, Bitmap& out) override;

    void beginFrame(const Viewport& viewport) override;
    void drawQuad(const QuadCmd& cmd) override;
    void drawFill(const FillCmd& cmd) override;
    void drawLine(const LineCmd& cmd) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    void pushTarget(TextureId target, bool clear, Color4B clearColor) override;
    void popTarget() override;
    void endFrame() override;
    bool readPixels(Bitmap& out) override;

    // Off: commands are only counted (benches).
    void setRecording(bool on) { recording_ = on; }
    const std::vector<Command>& commands() const { return commands_; }
    std::vector<Command> commandsOfKind(Kind kind) const;
    size_t countOf(Kind kind) const;
    const Viewport& lastViewport() const { return viewport_; }
    uint64_t framesBegun() const { return frames_; }
    uint64_t drawCalls() const { return draws_; }
    void clearCommands() { commands_.clear(); }

    const std::map<TextureId, TextureInfo>& textures() const { return textures_; }
    size_t liveTextures() const { return textures_.size(); }
    uint64_t texturesCreated() const { return created_; }

    static std::vector<uint8_t> encodeRaw(const Bitmap& bitmap);
    static Bitmap solidBitmap(int width, int height, Color4B color);

private:
    void record(const Command& c);
    int width_, height_;
    bool recording_ = true;
    std::vector<Command> commands_;
    std::map<TextureId, TextureInfo> textures_;
    TextureId nextId_ = 1;
    Viewport viewport_;
    uint64_t frames_ = 0, draws_ = 0, created_ = 0;
};

}  // namespace eng
