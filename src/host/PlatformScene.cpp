/*
 * Builds a demo scene from bitmaps computed in code and supplies the application delegate that
 * shows it. The small drawing helpers fill RGBA buffers, spriteOf turns a buffer into a textured
 * sprite, and createPlatformScene places the results and starts their actions. The delegate sets
 * the design resolution, shows the scene, and stops and restarts the display as the application
 * leaves and returns.
 */
#include "host/PlatformScene.h"

#include <cmath>
#include <cstring>

#include "engine/ActionComposite.h"
#include "engine/ActionFade.h"
#include "engine/ActionMotion.h"
#include "engine/ActionTransform.h"
#include "engine/ClipNode.h"
#include "engine/Display.h"
#include "engine/Label.h"
#include "engine/ColorLayer.h"
#include "engine/Log.h"
#include "engine/ParticleConfig.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace host {

namespace {

// A burst of warm sparks; no texture file, so the engine's soft dot is used.
const char kBurstPlist[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>60</integer>
<key>duration</key><real>0.25</real>
<key>particleLifespan</key><real>1.2</real>
<key>particleLifespanVariance</key><real>0.3</real>
<key>angle</key><real>90</real>
<key>angleVariance</key><real>180</real>
<key>speed</key><real>140</real>
<key>speedVariance</key><real>40</real>
<key>gravityx</key><real>0</real>
<key>gravityy</key><real>-120</real>
<key>startParticleSize</key><real>18</real>
<key>finishParticleSize</key><real>4</real>
<key>startColorRed</key><real>1</real>
<key>startColorGreen</key><real>0.7</real>
<key>startColorBlue</key><real>0.2</real>
<key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>1</real>
<key>finishColorGreen</key><real>0.2</real>
<key>finishColorBlue</key><real>0.1</real>
<key>finishColorAlpha</key><real>0</real>
<key>blendFuncSource</key><integer>1</integer>
<key>blendFuncDestination</key><integer>1</integer>
</dict></plist>
)";

// Pixels are four bytes each in rows without padding: in a bitmap 128 wide, pixel (2, 1) starts at
// byte (128 + 2) * 4 = 520. x and y must lie inside the bitmap.
void put(eng::Bitmap& b, int x, int y, uint8_t r, uint8_t g, uint8_t bl, uint8_t a) {
    uint8_t* p = &b.rgba[(size_t(y) * size_t(b.width) + size_t(x)) * 4];
    p[0] = r, p[1] = g, p[2] = bl, p[3] = a;
}

eng::Bitmap checker(int size, int cell) {
    eng::Bitmap b{size, size, std::vector<uint8_t>(size_t(size) * size_t(size) * 4)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The two cell indices are added and an odd sum is dark. With cells of 16, pixel (20,
            // 5) is in cell (1, 0), so it is dark, and (20, 20) in cell (1, 1) is light.
            const bool dark = ((x / cell) + (y / cell)) % 2 != 0;
            put(b, x, y, dark ? 40 : 230, dark ? 90 : 200, dark ? 200 : 60, 255);
        }
    return b;
}

// A disc whose alpha falls off towards the rim.
eng::Bitmap softDisc(int size, uint8_t r, uint8_t g, uint8_t bl) {
    eng::Bitmap b{size, size, std::vector<uint8_t>(size_t(size) * size_t(size) * 4)};
    // For an even size the centre falls between two pixels, 63.5 for 128, which keeps the disc
    // symmetric. The size must be above 1, as the distance is divided by this.
    const float c = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / c;
            // Half way to the rim, d is 0.5 and the alpha 0.75, stored as 191. The corners lie
            // beyond the rim, where the formula would go negative, so they are set to 0.
            const float a = d >= 1 ? 0 : 1 - d * d;
            put(b, x, y, r, g, bl, uint8_t(a * 255 + 0.5f));
        }
    return b;
}

// An arrow pointing right: shows rotation and mirroring at a glance.
eng::Bitmap arrow(int w, int h) {
    eng::Bitmap b{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dy = std::abs(y - h / 2);
            const bool shaft = x < w * 2 / 3 && dy < h / 6;
            // The head narrows to the right. For 160 by 80 it starts at x = 106 with dy below 54 *
            // 80 / 106 = 40, and at x = 159 the limit is 0, so the tip column stays empty.
            const bool head = x >= w * 2 / 3 && dy < (w - x) * h / (w * 2 / 3);
            // Other pixels keep the zeros the vector was made with, so they are fully transparent.
            if (shaft || head) put(b, x, y, 250, 250, 250, 255);
        }
    return b;
}

// Takes the bitmap by value so that a freshly drawn one can be moved on to the texture without
// copying its pixels.
eng::Sprite* spriteOf(eng::Bitmap bitmap, eng::PixelFormat format = eng::PixelFormat::RGBA8888) {
    return eng::Sprite::createWithTexture(eng::Texture::createWithBitmap(std::move(bitmap), format));
}

}  // namespace

eng::Scene* createPlatformScene() {
    using namespace eng;
    // Particles draw from the engine's generator: a fixed seed keeps the scene the same every run.
    Random::engine().setSeed(20240101);

    Scene* scene = Scene::create();
    const float W = kPlatformDesignWidth, H = kPlatformDesignHeight;
    // The order of -1 keeps the backdrop behind the sprites, which are added without one; the
    // sparks use 1 and the two labels 2.
    scene->addChild(ColorLayer::create({24, 28, 48, 255}, W, H), -1);

    Sprite* tile = spriteOf(checker(128, 16));
    tile->setPosition(160, 460);
    scene->addChild(tile);

    Sprite* spinning = spriteOf(arrow(160, 80));
    spinning->setPosition(420, 460);
    spinning->setRotation(30);
    // Each round turns by a full 360 degrees, so the loop starts again at the same angle without a
    // jump.
    spinning->runAction(Loop::create(RotateBy::create(4, 360)));
    scene->addChild(spinning);

    Sprite* mirrored = spriteOf(arrow(160, 80));
    mirrored->setPosition(640, 460);
    // A negative horizontal scale mirrors the picture, so this arrow points left.
    mirrored->setScale(-1, 1);
    mirrored->setColor({120, 220, 255});
    scene->addChild(mirrored);

    Sprite* halfSeen = spriteOf(softDisc(128, 255, 120, 80));
    halfSeen->setPosition(860, 460);
    halfSeen->setOpacity(128);
    scene->addChild(halfSeen);

    Sprite* glow = spriteOf(softDisc(128, 80, 160, 255));
    // The centre is only 60 across and 20 down from the half transparent disc, and both are 128
    // wide, so they overlap and the additive blending shows against another picture.
    glow->setPosition(920, 440);
    glow->setBlendMode(BlendMode::Additive);
    scene->addChild(glow);

    // This sprite and the next also use other pixel formats than spriteOf's default, so the
    // conversions are on show along with the effects.
    Sprite* grey = spriteOf(checker(96, 12), PixelFormat::RGBA4444);
    grey->setPosition(160, 220);
    grey->setEffect(Effect::Grey);
    scene->addChild(grey);

    Sprite* blurred = spriteOf(checker(96, 12), PixelFormat::RGB888);
    blurred->setPosition(300, 220);
    blurred->setEffect(Effect::Blur, 2);
    scene->addChild(blurred);

    ClipNode* window = ClipNode::create({420, 160, 200, 120});
    Sprite* bigDisc = spriteOf(softDisc(200, 120, 255, 120));
    // The disc is 200 across and the clip only 120 high, so part of it is cut off at any moment.
    bigDisc->setPosition(520, 180);
    // The two moves cancel out, so the disc does not drift as the loop repeats.
    bigDisc->runAction(Loop::create(Sequence::create(MoveBy::create(1, {60, 0}), MoveBy::create(1, {-60, 0}))));
    window->addChild(bigDisc);
    scene->addChild(window);

    // A picture recorded into a render texture, shown by the texture's own
    // sprite and by a plain sprite mirrored upright, as the game shows them.
    if (RenderTexture* recorded = RenderTexture::create(160, 80)) {
        Sprite* pointer = spriteOf(arrow(160, 80));
        pointer->setPosition(80, 40);
        pointer->setColor({255, 160, 200});
        Sprite* marker = spriteOf(softDisc(32, 255, 255, 255));  // top left: shows which way is up
        marker->setPosition(20, 62);
        // These two sprites are never added to a parent, so they are held by hand while they are
        // drawn. The releases after end() balance these calls.
        pointer->retain();
        marker->retain();
        // Visiting between begin() and end() draws into the texture instead of the screen; the
        // marker comes second so that it lies on top of the arrow.
        recorded->begin();
        pointer->visit();
        marker->visit();
        recorded->end();
        pointer->release();
        marker->release();
        recorded->setPosition(700, 340);
        scene->addChild(recorded);
        Sprite* copy = Sprite::createWithTexture(recorded->getTexture());
        copy->setScaleY(-1);
        copy->setPosition(940, 340);
        scene->addChild(copy);
    }

    Label* title = Label::create("平台 Platform", "Arial", 48);
    title->setPosition(W / 2, 590);
    title->setColor({255, 230, 120});
    scene->addChild(title, 2);

    Label* caption = Label::create("Sprites, text, actions, particles - 精灵 文字 动作 粒子", "黑体", 24);
    caption->setPosition(W / 2, 60);
    scene->addChild(caption, 2);

    ParticleConfig burst;
    // strlen leaves out the terminating zero, so the parser gets just the text of the list.
    if (parseParticlePlist(std::vector<uint8_t>(kBurstPlist, kBurstPlist + std::strlen(kBurstPlist)), burst)) {
        ParticleSystem* sparks = ParticleSystem::createWithConfig(burst);
        if (sparks) {
            sparks->setPosition(860, 220);
            // Emission lasts 0.25 seconds and a spark lives at most 1.2 + 0.3, so the system is
            // finished after about 1.75 seconds and then removes itself.
            sparks->setAutoRemoveOnFinish(true);
            scene->addChild(sparks, 1);
        }
    } else {
        // A failed parse costs only the sparks; the rest of the scene is still returned.
        log("platform scene: the burst does not parse");
    }
    return scene;
}

bool PlatformApplication::applicationDidFinishLaunching() {
    eng::Display* director = eng::Display::getInstance();
    director->setDesignResolution(kPlatformDesignWidth, kPlatformDesignHeight);
    director->show(createPlatformScene());
    return true;
}

// Both calls have their counterpart in applicationWillEnterForeground. Change them in pairs, or
// part of the display would stay stopped after the return.
void PlatformApplication::applicationDidEnterBackground() {
    eng::Display::getInstance()->pause();
    eng::Display::getInstance()->stopAnimation();
}

void PlatformApplication::applicationWillEnterForeground() {
    eng::Display::getInstance()->resume();
    eng::Display::getInstance()->startAnimation();
}

}  // namespace host
