// What the depth-ordered pass draws over a world object: its effect frames,
// hit effects, emote bubble and enchant aura; the frame-synchronised sounds;
// and the floating damage and gold numbers.
#include <string>

#include "canvas/Catdisp.h"
#include "engine/ActionComposite.h"
#include "engine/ActionCall.h"
#include "engine/ActionFade.h"
#include "engine/ActionMotion.h"
#include "engine/ActionTransform.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "gtw/Memory.h"
#include "gtw/Numbers.h"
#include "gtw/Vector.h"
#include "objects/EnchantHandler.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "shell/SceneLayer.h"
#include "world/BufferMap.h"
#include "world/ClassTables.h"
#include "world/Games.h"

namespace {

// Draws what belongs to a world object but is not its body, in two ways. Effects, emotes and auras
// are drawn afresh in each call: the method picks a frame list, adds the map view's offset to the
// object's position and goes through drawList. Damage and gold numbers are nodes instead, built
// once under a shared layer and then moved, faded and removed by their own actions. While such a
// number is built, the graphics object's draw target points at it, and it must be set back
// afterwards.
constexpr int kNumberLayerTag = 30;

// The digits are written to a local buffer, so they are returned as a string of their own.
std::string decimal(int value) {
    char buffer[GTW::kItocBufferSize];
    return GTW::my_itoc(buffer, value);
}
constexpr int kNumberFontHeight = 24;

void drawList(GTW::Graphics* g, short* list, int x, int y, int index, short* view, int facing) {
    const int n = GTW::arrayCount(list);
    if (!list || n <= 0 || !disp) return;
    // An index outside the list is pulled to its nearest end: 7 in a list of 5 frames shows frame
    // 4. Callers rely on this when a counter outruns their list.
    if (index < 0) index = 0;
    if (index >= n) index = n - 1;
    disp->drawFrame(g, list, x, y, index, -1, view, 255, false, facing, 10, 0);
}

bool blackScreen(Games* g) { return g && g->bufferMap && g->bufferMap->isBlackScreen; }

// Gives each child of a number node its rise, pulse and fade; the first child
// to end removes the whole number (once: later calls find it gone).
void animateNumber(eng::Node* number, bool hpGold) {
    for (eng::Node* child : number->getChildren()) {
        auto removeNumber = eng::NodeCallback::create([](eng::Node* n) {
            eng::Node* whole = n ? n->getParent() : nullptr;
            // The parent checks matter because several children carry this callback, and the
            // number may already be off its layer when a later one fires.
            if (whole && whole->getParent()) whole->removeFromParent();
        });
        if (!hpGold) {
            eng::BezierConfig rise{{0, 50}, {0, 50}, {0, 0}};
            child->runAction(eng::Sequence::create(eng::BezierBy::create(0.75f, rise), removeNumber));
            // ScaleBy multiplies, so 1.1 followed by 1 / 1.1 returns to the starting size after
            // 0.7 seconds, just before the removal at 0.75.
            child->runAction(eng::Sequence::create(eng::ScaleBy::create(0.35f, 1.1f),
                                                   eng::ScaleBy::create(0.35f, 1.0f / 1.1f)));
            child->runAction(eng::FadeOut::create(0.75f));
        } else {
            // A function, so that the two pulses in the sequence are separate action objects.
            auto pulse = [] {
                return eng::Sequence::create(eng::ScaleBy::create(0.35f, 1.1f), eng::ScaleBy::create(0.35f, 1.0f / 1.1f));
            };
            child->runAction(eng::Sequence::create(pulse(), pulse()));
            child->runAction(eng::MoveBy::create(0.5f, {0, 50}));
            // The fade decides the lifetime: the number goes after 0.75 seconds, whatever the
            // pulses have left to run.
            child->runAction(eng::Sequence::create(eng::FadeOut::create(0.75f), removeNumber));
        }
    }
}

// Made on first use and found again by its tag, so the numbers of different objects share one
// layer. Without a world layer it returns null, and callers must then draw nothing.
eng::Node* numberLayer() {
    eng::Node* world = getSceneLayer(LAYER_WORLD);
    if (!world) return nullptr;
    eng::Node* layer = world->getChildByTag(kNumberLayerTag);
    if (!layer) {
        layer = eng::Node::create();
        layer->setPosition(0, 0);
        world->addChild(layer, kNumberLayerTag, kNumberLayerTag);
    }
    return layer;
}

}  // namespace

void XObj::playSoundEffect(int id, int group) {
    // Frame 1 at animation time exactly 0 is the moment it begins, so the sound is not repeated in
    // later passes over the same frame.
    if (!state || !disp || state[6] != 1 || fAnimTime != 0.0f) return;
    // Group -1 plays the id as it is. Another group plays only if it is the game's current one,
    // and shifts the id: id 20 in group 3 plays 23.
    if (group == -1) disp->playSound(id);
    else if (games && group == games->nSoundGroup) disp->playSound(id + group);
}

void XObj::drawMagic(GTW::Graphics* g, short* view) {
    if (!games || blackScreen(games) || !magicFrames || !attrs || !state) return;
    const int x = attrs[0] + games->mapView.offsetX;
    // The effect is raised by the frame height less half of mapHeader[4]: a height of 80 with a
    // header value of 32 lifts it by 64.
    const int y = attrs[1] + games->mapView.offsetY - (nFrameHeight - games->mapHeader[4] / 2);
    drawList(g, magicFrames, x, y, state[6], view, -1);
}

void XObj::drawHit(GTW::Graphics* g, short* view) {
    if (!games || !state || stateCount() <= kObjStateLight || state[7] == kNoRow || !attrs) return;
    // state[45] is the number of effect frames left. At 0 the skill flag is cleared too, so the
    // next hit starts as an ordinary one.
    if (state[45] < 1) {
        isSkillHitEffect = 0;
        return;
    }
    const int x = attrs[0] + games->mapView.offsetX;
    const int y = attrs[1] + games->mapView.offsetY - 5;
    auto fromEnd = [&](short* list, int facing) {
        const int n = GTW::arrayCount(list);
        // Counts back from the end: in a list of 6, a remainder of 6 shows frame 0 and 1 shows
        // frame 5. A remainder above n gives a negative index, which drawList turns into frame 0.
        if (n > 0) drawList(g, list, x, y, n - state[45], view, facing);
    };
    if (isSkillHitEffect) {
        const int16_t* npcs = games->classTables[1];
        // The state entry is a signed byte, so the cast is needed to reach class indexes above
        // 127.
        const int k = static_cast<uint8_t>(state[47]);
        if (k < GTW::arrayCount(npcs)) fromEnd(classList(npcs[k], 1), -1);
        return;
    }
    const int first = buildingClass(games, 0), second = buildingClass(games, 1);
    // The flag is the facing argument of drawFrame: 0 draws mirrored.
    const int flip = nHitEffectFlip;
    // Effects 1 and 4 are made of three lists drawn over one another in the order given; a list
    // without frames is passed over.
    switch (state[47]) {
        case 0: fromEnd(classList(first, 0), flip); break;
        case 2: fromEnd(classList(second, 0), flip); break;
        case 1:
            for (int list : {1, 11, 10}) fromEnd(classList(second, list), flip);
            break;
        case 4:
            for (int list : {4, 5, 8}) fromEnd(classList(first, list), flip);
            break;
        case 8: fromEnd(classList(first, 8), flip); break;
        default: break;
    }
}

void XObj::drawBiaoQing(GTW::Graphics* g, short* view) {
    if (!games || nEmote < 1 || !attrs) return;
    // nEmote counts from 1 because 0 means no emote; the lists count from 0.
    short* list = classList(npcClassOfKind(games, 52, true), nEmote - 1);
    const int n = GTW::arrayCount(list);
    if (n > 0 && nEmoteFrame < n) {
        drawList(g, list, attrs[0] + games->mapView.offsetX, attrs[1] + games->mapView.offsetY - nFrameHeight,
                 nEmoteFrame, view, -1);
    }
    nEmoteFrame = static_cast<uint8_t>(nEmoteFrame + 1);
    // A list of 5 frames is shown over five calls and then cleared. If the list has no frames, the
    // emote ends in the first call.
    if (nEmoteFrame >= n) nEmote = nEmoteFrame = nEmoteFlag = 0;
}

void XObj::drawFuMo(GTW::Graphics* g, short* view) {
    if (!games || !state || !attrs || state[13] != 1) return;
    const int element = EnchantHandler::getInstance(games)->nFmStatus;
    if (element == 0) return;
    // As an unsigned byte, a negative state[7] becomes large and fails the test below, leaving
    // rows 0 to 8.
    const int row = static_cast<uint8_t>(state[7]);
    if (row > 8) return;
    // A map without the aura's class draws no aura.
    const int cls = npcClassOfKind(games, (games->nHeroIndex == 0 ? 54 : 51) + element, false);
    if (cls < 0) return;
    // Halving the counter holds a frame for two counts: 6 and 7 both show frame 3.
    drawList(g, classList(cls, row), attrs[0] + games->mapView.offsetX, attrs[1] + games->mapView.offsetY,
             games->statusRecord.words[0] / 2, view, nFacing);
}

void XObj::drawBuffDebuff(GTW::Graphics* g, short* view) {
    if (!games || !attrs) return;
    const bool slowed = bonuses && bonuses[12] > 0;
    // The class is chosen in order: 40 for a running buff timer, then 55 for a slowed object, then
    // the fallback -2. A negative result means that class was not found, so the next one is tried.
    int cls = -1;
    if (nBuffTimer > 0) cls = npcClassOfKind(games, 40, false);
    if (cls < 0 && slowed) cls = npcClassOfKind(games, 55, false);
    if (cls < 0) cls = npcClassOfKind(games, -2, true);
    // Kind 1 shows the effect only while slowed, other kinds only while the buff timer runs.
    const bool show = nKind == 1 ? slowed : nBuffTimer > 0;
    if (!show) return;
    drawList(g, classList(cls, 0), attrs[0] + games->mapView.offsetX, attrs[1] + games->mapView.offsetY,
             games->statusRecord.words[0] / 2, view, -1);
}

void XObj::drawDamageNumber(bool crit, bool other) {
    if (!vecHitNumbers || vecHitNumbers->size() == 0 || !games || !attrs || !disp) return;
    GTW::Graphics* g = GTW::g;
    eng::Node* layer = numberLayer();
    if (!g || !layer) return;
    // The record is read but not taken out, so the caller has to remove it or the same number will
    // be drawn again.
    const int* record = static_cast<const int*>(vecHitNumbers->elementAt(0));
    if (!record) return;
    eng::Node* number = eng::Node::create();
    layer->addChild(number, 0, nDamageNumberCounter);
    // Tags run from 0 to 200 and then start over.
    nDamageNumberCounter = nDamageNumberCounter >= 200 ? 0 : nDamageNumberCounter + 1;
    eng::Node* previous = g->drawTarget;
    // From here the digits become children of the number. animateNumber walks those children, so
    // it has to come after the drawing.
    g->drawTarget = number;
    const std::string digits = decimal(record[0]);
    const int sx = attrs[0] + games->mapView.offsetX;
    const int mid = attrs[1] + games->mapView.offsetY - nFrameHeight / 2;
    std::string text;
    if (crit) {
        // The "@" goes in front of the digits as a character of the number font. Critical hits sit
        // one text line above the middle and 30 to the left, other hits two lines above.
        text = "@" + digits;
        disp->Fin_GetXY(g, disp->vecUI6, sx - 30, mid - kNumberFontHeight, 0, text, nullptr);
    } else {
        text = other ? "@" + digits : digits;
        disp->Fin_GetXY(g, disp->vecUI6, sx, mid - 2 * kNumberFontHeight, 0, text, nullptr);
    }
    animateNumber(number, false);
    g->drawTarget = previous;
}

void XObj::drawHpGoldNumer(int kind, int value) {
    if (!games || !attrs || !disp || kind < 0 || kind > 2) return;
    GTW::Graphics* g = GTW::g;
    eng::Node* layer = numberLayer();
    if (!g || !layer) return;
    eng::Node* number = eng::Node::create();
    layer->addChild(number, 0, nHpGoldCounter);
    nHpGoldCounter = nHpGoldCounter >= 100 ? 0 : nHpGoldCounter + 1;
    eng::Node* previous = g->drawTarget;
    g->drawTarget = number;
    const std::string digits = decimal(value);
    static const int kSet[3] = {11, 12, 13};
    // A value of 35 gives "@35/" for kind 0, "@35" for kind 1 and "/@35" for kind 2, each with its
    // own glyph set.
    std::string text = kind == 0 ? "@" + digits + "/" : kind == 1 ? "@" + digits : "/@" + digits;
    const int sx = attrs[0] + games->mapView.offsetX - 100;
    // Each kind has its own line, 24, 48 or 72 above the middle, so numbers shown together do not
    // cover one another.
    const int y = attrs[1] + games->mapView.offsetY - nFrameHeight / 2 - (kind + 1) * kNumberFontHeight;
    disp->Fin_GetXY(g, disp->uiSetById(kSet[kind]), sx, y, 0, text, nullptr);
    animateNumber(number, true);
    g->drawTarget = previous;
}

// Takes the whole number away when called on one of its children, as the callback in animateNumber
// does. If the number has already left its layer, nothing happens.
void XObj::removeDamageNumber() {
    eng::Node* whole = getParent();
    if (whole && whole->getParent()) whole->removeFromParent();
}
