// Least forms of the per-tick update and of the drawing of monsters, NPCs,
// the hero and the pet, until they are built: the update steps the frames
// and reads the key-frame flag, the drawing shows the sprite (or the frames)
// at the object's place. Neither runs the combat, AI or effect marks yet.
#include <algorithm>

#include "anim/CCED_Sprite.h"
#include "canvas/Catdisp.h"
#include "gtw/Graphics.h"
#include "gtw/Memory.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "world/BufferMap.h"
#include "world/Games.h"

int XObj::run(int key, int touch) {
    if (!state) return 0;
    bool frameTicked = false;
    if (state[7] != kNoRow && frames) {
        fAnimTime += 1.0f / 30.0f;
        if (fAnimTime >= static_cast<float>(nType & 15) * fFrameTime * fSpeedFactor) fAnimTime = 0;
        if (fAnimTime == 0) {
            const int row = static_cast<uint8_t>(state[7]);
            int own = 0;
            frameRow(row, &own);
            // magicFrames may make the stepping row longer than the row's own list.
            const int length = std::max(own, GTW::arrayCount(magicFrames));
            if (state[6] + 1 < length) state[6] = static_cast<int8_t>(state[6] + 1);
            else state[6] = 0;
            if (state[6] < own) fillKeyFrameData(row, state[6], 0);
            if (games) games->nRedrawFlags |= 1;
            frameTicked = true;
        }
    }
    if (nCoolDown1 > 0) --nCoolDown1;
    if (nCoolDown2 > 0) --nCoolDown2;
    if (nCoolDown3 > 0) --nCoolDown3;
    tintR = tintG = tintB = 255;
    if (stateCount() > 13 && state[13] == 1) doKey(key, frameTicked, touch);
    if (isFull && attrs && attrs[2] > 0) {
        if (--attrs[2] <= 0) reset();
    }
    return 0;
}

void XObj::draw(GTW::Graphics* g, short* view) {
    if (!state || !games || !attrs) return;
    XPlayer* hero = games->player;
    if (isPet() && (!hero || !hero->isPetOut || hero->isHidden)) {
        if (sprite) {
            sprite->setVisible(false);
            sprite->setOpacity(0);
        }
        return;
    }
    const bool black = games->bufferMap && games->bufferMap->isBlackScreen;
    if (black || (isHero() && hero->isHidden)) {
        hideSprite();
        return;
    }
    int n = 0;
    short* row = state[7] == kNoRow ? nullptr : frameRow(static_cast<uint8_t>(state[7]), &n);
    if (!row || n <= 0) {
        hideSprite();
        return;
    }
    if (stateCount() <= kObjStateLight) return;
    const int sx = attrs[0] + games->mapView.offsetX;
    const int sy = attrs[1] + games->mapView.offsetY;
    const int frame = std::min<int>(std::max<int>(state[6], 0), n - 1);
    const bool town = games->nCurMap == 1 || games->nCurMap == 2;
    if (sprite && !(isHero() && town)) {
        sprite->setVisible(true);
        sprite->setAction(static_cast<uint8_t>(state[7]));
        sprite->setFrameId(frame);
        const int height = disp ? disp->nWindowHeight : 0;
        sprite->setPosition(static_cast<float>(sx), static_cast<float>(height - sy));
        if (state[25] != 4) sprite->setFrameDirction(nFacing, state[10] == 106);
        if (isPet()) sprite->setScale(0.6f);
        else if (isHero()) sprite->setScale(static_cast<float>(fScale + (attrs[1] - 416) * 0.0006));
        sprite->setZOrder(sy);
        sprite->tint = {tintR, tintG, tintB};
        sprite->nOpacity = 255;
        sprite->setColor(sprite->tint);
        sprite->setOpacity(255);
        return;
    }
    hideSprite();
    if (disp) disp->drawFrame(g, row, sx, sy, frame, -1, view, 255, state[13] == 1, nFacing, 10, 0);
}
