/*
 * Carries a screen from opening to closing, so that subclasses add only their own content.
 * openingCover comes before a screen's init and openingFade after it; then each frame starts with
 * drawOpening and each tick with tickOpening, and both hold the screen back until the opening is
 * over. The two share isLoading, isFadeIn and nFadeAlpha: ticks raise the alpha, but only drawing
 * ends a phase. After that, touches pass through takeTouch and commandAt, endTick closes the tick,
 * and ExitGameUI hands control back to the game. The draw class and status fields are static, so
 * all screens share them.
 */
#include "screens/GameUI.h"

#include "canvas/Catdisp.h"
#include "canvas/TouchInput.h"
#include "engine/Node.h"
#include "gtw/Memory.h"
#include "objects/XPlayer.h"
#include "world/Games.h"
#include "world/TableCells.h"

uint8_t GameUI::nDrawClass = 255;
uint8_t GameUI::nUIStatus = 0;
uint8_t GameUI::nUILayer = 0;
uint8_t GameUI::nUIOldStatus = 0;
uint8_t GameUI::isJieRenWu = 0;

namespace {

const char* const kButtonNames[12] = {"装备", "加点", "使用", "快捷", "精炼", "镶嵌",
                                      "附魔", "合成", "存放", "取出", "说明", "丢弃"};

constexpr int kOpenSound = 57;

}  // namespace

// Without a game the canvas falls back to the global one. Creating any screen also resets the
// shared sub-mode, even if another screen has set it.
GameUI::GameUI(Games* game) : games(game), catdisp(game ? game->catdisp : disp) {
    gridSpec = new int8_t[3];
    isButtonOn = new uint8_t[12];
    for (int i = 0; i < 12; ++i) strButtonName[i] = kButtonNames[i];
    nUIStatus = 0;
    nUIOldStatus = 0;
}

void GameUI::freeRecords(int16_t**& list) {
    // The outer array's length is read before anything is deleted, as it gives the number of
    // records to free. The pointer is passed by reference so that it ends up null.
    const int n = GTW::arrayCount(list);
    for (int i = 0; i < n; ++i) delete[] list[i];
    delete[] list;
    list = nullptr;
}

GameUI::~GameUI() {
    freeRecords(tempItems);
    freeRecords(tempGoods);
    freeRecords(tempBagGoods);
    freeRecords(tempWareHouse);
    freeRecords(tempCards);
    freeRecords(tempCards2);
    delete[] bagIndex;
    delete[] recipeIndex;
    delete[] gridSpec;
    delete[] isButtonOn;
    delete[] buttonList;
}

void GameUI::ExitGameUI() {
    Catdisp* c = disp;
    if (!c || !c->games) return;
    Games* g = c->games;
    // The return status is the one openingFade stored, unless the screen has changed it since.
    g->getSetStatus(STATUS_GAME, c->nGameReturnStatus, true);

    XPlayer* hero = g->player;
    if (hero) hero->removeBlackScreen();
    g->setScaleScreen(static_cast<float>(c->nWindowWidth), static_cast<float>(c->nWindowHeight));

    if (hero) {
        hero->judgeRedPoint(2);
        hero->judgeRedPoint(4);
        hero->judgeRedPoint(5);
        // Worn slots hold the item row + 1; an empty slot reads row -1 (look 0).
        c->replaceUI(0, tableInt(c->vecEquip, hero->equipSlots[1][0] - 1, 23));
        c->replaceUI(1, tableInt(c->vecEquip, hero->equipSlots[0][0] - 1, 23));
    }

    nDrawClass = 255;
    nUIOldStatus = 0;
    g->isUIOpen = 0;

    // Input is wiped last, so the key or touch that closed the screen is not acted on again by the
    // game.
    c->clearKey();
    c->nPointerPacked = 0;
    c->nPointerPacked2 = 0;
    c->nTouchX = c->nTouchY = c->nTouchX2 = c->nTouchY2 = -1;
    c->nTouchCount = 0;
    c->nDragSlot = 0;
}

void GameUI::drawRole(GTW::Graphics* g, int anim, int, int dx, int dy, int alpha) {
    Catdisp* c = catdisp ? catdisp : disp;
    if (!c) return;
    const int cx = c->nScreenWidth / 2, cy = c->nScreenHeight / 2;
    if (anim >= 0 && anim <= 6) c->drawUI(g, c->vecUI60, cx + dx, cy + dy, anim, -1, nullptr, alpha, 0);
    else if (anim == 7) c->drawUI(g, c->vecUI59, cx, cy, 1, -1, nullptr, 255, 0);
    else if (anim > 7) c->drawUI(g, c->vecUI60, cx, cy, anim, -1, nullptr, alpha, 0);
}

void GameUI::drawAttribute(GTW::Graphics* g, int x, int y, const std::string& text, int style, int step) {
    Catdisp* c = catdisp ? catdisp : disp;
    if (c) c->drawString(g, x, y, text, false, nullptr, style, step, 255);
}

void GameUI::drawAttribute(GTW::Graphics* g, int x, int y, const std::string& text, int style, int step, bool) {
    drawAttribute(g, x, y, text, style, step);
}

// Answering true at once limits the loading phase to a single drawn frame.
bool GameUI::drawLoading(GTW::Graphics*, int, int) { return true; }

void GameUI::drawPercentSignal(GTW::Graphics*, int, int, int) {}

void GameUI::resetButton() {
    for (int i = 0; i < 12; ++i) isButtonOn[i] = 0;
}

int GameUI::CalNum(int n) {
    if (n < 10) return 1;
    if (n < 100) return 2;
    if (n < 1000) return 3;
    if (n < 10000) return 4;
    // Everything from 10000 up answers 5, so 123456 also gives 5; 0 and negative numbers give 1.
    return 5;
}

// ---- shared steps of opening, drawing and ticking a screen ----

void GameUI::openingCover(Games* game, int status, bool withBlackScreen, bool switchScale, bool withSound) {
    Catdisp* c = game ? game->catdisp : disp;
    if (!game || !c) return;
    if (withSound) c->playSound(kOpenSound);
    if (withBlackScreen && game->player) game->player->blackScreen();
    if (switchScale) game->setUIScale();
    game->getSetStatus(STATUS_GAME, status, true);
}

void GameUI::openingFade(int alpha) {
    isFadeIn = 1;
    nFadeAlpha = alpha;
    if (games) games->isUIOpen = 1;
    if (catdisp) {
        catdisp->nGameReturnStatus = GS_PLAY;
        catdisp->clearKey();
    }
}

bool GameUI::drawOpening(GTW::Graphics* g, int background) {
    Catdisp* c = catdisp ? catdisp : disp;
    if (isLoading) {
        const int cx = c ? c->nScreenWidth / 2 : 0, cy = c ? c->nScreenHeight / 2 : 0;
        if (drawLoading(g, cx, cy)) isLoading = 0;
        return true;
    }
    if (isFadeIn) {
        // Steps can overshoot: from 0 by 20, the 13th tick reaches 260, which is cut to 255 here.
        // That frame is still drawn as part of the fade, and the screen's own elements start with
        // the next one.
        if (nFadeAlpha > 254) nFadeAlpha = 255;
        drawRole(g, background, 0, 0, 0, nFadeAlpha);
        if (nFadeAlpha > 254) isFadeIn = 0;
        return true;
    }
    drawRole(g, background, 0, 0, 0, 255);
    return false;
}

bool GameUI::tickOpening() {
    // The fade does not advance until the first frame has been drawn, so a slow start does not use
    // up its steps.
    if (isLoading) return true;
    if (isFadeIn) {
        nFadeAlpha += nFadeStep;
        return true;
    }
    return false;
}

int GameUI::guideCommand(int cx, int cy, int packedTouch) {
    // Old rectangles go first, so during a tutorial step no other button can answer.
    Catdisp::ClearPointerRect();
    if (!catdisp) return 0;
    catdisp->setPointerRect(0, cx - 50, cy - 50, 100, 100, BTN_GUIDE_NEXT);
    if (packedTouch == 0) return 0;
    return catdisp->PointerArea(touchX(packedTouch), touchY(packedTouch)) == BTN_GUIDE_NEXT ? BTN_GUIDE_NEXT : 0;
}

void GameUI::endTick() {
    if (catdisp) catdisp->clearKey();
    if (games) games->nRedrawFlags |= 1;
}

bool GameUI::takeTouch(int packedTouch) {
    // Cleared even without a touch, so rectangles from an earlier tick cannot match a later one.
    Catdisp::ClearPointerRect();
    if (packedTouch == 0 || !games || !catdisp || games->nTouchDelay != 0) return false;
    games->nTouchDelay = 8;
    // This forgets the canvas's stored touch; the caller still has its packed copy, which
    // commandAt looks up once the rectangles are filled.
    catdisp->clearPointer();
    return true;
}

int GameUI::commandAt(int packedTouch) const {
    // The answer depends on the rectangles laid out since the last clear, so the screen must fill
    // them between takeTouch and this call.
    return catdisp ? catdisp->PointerArea(touchX(packedTouch), touchY(packedTouch)) : 0;
}
