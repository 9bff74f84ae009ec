/*
 * Places an animated decoration on the map and redraws it frame by frame. setData stores the frame
 * table and adds a hidden sprite to the sub-layer of its kind; draw then steps the frame, moves
 * the sprite by the camera offset held in the shared Games object and shows it. Both return early
 * while the state and attribute arrays do not exist, so init has to come first.
 */
#include "objects/XBuilding.h"

#include <algorithm>
#include <string>

#include "anim/CCED_Sprite.h"
#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "shell/SceneLayer.h"
#include "world/BufferMap.h"
#include "world/Games.h"

namespace {

constexpr int kBuildingSubLayer = 2;   // where the maps' buildings live

bool isBackground(int kind) { return kind >= 6 && kind <= 8; }

}  // namespace

int XBuilding::screenX(int kind, int x, int cx, int w) {
    if (w == 0) w = 1;
    switch (kind) {
        case 8: return x;                  // fixed on the screen
        // With w 960 and cx -3000, kind 7 adds -1000 % 960 = -40 and kind 6 adds -2250 % 960 =
        // -330.
        case 7: return x + (cx / 3) % w;   // C++ division and remainder truncate towards zero
        case 6: return x + (3 * cx / 4) % w;
        default: return x + cx;
    }
}

void XBuilding::setData(int col, int row, short** frameTable, int type, int scriptIndex, int spriteId) {
    if (!state || !attrs) return;
    placeOnGrid(col, row, scriptIndex);
    state[7] = 0;   // a building shows row 0 from the start
    if (frameTable) {
        // Each frame lasts two ticks longer than the class word says; the
        // delay stays inside its four bits so the kind is never touched.
        const int delay = std::min((type & 15) + 2, 15);
        // Delay 14 would become 16 and carry into the kind bits; capped, type 0x2E turns into
        // 0x2F.
        nType = (type & ~15) | delay;
        frames = frameTable;
        nSpriteId = spriteId;
        CCED_Sprite* s = new CCED_Sprite(std::to_string(spriteId) + ".cedS", nullptr, nullptr);
        s->autorelease();
        s->setPosition(attrs[0], attrs[1]);
        s->setZOrder(attrs[1]);
        s->setVisible(false);
        const int kind = (type >> 4) & 63;
        eng::Node* layer = (kind >= 1 && kind <= 8) ? getWorldSubLayer(kind) : nullptr;
        if (!layer) {
            if (kind < 1 || kind > 8) eng::log("building class %d has kind %d: put with the buildings", spriteId, kind);
            layer = getWorldSubLayer(kBuildingSubLayer);
        }
        if (layer) layer->addChild(s, attrs[1]);
        sprite = s;
    }
    attrs[2] = 0;
    isCameraTarget = isCameraFlagB = isCameraFlagC = 0;
}

void XBuilding::draw(GTW::Graphics*, short* area) {
    if (!sprite || !state || !attrs || !games) return;
    if (games->bufferMap && games->bufferMap->isBlackScreen) {
        hideSprite();
        return;
    }
    if (state[7] < 0) {
        hideSprite();
        return;
    }
    const int kind = objKind();
    int n = 0;
    short* row = frameRow(state[7], &n);
    // Backgrounds skip isOnScreen, which applies the full camera offset that screenX reduces or
    // drops for them.
    const bool shown = isBackground(kind) || (row && n > 0 && isOnScreen(area));
    if (!shown) {
        hideSprite();
        return;
    }
    fAnimTime += 1.0f / 30.0f;
    // With delay 6 and the default time and speed a frame lasts about 6 draws; a clock of exactly
    // 0 then marks the wrap and steps the frame.
    if (fAnimTime >= static_cast<float>(nType & 15) * fFrameTime * fSpeedFactor) fAnimTime = 0;
    if (fAnimTime == 0) state[6] = static_cast<int8_t>(state[6] + 1 < n ? state[6] + 1 : 0);
    sprite->setVisible(true);
    sprite->setAction(state[7]);
    sprite->setFrameId(row && n > 0 ? std::min<int>(state[6], n - 1) : -1);
    sprite->nOpacity = 255;
    sprite->setOpacity(255);
    const int w = disp ? disp->nScreenWidth : 0;
    const int sx = screenX(kind, attrs[0], games->mapView.offsetX, w);
    const int sy = attrs[1] + games->mapView.offsetY;
    const int height = disp ? disp->nWindowHeight : 0;
    // Map y grows downwards, sprite y upwards.
    sprite->setPosition(static_cast<float>(sx), static_cast<float>(height - sy));
    sprite->setZOrder(sy);
    sprite->tint = {tintR, tintG, tintB};
    sprite->setColor(sprite->tint);
}
