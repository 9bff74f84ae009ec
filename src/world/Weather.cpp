/*
 * Moves map hazards and screen streaks tick by tick and lets hazards hurt the hero. The
 * constructor splits by type: a hazard finds its sprite class, reads a body box from that class's
 * first key frame and adds an empty node to the objects layer, while a streak only gets a random
 * place and speed. For a hazard, run places the box through getRect and passes a hit on to
 * hanldeWeatherDmg. draw looks the node up again by nTag, so the tag is what ties the object to
 * its node. If no class fits, frames stays null and the hazard neither hurts nor draws.
 */
#include "world/Weather.h"

#include <cstdlib>

#include "canvas/Catdisp.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "shell/SceneLayer.h"
#include "world/Games.h"

namespace {

constexpr int kStreak = 6;
constexpr int kDrifting = 13;
constexpr int kBandTop = 416;
constexpr int kBandHeight = 224;
constexpr int kDriftStep = 10;
constexpr int kHurtWaitTicks = 40;
constexpr double kHurtShare = 0.07;

bool isHazard(int type) { return type >= 10 && type <= 13; }

}  // namespace

// Both ends can come up, since the remainder is taken by n + 1. A negative n gives 0 without
// drawing from the generator.
int getRandInclusive(int n) { return n < 0 ? 0 : static_cast<int>(lrand48() % (n + 1)); }

Weather::Weather(int size, int period, Games* game, int type, int tag) : games(game), nType(type) {
    Catdisp* c = game ? game->catdisp : nullptr;
    nScreenH = c ? c->nScreenHeight : 0;
    nScreenW = c ? c->nScreenWidth : 0;
    if (isHazard(type)) {
        const int cls = hazardClass();
        if (c && cls >= 0) frames = c->nClassFrames[cls];
        // The result is not checked: when nothing can be read, bodyBox keeps its zeros and the
        // body shrinks to a single point.
        fillKeyFrameData(0, 0, 2);
        nX = getRandInclusive(game ? game->mapView.mapWidth : 0);
        nY = kBandTop + getRandInclusive(kBandHeight);
        nTag = tag;
        // nY doubles as the child order in the layer, so a later change of nY has to go with a
        // reorderChild, as in run.
        if (eng::Node* layer = getSceneLayer(LAYER_OBJECTS)) layer->addChild(eng::Node::create(), nY, nTag);
    } else if (type == kStreak) {
        nPeriod = period;
        nSize = size;
        nX = getRandInclusive(nScreenW);
        // With size 9 the speed falls in 4..8: half is 4, plus 0..4.
        nSpeed = getRandInclusive(size / 2) + size / 2;
        // The two results are dropped, but the calls still advance the shared generator, so
        // removing them shifts the random numbers drawn afterwards.
        getRandInclusive(size);
        getRandInclusive(size);
        nY = getRandInclusive(nScreenH);
    }
}

// Takes the first listed class whose id carries nType + 30 in bits 4 to 9. For type 12 that is 42,
// as in an id of 0x2A0. With no match it falls back to the first listed class, or to -1 if that
// index is out of range.
int Weather::hazardClass() const {
    Catdisp* c = games ? games->catdisp : nullptr;
    const int16_t* classes = games ? games->classTables[1] : nullptr;
    if (!c || !classes || !c->nClassIds || !c->nClassFrames || GTW::arrayCount(classes) == 0) return -1;
    const int count = GTW::arrayCount(c->nClassIds);
    const int frameCount = GTW::arrayCount(c->nClassFrames);
    auto valid = [&](int cls) { return cls >= 0 && cls < count && cls < frameCount; };
    for (int i = 0; i < GTW::arrayCount(classes); ++i) {
        const int cls = classes[i];
        if (valid(cls) && ((c->nClassIds[cls] >> 4) & 63) == nType + 30) return cls;
    }
    return valid(classes[0]) ? classes[0] : -1;
}

int Weather::fillKeyFrameData(int row, int col, int kind) {
    Catdisp* c = games ? games->catdisp : nullptr;
    if (kind != 2 || !c || !frames || row < 0 || row >= GTW::arrayCount(frames)) return 0;
    const int16_t* list = frames[row];
    if (!list || col < 0 || col >= GTW::arrayCount(list)) return 0;
    const int w = c->getKeyFrameData(list[col]);
    if (w == -1) return 0;
    const int i = w & 0x3FFF;
    if (i == 255) return 0;
    const int a = c->getArea(i);
    if (a == 0) return 0;
    // Each byte, highest first, is a coordinate stored with 128 added: 0x70609080 gives -16, -32,
    // 16, 0.
    for (int k = 0; k < 4; ++k) bodyBox[k] = static_cast<int16_t>(((a >> (24 - 8 * k)) & 0xFF) - 128);
    return 4;
}

void Weather::respawnStreak() {
    nX = nScreenW + getRandInclusive(nScreenW);
    nY = getRandInclusive(nScreenH);
    nSpeed = getRandInclusive(nSize / 2) + nSize / 2;
    getRandInclusive(nSize);
    getRandInclusive(nSize);
}

void Weather::run(int) {
    if (nType == kStreak) {
        nTick += 1;
        // The counter is compared for equality after it has grown to at least 1, so a period of 0
        // does not trigger a move.
        if (nTick == nPeriod) {
            nTick = 0;
            nX -= 20 * nSpeed;
            if (nX < -250) respawnStreak();
        }
        return;
    }
    if (!isHazard(nType) || !games) return;
    XPlayer* hero = games->player;
    if (nType == kDrifting) {
        nX -= kDriftStep;
        const int heroX = hero && hero->attrs ? hero->attrs[0] : 0;
        const int screenW = games->catdisp ? games->catdisp->nScreenWidth : 0;
        // Gone once it is a full screen width behind the hero or past the map's left edge. With
        // the hero at 1500 and a screen of 1000, that is below 500.
        if (nX < heroX - screenW || nX < 0) {
            nX = games->nCellW * games->mapView.cols + getRandInclusive(100);
            nY = kBandTop + getRandInclusive(kBandHeight);
            if (eng::Node* layer = getSceneLayer(LAYER_OBJECTS))
                if (eng::Node* node = layer->getChildByTag(nTag)) layer->reorderChild(node, nY);
        }
    }
    // A hazard class without frames has no body: it hurts nobody.
    if (!frames || !hero) return;
    short box[4];
    getRect(box);
    if (hero->hitObj(box)) hanldeWeatherDmg();
}

void Weather::getRect(short (&out)[4]) {
    int16_t p[2] = {0, 0};
    if (games) games->posToGrid(nX, nY, p, false);
    out[0] = static_cast<short>(p[0] + bodyBox[0]);
    out[1] = static_cast<short>(p[1] + bodyBox[1]);
    out[2] = static_cast<short>(p[0] + bodyBox[2]);
    out[3] = static_cast<short>(p[1] + bodyBox[3]);
}

void Weather::hanldeWeatherDmg(int) {
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero || !hero->stats) return;
    if (hero->nInvincible > 0 || hero->nHurtWait > 0 || games->isResultShown || games->isResultMenu) return;
    if (games->catdisp) games->catdisp->playSoundHurt();
    const int maxHp = hero->stats[1];
    const double loss = maxHp * kHurtShare;
    // The sum is cut down to a whole number after the subtraction. At 100 of 150 HP the loss is
    // 10.5, so 89 remain while the number shown is 10.
    hero->stats[0] = static_cast<int>(hero->stats[0] - loss);
    if (hero->vecHitNumbers) {
        int* number = new int[3]{static_cast<int>(loss), 1, 1};
        hero->vecHitNumbers->addElement(number);
        hero->drawDamageNumber(false, false);
    }
    // run tests contact on each tick; without this wait a hero standing in a hazard would lose 7 %
    // every tick.
    hero->nHurtWait = kHurtWaitTicks;
    if (hero->stats[0] < 1) hero->destory();
}

void Weather::draw(GTW::Graphics* g, int) {
    if (!isHazard(nType) || !games || !games->catdisp || !frames || GTW::arrayCount(frames) == 0) return;
    GTW::Graphics* gr = g ? g : GTW::g;
    eng::Node* layer = getSceneLayer(LAYER_OBJECTS);
    eng::Node* node = layer ? layer->getChildByTag(nTag) : nullptr;
    if (!gr || !node) return;
    eng::Node* kept = gr->drawTarget;
    // The graphics object is shared, so its target is turned to the hazard's node for this one
    // frame and put back afterwards.
    gr->drawTarget = node;
    games->catdisp->drawFrame(gr, frames[0], nX + games->mapView.offsetX, nY + games->mapView.offsetY,
                              games->statusRecord.words[0] / 2, -1, games->viewRect, 255, false,
                              nType == kDrifting ? 0 : -1, 10, 0);
    gr->drawTarget = kept;
}
