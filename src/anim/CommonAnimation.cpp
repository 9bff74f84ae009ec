/*
 * Builds self-ending effects out of engine nodes and action sequences: text toasts, and blurred
 * pictures drawn from the whole scene or from one sprite. Toasts and blurs take the next number of
 * a wrapping static counter as their tag, and the last action of each sequence calls back with
 * that tag to detach the node. Two statics gate new effects: lastString turns away a repeat of the
 * last accepted toast, and isInEffet turns away a second stage blur. The end callbacks reopen
 * these gates, so a sequence must finish with its callback.
 */
#include "anim/CommonAnimation.h"

#include "anim/BlurHandler.h"
#include "canvas/Catdisp.h"
#include "engine/ActionCall.h"
#include "engine/ActionComposite.h"
#include "engine/ActionFade.h"
#include "engine/ActionMotion.h"
#include "engine/ActionTransform.h"
#include "engine/Display.h"
#include "engine/Label.h"
#include "engine/ColorLayer.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "objects/XObj.h"
#include "shell/SceneLayer.h"
#include "world/Games.h"

std::string CommonAnimation::lastString;
int CommonAnimation::static_string_num = 0;
bool CommonAnimation::isInEffet = false;
// Both indices are raised before use, so the first object blur gets tag 1001 and the first stage
// blur 2001.
int CommonAnimation::objEffectIdx = 1000;
int CommonAnimation::stageEffectIdx = 2000;

// Stores the answer instead of working it out on demand, so isInTown keeps its value until the
// next call. Without a running game the map counts as -1, which gives 0.
void Catdisp::judgeInTown() {
    const int map = games ? games->getSetStatus(STATUS_MAP, 0, false) : -1;
    isInTown = (map == 1 || map == 2) ? 1 : 0;
}

namespace {

// Finds the child by tag in the scene running now, or creates it, so a new scene gets its own
// container on first use. z matters only on creation; without a scene the answer is null.
eng::Node* childOfScene(int tag, int z) {
    eng::Scene* scene = eng::Display::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    eng::Node* node = scene->getChildByTag(tag);
    if (!node) {
        node = eng::Node::create();
        scene->addChild(node, z, tag);
    }
    return node;
}

// scale in, settle, wait, rise and fade: 0.7 s
eng::FiniteTimeAction* toastMotion() {
    // The spawned move and fade run together and count once: 0.1 + 0.15 + 0.1 + 0.35 = 0.7. Each
    // call builds a new action, so label and bar get one each and move in step.
    return eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.15f, 1.0f),
                                 eng::DelayTime::create(0.1f),
                                 eng::Spawn::create(eng::MoveBy::create(0.35f, eng::Vec2{0, 50}),
                                                    eng::FadeOut::create(0.35f)));
}

void showToast(const std::string& text, bool withBar, bool setPixelFormat) {
    eng::Node* container = childOfScene(CommonAnimation::kToastContainerTag, CommonAnimation::kToastContainerZ);
    // The counter runs 100, 101, then back through 0 to 1. It moves before the duplicate test, so
    // refused toasts use up numbers too.
    if (CommonAnimation::static_string_num > 100) CommonAnimation::static_string_num = 0;
    ++CommonAnimation::static_string_num;
    // Only the last accepted text is compared: after A and then B, a second A passes.
    if (!container || text == CommonAnimation::lastString) return;
    CommonAnimation::lastString = text;

    // A local copy for the callback to capture, because the counter may have moved on before the
    // toast ends.
    const int tag = CommonAnimation::static_string_num;
    eng::Node* holder = eng::Node::create();
    container->addChild(holder, 0, tag);

    const float w = disp ? disp->nScreenWidth : eng::Display::getInstance()->designResolution().width;
    const float h = disp ? disp->nScreenHeight : eng::Display::getInstance()->designResolution().height;
    // On a screen 640 high this gives 640 - 320 + 50 = 370.
    const eng::Vec2 at{w / 2, h - h / 2 + 50};

    eng::Label* label = eng::Label::create(text, "Arial", 30);
    if (!label) return;
    label->setColor(eng::Color3B{255, 255, 255});
    label->setPosition(at);
    // Starts at nothing, so the first ScaleTo grows the text to 1.1 before it settles at 1.
    label->setScale(0);
    holder->addChild(label, 10);

    // Set before the sprite is created so that loading its picture falls under this default. The
    // former default is not put back here.
    if (setPixelFormat) eng::Texture::setDefaultPixelFormat(eng::PixelFormat::RGBA8888);
    eng::Sprite* bar = eng::Sprite::create("blackbar.png");
    if (bar && withBar) {
        bar->setScaleX(1.5f);
        bar->setPosition(at);
        bar->setScale(0);
        holder->addChild(bar, 0);
        bar->runAction(toastMotion());
    }
    // Only the label carries the callback. The bar runs the same 0.7 s and goes away with the
    // holder they share.
    label->runAction(eng::Sequence::create(
        toastMotion(), eng::NodeCallback::create([tag](eng::Node* n) { CommonAnimation::endString(n, tag); })));
}

}  // namespace

// The bar follows the stored town flag, so judgeInTown has to run after a map change for it to be
// right. Without a canvas there is no bar.
void CommonAnimation::flashString(const std::string& text, bool) {
    showToast(text, disp && disp->isInTown, true);
}

void CommonAnimation::flashString1(const std::string& text) { showToast(text, true, false); }

void CommonAnimation::endString(eng::Node* node, int tag) {
    eng::Scene* scene = eng::Display::getInstance()->getRunningScene();
    if (!scene || !scene->getChildByTag(kToastContainerTag)) return;
    // Cleared before the holder is checked, so the same text is accepted again even when nothing
    // is removed below.
    lastString.clear();
    // Remove this toast's own holder; after 101 toasts tags repeat, so the
    // tag alone could name an older holder.
    eng::Node* holder = node ? node->getParent() : nullptr;
    // Detaching the holder takes the label and the bar, if there is one, along with it.
    if (holder && holder->getTag() == tag) holder->removeFromParent();
}

void CommonAnimation::delayedFlashString(const std::string& text, float delaySeconds) {
    eng::Node* node = childOfScene(kDelayedToastTag, kDelayedToastTag);
    if (!node) return;
    // The node serves only as a timer: it waits, shows the toast, then removes itself. The text is
    // captured by copy because the caller's string may be gone when the delay ends.
    node->runAction(eng::Sequence::create(eng::DelayTime::create(delaySeconds),
                                          eng::Callback::create([text] { flashString1(text); }),
                                          eng::NodeCallback::create([](eng::Node* n) { releaseNode(n); })));
}

void CommonAnimation::releaseNode(eng::Node* node) {
    if (node) node->removeFromParent();
}

// ---- blur effects ----

namespace {

eng::Size winSize() { return eng::Display::getInstance()->designResolution(); }

// One drawing of the whole running scene, 100 px wider on every side.
eng::RenderTexture* snapshotScene() {
    eng::Scene* scene = eng::Display::getInstance()->getRunningScene();
    const eng::Size s = winSize();
    eng::RenderTexture* rt = eng::RenderTexture::create(int(s.width) + 200, int(s.height) + 200);
    if (!rt || !scene) return nullptr;
    // For a 960 x 640 design the texture is 1160 x 840 and its position (580, 420), half its own
    // size.
    rt->setPosition(s.width / 2 + 100, s.height / 2 + 100);
    rt->begin();
    // Has to stand between begin and end, which send the drawing into the texture and not to the
    // screen.
    scene->visit();
    rt->end();
    return rt;
}

// Which way the faint blur circles; the world object's turn counter is not
// part of the object yet, so it always turns the first way.
bool turnsBack(XObj*) { return false; }

// Claims the single stage-blur slot. The index advances even when the claim is refused, and after
// 3001 it goes on with 2001. Whoever gets true must see that isInEffet is cleared again.
bool startStageBlur() {
    if (CommonAnimation::stageEffectIdx > 3000) CommonAnimation::stageEffectIdx = 2000;
    ++CommonAnimation::stageEffectIdx;
    if (CommonAnimation::isInEffet) return false;
    CommonAnimation::isInEffet = true;
    return true;
}

// A stage blur of the whole scene for the screen-effect layer (handed back in
// 'layer'); null when one is already showing or it cannot be made.
blurHandler* beginStageBlur(eng::Node*& layer) {
    if (!startStageBlur()) return nullptr;
    layer = getSceneLayer(LAYER_SCREEN_EFFECT);
    // Taken before the new blur joins the layer, so the picture does not contain the blur itself.
    eng::RenderTexture* rt = snapshotScene();
    blurHandler* blur = rt ? blurHandler::createWithTexture(rt->getTexture()) : nullptr;
    if (!layer || !blur) {
        // No callback will run for a blur that was never made, so the slot is given back here;
        // otherwise later stage blurs would be refused.
        CommonAnimation::isInEffet = false;
        return nullptr;
    }
    blur->isStageBlur = true;
    blur->setBlurSize(2);
    return blur;
}

}  // namespace

void CommonAnimation::createStageBlurEffect(XObj* object, bool faint, float) {
    eng::Node* layer = nullptr;
    blurHandler* blur = beginStageBlur(layer);
    if (!blur) return;
    if (faint) blur->setOpacity(200);
    else blur->setColor(eng::Color3B{175, 175, 175});
    blur->setScaleY(-1);  // render textures are upside down
    const eng::Size s = winSize();
    eng::ColorLayer* veil = eng::ColorLayer::create(eng::Color4B{0, 0, 0, 120}, s.width + 200, s.height + 200);
    if (veil) {
        veil->setOpacity(10);
        veil->setPosition(0, 0);
        // As a child of the blur, the veil moves and scales with it; stageBlurCallback takes it
        // off again.
        blur->addChild(veil);
    }
    const int tag = stageEffectIdx;
    // The tag doubles as the z order, so stage blurs (2001 and up) lie above object blurs (at most
    // 2000).
    layer->addChild(blur, tag, tag);
    blur->setAnchorPoint(eng::Vec2{0.5f, 0.5f});
    const eng::Vec2 centre{s.width / 2 + 100, s.height / 2 + 100};
    blur->setPosition(centre);
    auto done = eng::NodeCallback::create([tag](eng::Node* n) { stageBlurCallback(n, tag); });
    if (faint) {
        const float radius = turnsBack(object) ? -5.0f : 5.0f;
        blur->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::CircleMove::create(0.3f, centre, radius), eng::FadeTo::create(0.3f, 0)), done));
    } else {
        // The negative y scale keeps the picture flipped: step(1.05f, 200) goes to x 1.05 and y
        // -1.05. A positive y would turn it over during the effect.
        auto step = [](float scale, uint8_t opacity) {
            return eng::Spawn::create(eng::ScaleTo::create(0.1f, scale, -scale), eng::FadeTo::create(0.1f, opacity));
        };
        // Lasts 3 x (0.1 + 0.2) + 0.2 = 1.1 s, against 0.3 s for the faint form; other stage blurs
        // are refused for that long.
        blur->runAction(eng::Sequence::create(step(1.05f, 200), eng::DelayTime::create(0.2f), step(1.1f, 150),
                                              eng::DelayTime::create(0.2f), step(1.15f, 100),
                                              eng::DelayTime::create(0.2f), eng::FadeOut::create(0.2f), done));
    }
}

void CommonAnimation::stageBlurCallback(eng::Node* node, int tag) {
    if (!getSceneLayer(LAYER_SCREEN_EFFECT) || !node) return;
    node->removeAllChildren();
    isInEffet = false;
    if (auto* blur = dynamic_cast<blurHandler*>(node)) blur->isStageBlur = false;  // flag already cleared
    // Detaching comes last, since the node may be destroyed once its parent lets go of it.
    if (node->getTag() == tag) node->removeFromParent();
}

// Takes no gate, so several object blurs can overlap, and isInEffet stays untouched. The duration
// is the length of the fade in seconds.
void CommonAnimation::createObjBlurEffect(eng::Node* objectSprite, bool additive, float duration) {
    // Disjoint from the stage blurs' tags (2001-3001) in the same layer.
    if (objEffectIdx >= 2000) objEffectIdx = 1000;
    ++objEffectIdx;
    eng::Node* layer = getSceneLayer(LAYER_SCREEN_EFFECT);
    if (!layer || !objectSprite) return;
    const eng::Size s = winSize();
    eng::RenderTexture* rt = eng::RenderTexture::create(int(s.width), int(s.height));
    if (!rt) return;
    rt->setPosition(s.width / 2, s.height / 2);
    rt->begin();
    // Draws only this node and its children, into a texture without the 200 px margin of the stage
    // snapshots.
    objectSprite->visit();
    rt->end();
    blurHandler* blur = blurHandler::createWithTexture(rt->getTexture());
    if (!blur) return;
    if (additive) blur->setBlendMode(eng::BlendMode::Additive);
    blur->setBlurSize(1);
    blur->setScaleY(-1);
    const float w = disp ? disp->nScreenWidth : s.width;
    const float h = disp ? disp->nScreenHeight : s.height;
    blur->setPosition(w / 2, h / 2);
    const int tag = objEffectIdx;
    layer->addChild(blur, tag, tag);
    blur->runAction(eng::Sequence::create(
        eng::FadeOut::create(duration), eng::NodeCallback::create([tag](eng::Node* n) { objBlurCallback(n, tag); })));
}

// Leaves isInEffet alone: an object blur may end while a stage blur is still running.
void CommonAnimation::objBlurCallback(eng::Node* node, int tag) {
    if (!getSceneLayer(LAYER_SCREEN_EFFECT) || !node) return;
    if (node->getTag() == tag) node->removeFromParent();
}

void CommonAnimation::createStageBlurMoveEffect(XObj* object, bool shake) {
    eng::Node* layer = nullptr;
    blurHandler* blur = beginStageBlur(layer);
    if (!blur) return;
    blur->setColor(eng::Color3B{175, 175, 175});
    blur->setOpacity(200);
    blur->setScaleY(-1);
    const eng::Size s = winSize();
    const float w = disp ? disp->nScreenWidth : s.width;
    int objectX = 0;
    if (object && object->attrs) objectX = object->attrs[0];
    if (object && object->games) objectX += object->games->mapView.offsetX;
    // The object's place as a fraction of the snapshot's width: with w = 960 and objectX = 290,
    // 290 / 1160 = 0.25, and the blur is placed at x = 0.25 * 960 = 240. Without an object it is
    // 0, the left edge. The value is not clamped.
    const float ax = float(objectX) / (w + 200);
    blur->setAnchorPoint(eng::Vec2{ax, 0.5f});
    blur->setPosition(ax * s.width, s.height / 2 + 100);
    const int tag = stageEffectIdx;
    layer->addChild(blur, tag, tag);
    auto done = eng::NodeCallback::create([tag](eng::Node* n) { stageBlurMoveCallback(n, tag); });
    if (shake) {
        // Shake and fade both take 2 s, which is how long the stage-blur slot stays taken.
        blur->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::Shake::create(2.0f, 15.0f), eng::FadeOut::create(2.0f)), done));
    } else {
        auto step = [](float dx, float dy, uint8_t opacity) {
            return eng::Spawn::create(eng::MoveBy::create(0.1f, eng::Vec2{dx, dy}), eng::FadeTo::create(0.1f, opacity));
        };
        // The moves cancel out (20 up and down, 20 right and back), so the last fade happens at
        // the starting place. In all 4 x 0.1 + 0.2 = 0.6 s.
        blur->runAction(eng::Sequence::create(step(0, 20, 200), step(0, -20, 150), step(20, 0, 150),
                                              step(-20, 0, 100), eng::FadeOut::create(0.2f), done));
    }
}

// Does the work of stageBlurCallback without removing children, as the moving blur is given no
// veil.
void CommonAnimation::stageBlurMoveCallback(eng::Node* node, int tag) {
    if (!getSceneLayer(LAYER_SCREEN_EFFECT) || !node) return;
    isInEffet = false;
    if (auto* blur = dynamic_cast<blurHandler*>(node)) blur->isStageBlur = false;  // flag already cleared
    if (node->getTag() == tag) node->removeFromParent();
}
