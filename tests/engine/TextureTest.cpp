/*
 * Follows textures from the file through the cache and the sprites to the copy on the render
 * device, which is made when it is first needed. The tests check that the pixel format stays as it
 * was at loading, that reference counts decide when a texture and its device copy go, and that bad
 * files give null with a log line. They also read a sprite's settings back from the recorded quad
 * and replace the device under a living texture.
 */
#include <new>

#include "EngineFixture.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

using TextureTest = EngineTest;
using Kind = eng::RecordingRenderDevice::Kind;

TEST_F(TextureTest, CachedOnceWithTheFormatOfTheFirstLoad) {
    writePicture("a.png", 4, 2);
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    eng::Texture::setDefaultPixelFormat(eng::PixelFormat::RGBA4444);
    eng::Texture* t = cache->addImage("a.png");
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(4, t->getPixelsWide());
    EXPECT_EQ(2, t->getPixelsHigh());
    EXPECT_EQ(eng::PixelFormat::RGBA4444, t->getPixelFormat());
    // The default counts only when a file is loaded. Asking again returns the same object, so the
    // new default must not touch the format it already has.
    eng::Texture::setDefaultPixelFormat(eng::PixelFormat::RGB888);
    EXPECT_EQ(t, cache->addImage("a.png"));
    EXPECT_EQ(eng::PixelFormat::RGBA4444, t->getPixelFormat());

    // The device texture is made on first draw, in the recorded format.
    eng::Scene* s = runScene();
    s->addChild(eng::Sprite::createWithTexture(t));
    // Two frames are drawn but one device texture is created, so the second frame reuses the copy.
    frames(2);
    ASSERT_EQ(1u, device.liveTextures());
    EXPECT_EQ(eng::PixelFormat::RGBA4444, device.textures().begin()->second.format);
    EXPECT_EQ(1u, device.texturesCreated());
}

TEST_F(TextureTest, RemovingANameKeepsTheTextureOfSpritesThatHoldIt) {
    writePicture("b.png", 8, 8);
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    eng::Texture* t = cache->addImage("b.png");
    ASSERT_NE(nullptr, t);
    frames(1);  // drain: the cache holds the only reference
    EXPECT_EQ(1, t->getReferenceCount());
    eng::Scene* s = runScene();
    eng::Sprite* sp = eng::Sprite::createWithTexture(t);
    s->addChild(sp);
    // One reference belongs to the cache and one to the sprite. Removing the name gives up the
    // cache's share only, and the sprite can still draw.
    EXPECT_EQ(2, t->getReferenceCount());
    cache->removeTextureForKey("b.png");
    EXPECT_EQ(nullptr, cache->getTextureForKey("b.png"));
    EXPECT_EQ(1, t->getReferenceCount());
    frames(1);
    EXPECT_EQ(1u, device.countOf(Kind::Quad));
    // The count covers textures alive anywhere in the process, so the test compares with a
    // starting value instead of expecting zero.
    const int live = eng::Texture::liveCount();
    // The frame before this has drained the pool, so the scene held the last reference to the
    // sprite. Removing it frees sprite, texture and device copy at once, without another frame.
    sp->removeFromParent();
    EXPECT_EQ(live - 1, eng::Texture::liveCount());
    EXPECT_EQ(0u, device.liveTextures());

    // Loading it again reads the file anew.
    EXPECT_NE(nullptr, cache->addImage("b.png"));
}

TEST_F(TextureTest, MissingOrUndecodableFilesGiveNullAndALogLine) {
    writeAsset("junk.png", std::string("not a picture"));
    writeAsset("short.png", std::vector<uint8_t>{'R', 'A', 'W', 'I', 9, 0, 0, 0, 9, 0, 0, 0, 1, 2});
    // The first name has no file at all, the other two exist but cannot be decoded. Each must
    // leave its name in the log, and a sprite made from it is null too.
    for (const char* name : {"none.png", "junk.png", "short.png"}) {
        eng::LogCapture logs;
        EXPECT_EQ(nullptr, eng::TextureCache::getInstance()->addImage(name)) << name;
        EXPECT_TRUE(logs.contains(name)) << name;
        EXPECT_EQ(nullptr, eng::Sprite::create(name));
    }
    eng::LogCapture logs;
    // The cast gives the null its const char* type. The call must answer with a log line.
    eng::TextureCache::getInstance()->removeTextureForKey(static_cast<const char*>(nullptr));
    EXPECT_TRUE(logs.contains("Invalid filename for sprite"));
}

TEST_F(TextureTest, SpriteQuadUsesSourceRectFlipsTintAndEffect) {
    writePicture("c.png", 64, 32);
    eng::Scene* s = runScene();
    eng::Sprite* sp = eng::Sprite::create("c.png", {8, 4, 16, 10});
    ASSERT_NE(nullptr, sp);
    // With the anchor at the bottom left, the position is that corner itself. The quad then spans
    // 100 to 100 + 16 = 116 across and 200 to 200 + 10 = 210 upwards.
    sp->setAnchorPoint({0, 0});
    sp->setPosition(100, 200);
    sp->setColor({255, 0, 0});
    sp->setOpacity(128);
    sp->setFlipX(true);
    sp->setEffect(eng::Effect::Blur, 2);
    s->addChild(sp);
    frames(1);
    auto quads = device.commandsOfKind(Kind::Quad);
    ASSERT_EQ(1u, quads.size());
    const eng::QuadCmd& q = quads[0].quad;
    EXPECT_FLOAT_EQ(8, q.source.x);
    EXPECT_FLOAT_EQ(16, q.source.w);
    // Flipped: the source's bottom-left lands on the right-hand corner.
    EXPECT_FLOAT_EQ(116, q.corners[0].x);
    EXPECT_FLOAT_EQ(100, q.corners[1].x);
    EXPECT_FLOAT_EQ(210, q.corners[2].y);
    // Opacity goes into alpha alone: red stays at 255 and is not scaled down to 128.
    EXPECT_EQ(255, q.color.r);
    EXPECT_EQ(0, q.color.g);
    EXPECT_EQ(128, q.color.a);
    EXPECT_EQ(eng::Effect::Blur, q.effect);
    EXPECT_FLOAT_EQ(2, q.effectParam);
}

}  // namespace

namespace {

TEST_F(TextureTest, ANewDeviceGetsItsOwnCopyEvenAtTheOldOnesAddress) {
    eng::Texture* t = eng::Texture::createWithBitmap(eng::RecordingRenderDevice::solidBitmap(2, 2, {}),
                                                     eng::PixelFormat::RGB888);
    t->retain();
    // Raw aligned storage lets two devices be built one after the other at the same address. A
    // texture that knew its device by the pointer alone would take the second for the first and
    // keep an id that means nothing there.
    alignas(eng::RecordingRenderDevice) unsigned char storage[sizeof(eng::RecordingRenderDevice)];
    auto* first = new (storage) eng::RecordingRenderDevice(640, 480);
    eng::Display::getInstance()->setRenderDevice(first);
    // Asking for the id is enough to create the device copy; no frame has to be drawn.
    EXPECT_NE(0u, t->deviceId());
    first->~RecordingRenderDevice();
    // The host re-creates its device; it lands where the old one was.
    auto* second = new (storage) eng::RecordingRenderDevice(640, 480);
    eng::Display::getInstance()->setRenderDevice(second);
    EXPECT_NE(0u, t->deviceId());
    EXPECT_EQ(1u, second->liveTextures());
    EXPECT_EQ(eng::PixelFormat::RGB888, second->textures().begin()->second.format);
    t->release();
    // The release gives back the test's reference, and draining the pool gives back the one from
    // creation. Only then is the texture destroyed.
    eng::AutoreleasePool::instance().drain();  // gone: the current device frees its copy
    EXPECT_EQ(0u, second->liveTextures());
    // The fixture's device is set again before the second one is destroyed, so the display keeps
    // no pointer into this function's storage.
    eng::Display::getInstance()->setRenderDevice(&device);
    second->~RecordingRenderDevice();
}

}  // namespace
