/*
 * Makes a sprite that draws a whole texture through a blur effect. The create functions all end in
 * the one that takes just a texture, which runs initWithTexture: the base sprite is set up, the
 * foreground observer added, the blur step computed and the effect bound, in that order. Each draw
 * turns the step back into texels and hands it to the effect. The destructor undoes the
 * registration.
 */
#include "anim/BlurHandler.h"

#include "anim/CommonAnimation.h"
#include "engine/Effects.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace {
constexpr const char* kBlurProgram = "example_Blur.fsh";
constexpr const char* kForeground = "event_come_to_foreground";
}  // namespace

blurHandler* blurHandler::createWithTexture(eng::Texture* texture) {
    if (!texture) return nullptr;
    blurHandler* sprite = new blurHandler();
    const eng::Size size = texture->getContentSize();
    if (!sprite->initWithTexture(texture, eng::Rect{0, 0, size.width, size.height})) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

blurHandler* blurHandler::createWithTexture(eng::Texture* texture, const std::string&) {
    return createWithTexture(texture);
}

blurHandler* blurHandler::create(const std::string& file) {
    return createWithTexture(eng::TextureCache::getInstance()->addImage(file));
}

blurHandler* blurHandler::create(eng::Sprite* sprite) {
    return sprite ? createWithTexture(sprite->getTexture()) : nullptr;
}

blurHandler::~blurHandler() {
    if (observing_) eng::NotificationCenter::getInstance()->removeObserver(this, kForeground);
    if (isStageBlur) CommonAnimation::isInEffet = false;
}

bool blurHandler::initWithTexture(eng::Texture* texture, const eng::Rect& rect) {
    if (!eng::Sprite::initWithTexture(texture, rect)) return false;
    // The callback holds a bare this, so the destructor must remove the observer before the object
    // goes.
    eng::NotificationCenter::getInstance()->addObserver(
        this, [this](eng::Ref*) { listenBackToForeground(); }, kForeground);
    observing_ = true;
    // Must come before initProgram, which passes blurStep[0] to setEffect, and after the base
    // call, which supplies the texture.
    setBlurSize(1.0f);
    for (float& c : subtractColour) c = 0;
    initProgram();
    return true;
}

void blurHandler::initProgram() {
    const std::string path = eng::FileUtils::getInstance()->fullPathForFilename(kBlurProgram);
    if (path.empty()) eng::log("blurHandler: %s not found, using the built-in blur", kBlurProgram);
    const eng::Effect effect = eng::Effects::programFor(eng::Effects::kStandardVertexProgram, kBlurProgram);
    if (effect == eng::Effect::None) eng::log("blurHandler: no program for %s", kBlurProgram);
    setEffect(effect, blurStep[0]);
    blurSizeLocation = 0;
    substractLocation = 1;
}

void blurHandler::setBlurSize(float size) {
    eng::Texture* texture = getTexture();
    if (!texture) return;
    const eng::Size s = texture->getContentSize();
    // A zero width gives a step of 0 instead of a division by zero.
    blurStep[0] = s.width > 0 ? size / s.width : 0;
    blurStep[1] = s.height > 0 ? size / s.height : 0;
}

void blurHandler::draw(eng::DrawContext& ctx) {
    // The built-in blur takes its step in texels.
    eng::Texture* texture = getTexture();
    // With size 1 and width 200 the step is 0.005, and 0.005 x 200 gives back 1 texel.
    const float texels = texture ? blurStep[0] * texture->getContentSize().width : 0;
    setEffectParam(texels);
    eng::Sprite::draw(ctx);
}

void blurHandler::listenBackToForeground() {
    setEffect(eng::Effect::None);
    initProgram();
}
