// The screen animation overlay that event scripts play over the game, and the
// one-text drawing on the items layer.
#include <algorithm>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "gtw/Vector.h"
#include "shell/SceneLayer.h"

void Catdisp::loadUiAnime(int id) {
    freeUI(vecUiAnime, 0);
    if (!vecUiAnime || vecUiAnime->size() != 0) return;
    if (resLoadUI(id, vecUiAnime, true) && uiFrameCount(vecUiAnime) > 0) {
        isUiAnimeRestart = 1;
        return;
    }
    // Nothing to play: the script that waits for it goes on at once.
    eng::log("screen animation: UI set %d has no frames; skipped", id);
    freeUI(vecUiAnime, 0);
    isUiAnimeOn = 0;
}

void Catdisp::drawUiAnime(GTW::Graphics* g, bool end) {
    if (isUiAnimeRestart) {
        isUiAnimeRestart = 0;
        nUiAnimeFrame = 0;
        nUiAnimeTicks = 0;
    }
    eng::Node* layer = getSceneLayer(LAYER_UI_ANIME);
    if (layer) layer->removeAllChildren();
    const int frames = uiFrameCount(vecUiAnime);
    if (g && layer && frames > 0) {
        g->drawTarget = layer;
        drawUI(g, vecUiAnime, nScreenWidth / 2, nScreenHeight / 2, nUiAnimeFrame, -1, nullptr, 255, 0);
        g->drawTarget = getSceneLayer(LAYER_ITEMS);
    }
    // A delay below 0 from a script counts as 0 (one frame a tick).
    const int perFrame = std::max(nUiAnimeDelay, 0) + 1;
    if (nUiAnimeTicks % perFrame == 0) ++nUiAnimeFrame;
    ++nUiAnimeTicks;
    if (nUiAnimeFrame >= frames) {
        if (end) isUiAnimeOn = 0;
        if (layer) layer->removeAllChildren();
        nUiAnimeFrame = 0;
        nUiAnimeTicks = 0;
    }
}

void Catdisp::showUiAnime() {
    if (eng::Node* layer = getSceneLayer(LAYER_UI_ANIME)) layer->setVisible(true);
}

void Catdisp::hideUiAnime() {
    if (eng::Node* layer = getSceneLayer(LAYER_UI_ANIME)) layer->setVisible(false);
}

void Catdisp::clearUiAnime() {
    if (eng::Node* layer = getSceneLayer(LAYER_UI_ANIME)) layer->removeAllChildren();
}

void Catdisp::drawUIString(const std::string& text, int x, int y, GTW::Graphics* g, int colour, int colour2,
                           int anchor) {
    if (!g) return;
    eng::Node* previous = g->drawTarget;
    if (eng::Node* items = getSceneLayer(LAYER_ITEMS)) g->drawTarget = items;
    draw5DString(text, x, y, g, colour, colour2, anchor);
    g->drawTarget = previous;
}
