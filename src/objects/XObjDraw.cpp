// Drawing of monsters, NPCs, the hero and the pet: the sprite node's pose is
// refreshed (or the frames drawn piece by piece), then the elite health bar,
// the effect rows and the status marks over the object.
#include <algorithm>

#include "anim/CCED_Sprite.h"
#include "canvas/Catdisp.h"
#include "gtw/Graphics.h"
#include "gtw/Memory.h"
#include "world/ClassTables.h"
#include "objects/XObj.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "shell/SceneLayer.h"
#include "world/BufferMap.h"
#include "world/Games.h"

namespace {

// draw() shows these marks while bonus timers 9, 11, 13 and 10 run, in the order listed here.
constexpr int kStunKind = 62, kFreezeKind = 60, kBleedKind = 61, kSlowKind = 58;

// One counter drives all the looping effects, so they advance together; without a game it reads 0.
int frameCounter(const Games* g) { return g ? g->statusRecord.words[0] : 0; }

void drawEffect(GTW::Graphics* g, short* list, int x, int y, int index, short* clip) {
    // A missing row draws nothing, so callers can pass on a lookup result unchecked.
    if (list && disp) disp->drawFrame(g, list, x, y, index, -1, clip, 255, false, -1, 10, 0);
}

short* effectRow(Games* g, int entry, int row) { return classList(buildingClass(g, entry), row); }

short* markRow(Games* g, int kind) { return classList(npcClassOfKind(g, kind, true), 0); }

}  // namespace

// Hidden cases leave first, then come the pet's ground mark, the health bar, the body and the
// status marks. The marks come after the body and reuse the same screen position.
void XObj::draw(GTW::Graphics* g, short* clip) {
    if (!state || !games || !attrs) return;
    Games* gm = games;
    XPlayer* hero = gm->player;
    const bool pet = isPet();
    const bool me = isHero();
    // The sprite is a node that stays in the scene between calls, so returning without hiding it
    // would leave the last pose on screen.
    auto hideAndStop = [&](bool clearOpacity) {
        if (sprite) {
            sprite->setVisible(false);
            if (clearOpacity) sprite->setOpacity(0);
        }
    };
    if (pet && (!hero || !hero->isPetOut || hero->isHidden || gm->isCinematic)) {
        hideAndStop(true);
        return;
    }
    if ((gm->bufferMap && gm->bufferMap->isBlackScreen) || (me && hero->isHidden) || (pet && gm->isSkipMapStart)) {
        hideAndStop(false);
        return;
    }
    int n = 0;
    // A negative row is refused before the cast to unsigned, which would otherwise turn -1 into
    // row 255.
    short* row = state[7] < 0 ? nullptr : frameRow(static_cast<uint8_t>(state[7]), &n);
    if (!row || n <= 0) {
        hideAndStop(false);
        return;
    }
    const int sx = attrs[0] + gm->mapView.offsetX;
    const int sy = attrs[1] + gm->mapView.offsetY;
    const int h = nFrameHeight;
    if (pet) {
        // The pet's ground mark is its only shadow, under every object.
        eng::Node* before = g ? g->drawTarget : nullptr;
        if (g)
            if (eng::Node* overlay = getSceneLayer(LAYER_MAP_OVERLAY)) g->drawTarget = overlay;
        drawEffect(g, effectRow(gm, 1, 8), sx, sy, frameCounter(gm), clip);
        if (g) g->drawTarget = before;
    }
    // Objects with a short state array stop here, before the higher state indices below are read.
    if (stateCount() <= kObjStateLight) return;
    if (state[27] == 2 && nHudTimer > 0 && stats && stats[1] > 0 && disp) {
        const int t = sy + (2 * h) / -3;
        disp->drawUI(g, disp->vecUI2, sx, t, 1, 32, clip, 255, 0);
        // The full bar is 98 wide, so 50 of 200 HP gives 24. The width only narrows the clip of
        // frame 33, drawn over the full frame 32.
        const int w = static_cast<int>(static_cast<int64_t>(stats[0]) * 98 / stats[1]);
        short bar[4] = {static_cast<short>(sx - 49), static_cast<short>(t - 3), static_cast<short>(sx - 49 + w),
                        static_cast<short>(t + 3)};
        disp->drawUI(g, disp->vecUI2, sx, t, 1, 33, bar, 255, 0);
    }
    // A frame index left from a longer row is held at the last frame of this one, and a negative
    // one at the first.
    const int frame = std::min<int>(std::max<int>(state[6], 0), n - 1);
    const bool ownFrames = state[13] == 1;
    if (sprite) {
        sprite->setVisible(true);
        sprite->setAction(static_cast<uint8_t>(state[7]));
        sprite->setFrameId(frame);
        // Node y grows upwards and screen y downwards, hence the flip: with a window height of
        // 600, sy 200 becomes 400.
        sprite->setPosition(static_cast<float>(sx), static_cast<float>((disp ? disp->nWindowHeight : 0) - sy));
        if (state[25] != 4) sprite->setFrameDirction(nFacing, state[10] == 106);
        // Testing bit 4 of the counter makes the red tint blink, four counts on and four off.
        if (state[27] == 3 && isArmored && (state[10] == 0 || state[10] == 1) && (frameCounter(gm) & 4) == 0) {
            tintR = 255;
            tintG = tintB = 0;
            sprite->setColor({tintR, tintG, tintB});
        }
        // The hero grows as he moves down the map: 100 below the base line of 416 adds 0.06 to his
        // scale.
        if (pet) sprite->setScale(0.6f);
        else if (me) sprite->setScale(static_cast<float>(fScale + (attrs[1] - 416) * 0.0006));
        // Objects lower on the screen get a higher order and cover those behind them.
        sprite->setZOrder(sy);
        sprite->tint = {tintR, tintG, tintB};
        sprite->setColor(sprite->tint);
        sprite->nOpacity = 255;
        sprite->setOpacity(255);
        if (pet && static_cast<XPet*>(this)->isShowMark && disp && disp->nBattlePet[0] != -1)
            drawEffect(g, effectRow(gm, 1, 4), sx, sy + (2 * h) / -3, frameCounter(gm), clip);
        if (me && (gm->nCurMap == 1 || gm->nCurMap == 2)) {
            // On these maps the hero is drawn piece by piece, so the node is hidden again to avoid
            // showing him twice.
            sprite->setVisible(false);
            if (disp) disp->drawFrame(g, row, sx, sy, frame, -1, clip, 255, ownFrames, nFacing, 10, 0);
        }
        if (nKind == 2 && (nEffectMode == 2 || nEffectMode == 4)) {
            // This must follow the general tint above, which would otherwise overwrite the status
            // colour.
            sprite->setColor(nEffectMode == 2 ? eng::Color3B{75, 75, 222} : eng::Color3B{180, 180, 180});
            sprite->setOpacity(255);
        }
        if (me) sprite->setOpacity(isAbsoluteDodge ? 100 : 255);
    } else if (disp) {
        disp->drawFrame(g, row, sx, sy, frame, -1, clip, 255, ownFrames, nFacing, 10, 0);
    }
    const int counter = frameCounter(gm);
    if (state[49] > 0 && gm->getStatus() == GS_PLAY)
        drawEffect(g, effectRow(gm, 1, 5 + gm->nHeroIndex), sx, sy - h / 2, counter, clip);
    if (me && hero->nBurstTime > 0) drawEffect(g, effectRow(gm, 1, 7), sx, sy - h / 2, counter, clip);
    if (bonuses && bonuses[9] > 0) {
        const bool heroSide = state[13] == 1;
        if (heroSide) drawEffect(g, markRow(gm, kStunKind), sx, sy - h / 2, counter, clip);
        if (sprite) {
            // The dizzy pose counts its frames per drawn frame, not per tick.
            sprite->setAction(heroSide ? 0 : 5);
            // Dividing by 4 holds each dizzy frame for four draws. When the sprite reports the
            // end, the count restarts from 0.
            if (sprite->setFrameIdOver(state[6] / 4)) {
                state[6] = 0;
                sprite->setAction(heroSide ? 1 : 5);
            }
            state[6] = static_cast<int8_t>(state[6] + 1);
        }
    }
    if (bonuses && bonuses[11] > 0) drawEffect(g, markRow(gm, kFreezeKind), sx, sy, counter, clip);
    if (bonuses && bonuses[13] > 0) {
        const bool airborne = state[10] == 11 || state[10] == 12;
        drawEffect(g, markRow(gm, kBleedKind), sx, airborne ? sy - 50 : sy, counter, clip);
    }
    if (bonuses && bonuses[10] > 0) drawEffect(g, markRow(gm, kSlowKind), sx, sy, counter, clip);
    if (state[50] > 0) {
        short* hit = effectRow(gm, 1, 3);
        // State 50 counts down while the frames run forward: with 8 frames, a value of 8 shows
        // frame 0 and a value of 1 shows frame 7.
        drawEffect(g, hit, sx, sy, GTW::arrayCount(hit) - state[50], clip);
    }
    if (nKind == 2 && isReflecting) drawEffect(g, effectRow(gm, 0, 9), sx, sy, counter, clip);
}
