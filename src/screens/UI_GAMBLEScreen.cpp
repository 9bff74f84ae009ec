// The gacha's input, its four states and its drawing.
#include <algorithm>
#include <string>

#include "canvas/Catdisp.h"
#include "canvas/TouchInput.h"
#include "engine/ParticleSystem.h"
#include "gtw/Graphics.h"
#include "objects/XPlayer.h"
#include "screens/ScreenLayout.h"
#include "screens/UI_GAMBLE.h"
#include "screens/UI_Pet.h"
#include "screens/UI_Task.h"
#include "shell/SceneLayer.h"
#include "world/Games.h"

namespace {

constexpr int kSet = 36, kHaloSet = 17, kDigitSet = 14;
constexpr int kRareCard = 53, kCommonCard = 54, kGlowSet = 55, kGoldChest = 56, kDiamondChest = 57;
constexpr int kPetFrameSet = 59;
constexpr int kClickSound = 57, kBurstSound = 68;
constexpr int kStyle = 14, kStep = 10;
constexpr int kCentre = GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER;
constexpr int kClose = 101, kOk = 108;

// Null before the canvas exists; looked up anew on each call.
GTW::Vector* set(int id) { return disp ? disp->uiSetById(id) : nullptr; }
ScreenPoint at(int frame, int k) { return layout::anchor(frame, k, set(kSet)); }
bool singleDraw(int kind) { return kind == UI_GAMBLE::REVEAL_GOLD_ONE || kind == UI_GAMBLE::REVEAL_DIAMOND_ONE; }

}  // namespace

// The return status works once: it is cleared on use, so a later close leaves the UI normally.
// Only that normal exit refreshes the hero's red points and saves. Callers must have checked games
// and catdisp.
void UI_GAMBLE::close() {
    XPlayer* hero = games->player;
    // Back to the screen that sent the player here, at the screens' own resolution.
    if (catdisp->nShortcutReturnStatus == GS_UI_PET) {
        catdisp->nShortcutReturnStatus = 0;
        games->setUIScale();
        UI_Pet::getInstance(games)->initPet();
        games->setStatus(GS_UI_PET);
    } else if (catdisp->nShortcutReturnStatus == GS_UI_TASK) {
        catdisp->nShortcutReturnStatus = 0;
        games->setUIScale();
        games->setStatus(GS_UI_TASK);
        UI_Task::getInstance(games)->initDaily();
    } else {
        if (hero)
            for (int type : {4, 1, 2, 3}) hero->judgeRedPoint(type);
        ExitGameUI();
        games->isUIOpen = 0;
        catdisp->AutoSave();
    }
}

// Works through the states in order: chest opening, cards turning, guided lesson, then the idle
// screen or the finished results. Each earlier state returns and so blocks the ones after it.
void UI_GAMBLE::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!games || !catdisp) return;
    // The chest timer runs in drawUI, which also clears this flag, so input stays blocked until
    // enough frames have been drawn.
    if (isRevealing) return;
    if (isShowResult && nCardsLeft > 0) {
        // Card time passes here, per tick, while drawing only reads it. Ten cards of 20 ticks take
        // 200 ticks in all, a single card takes 40. The last card leaves both counters at 0, which
        // is what lets the OK button work.
        if (--nCardTimer <= 0) {
            --nCardsLeft;
            nCardTimer = nCardsLeft > 0 ? 20 : 0;
        }
        return;
    }
    XPlayer* hero = games->player;
    if (hero && hero->isGuideGamble) {
        if (hero->nGuideStep != 1) return;
        // The same anchor as the single gold draw, code 102, so the guide points at the real
        // button.
        const ScreenPoint p = at(1, 6);
        if (guideCommand(p.x, p.y, packedTouch) == BTN_GUIDE_NEXT) {
            // The lesson's draw is free and unchecked; its free draw is taken if one is left.
            beginReveal(REVEAL_GOLD_ONE, 81);
            handleGoldGamble(1);
            ++catdisp->nDailyTaskCount[0];
            catdisp->nFreeGoldGambles = std::max(0, catdisp->nFreeGoldGambles - 1);
            // Ends the lesson: with isGuideGamble cleared, later calls reach the normal input
            // below.
            games->isGuideInputLock = 0;
            hero->isGuideGamble = 0;
            hero->nGuideStep = -1;
        }
        return;
    }
    if (packedTouch == 0) {
        // The back key closes the idle screen as its close button does.
        if (key == KEY_BACK && !isShowResult) {
            catdisp->playSound(kClickSound);
            close();
        }
        return;
    }
    if (!takeTouch(packedTouch)) return;
    // Only the areas of the visible layer are registered, so the draw buttons under the results
    // cannot be hit.
    if (isShowResult) {
        layout::rectAt(0, at(2, 0), 200, 100, kOk);
    } else {
        layout::rectAt(0, at(0, 7), 60, 60, kClose);
        // Anchors 6 to 9 become codes 102 to 105, in the order startDraw expects.
        for (int i = 0; i < 4; ++i) layout::rectAt(1 + i, at(1, 6 + i), 100, 100, 102 + i);
    }
    const int code = commandAt(packedTouch);
    if (code == 0) return;
    catdisp->playSound(kClickSound);
    if (code == kOk) {
        isShowResult = 0;
    } else if (code == kClose) {
        close();
    } else if (code >= 102 && code <= 105) {
        // The return value is not needed: after a refusal isRevealing stays 0 and the screen
        // remains idle.
        startDraw(code);
    }
}

void UI_GAMBLE::cardBurst(int card, int x, int y) {
    if (nBurstCard == card) return;   // a tick spans two frames: one burst per card
    nBurstCard = card;
    if (eng::Node* effects = getSceneLayer(LAYER_MAP_EFFECT)) {
        if (eng::ParticleSystem* stars = eng::ParticleSystem::create("star_bomb.plist")) {
            // The particle layer counts y upwards and the screen downwards: at height 480, y 100
            // becomes 380.
            stars->setPosition(static_cast<float>(x), static_cast<float>(catdisp->nScreenHeight - y));
            // No pointer is kept here, so the effect has to remove itself when it ends.
            stars->setAutoRemoveOnFinish(true);
            effects->addChild(stars);
        }
    }
    // Outside the checks above, so the sound plays even if the layer or the particle file is
    // unavailable.
    catdisp->playSound(kBurstSound);
}

// Chooses the art by kind around the centre x, y. single only changes the height of one small
// piece on soul prizes.
void UI_GAMBLE::drawPrize(GTW::Graphics* g, const GambleResult& r, int x, int y, bool single) {
    GTW::Vector* mainSet = catdisp->vecUI60;
    GTW::Vector* itemSet = catdisp->vecUI2;
    auto stars = [&] {
        // Each star is made of two pieces, and odd and even ratings use different frames: 3 stars
        // draw pieces 0 to 5 of frame 36. The loop stops at ten.
        const int frame = r.rarity % 2 == 1 ? 36 : 35;
        for (int i = 0; i < r.rarity && i < 10; ++i) {
            layout::pieceAt(g, mainSet, x, y + 35, frame, 2 * i);
            layout::pieceAt(g, mainSet, x, y + 35, frame, 2 * i + 1);
        }
    };
    if (r.kind == 0 || r.kind == 1) {
        // The rarity is the index of the border piece, which is why grant sets materials to 0.
        layout::pieceAt(g, mainSet, x, y, 33, r.rarity);
        layout::pieceAt(g, itemSet, x, y, 9, r.icon);
        if (r.kind == 0) {
            layout::pieceAt(g, itemSet, x - 30, y - 35, 14, 14);
            layout::number(g, x - 3, y - 35, r.level, kStyle, kStep);
        }
    } else if (r.kind == 2) {
        layout::pieceAt(g, set(kPetFrameSet), x, y, 1, 3);
        layout::pieceAt(g, mainSet, x, y, 41, r.icon);
        stars();
    } else {
        // Order matters: the icon goes between a back piece and a covering piece, with the count
        // on top.
        layout::pieceAt(g, mainSet, x, y, 41, 33);
        layout::pieceAt(g, mainSet, x, y, 41, r.icon);
        layout::pieceAt(g, mainSet, x, y, 41, 34);
        layout::pieceAt(g, itemSet, x + 15, y + (single ? 10 : 20), 13, 13);
        layout::number(g, x + 24, y + 10, r.count, kStyle, kStep);
        stars();
    }
    g->setGsize(20);
    catdisp->drawUIString(r.name, x, y + 100, g, r.colour, 0, kCentre);
    g->resetGsize();
}

// Darkens the screen, then draws the one card of a single draw or the cards of a ten-draw turned
// so far. It changes no timers; doKey moves them on.
void UI_GAMBLE::drawResult(GTW::Graphics* g) {
    const int w = catdisp->nScreenWidth, h = catdisp->nScreenHeight;
    const int counter = layout::frameCounter();
    auto halo = [&] {
        const ScreenPoint p = at(3, 0);
        if (p.ok) layout::pieceAt(g, set(kGlowSet), p.x, p.y, (counter / 2) % 20, -1);
    };
    auto cardSet = [&](int i) { return set(getCurrentQuality(i) ? kRareCard : kCommonCard); };
    g->fillrectUI(0, 0, w, h, 0x000000, 200);
    if (singleDraw(nRevealKind)) {
        if (nCardTimer > 0) {
            // The timer falls from 40 to 1, so the piece runs from 20 to 40, each shown for up to
            // two ticks. Afterwards the card rests on piece 19.
            layout::pieceAt(g, cardSet(0), w / 2, h / 2, 40 - nCardTimer / 2, -1);
            // 1 is the last value seen while the card still turns, so the burst falls just before
            // the prize appears.
            if (nCardTimer == 1) cardBurst(0, w / 2, h / 2);
            return;
        }
        layout::pieceAt(g, cardSet(0), w / 2, h / 2, 19, -1);
        halo();
        const ScreenPoint p = at(3, 2);
        if (p.ok) drawPrize(g, gambleResults[0], p.x, p.y, true);
        return;
    }
    // Also the number of cards already open: with 7 left, cards 0 to 2 are open, card 3 is turning
    // and the rest are not drawn. With none left it is 10, hence the extra bound in the loop.
    const int turning = 10 - nCardsLeft;
    for (int k = 0; k <= turning && k < 10; ++k) {
        const ScreenPoint p = at(2, k + 2);
        if (nCardTimer > 0 && k == turning) {
            // The timer falls from 20 to 1, giving pieces 0 to 19, so the turn ends on the piece
            // used for an open card.
            if (p.ok) layout::pieceAt(g, cardSet(k), p.x, p.y, 20 - nCardTimer, -1);
            if (nCardTimer == 1) cardBurst(k, p.x, p.y);
            break;
        }
        if (!p.ok) continue;
        layout::pieceAt(g, cardSet(k), p.x, p.y, 19, -1);
        drawPrize(g, gambleResults[k], p.x, p.y, false);
    }
    // The halo waits until the last card has finished.
    if (nCardsLeft == 0 && nCardTimer == 0) halo();
}

// Draws the background, balances, chests and prices, with the results over them. It also advances
// the chest opening, so that part of the state depends on frames being drawn.
void UI_GAMBLE::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp || !games) return;
    GTW::Vector* screen = set(kSet);
    const int counter = layout::frameCounter();
    layout::piece(g, 0, -1, 255, screen);
    layout::piece(g, 1, -1, 255, screen);
    for (int k : {0, 1}) {
        const ScreenPoint p = at(1, k);
        // The angle grows by 2 per count, a full turn in 180 counts.
        if (p.ok) catdisp->drawUI(g, set(kHaloSet), p.x, p.y, 2, 0, nullptr, 255, (counter * 2) % 360);
    }
    auto digitsAt = [&](int k, int value) {
        // These anchor indexes belong to a different set than the ones at() uses, so 4 and 6 are
        // not the price and button anchors of the same numbers.
        const ScreenPoint p = layout::anchor(1, k, set(kDigitSet));
        if (p.ok) layout::number(g, p.x - 20, p.y - 8, value, kStyle, kStep);
    };
    digitsAt(4, catdisp->nGold);
    digitsAt(6, catdisp->nDiamond);
    // The chests: the opening frames while their draw reveals.
    auto chest = [&](int anchorIndex, int chestSet, bool revealing, int closedPiece) {
        if (revealing) {
            const ScreenPoint p = at(1, anchorIndex);
            // Each opening piece lasts three frames: timer 81 gives piece 0 and timer 1 gives
            // piece 26.
            if (p.ok) layout::pieceAt(g, set(chestSet), p.x, p.y, (81 - nChestTimer) / 3, -1);
            // When the opening ends, control passes to doKey: isShowResult and the card counters
            // start the turning, and clearing isRevealing lets input through again.
            if (--nChestTimer <= 0) {
                nChestTimer = 0;
                isShowResult = 1;
                isRevealing = 0;
                const bool single = singleDraw(nRevealKind);
                nCardTimer = single ? 40 : 20;
                nCardsLeft = single ? 1 : 10;
            }
        } else {
            layout::piece(g, 4, closedPiece, 255, screen);
        }
    };
    // The reveal kind decides which chest opens, so the shared timer is lowered by only one of the
    // two calls in a frame.
    chest(0, kGoldChest, isRevealing && (nRevealKind == REVEAL_GOLD_ONE || nRevealKind == REVEAL_GOLD_TEN), 0);
    chest(1, kDiamondChest, isRevealing && (nRevealKind == REVEAL_DIAMOND_ONE || nRevealKind == REVEAL_DIAMOND_TEN), 1);
    layout::piece(g, 1, 2, 255, screen);
    layout::piece(g, 1, 3, 255, screen);
    // A free draw shows a fixed piece in place of the number, under the same conditions that let
    // startDraw skip the payment.
    auto price = [&](int k, bool free, int value) {
        const ScreenPoint p = at(1, k);
        if (!p.ok) return;
        if (free) layout::pieceAt(g, screen, p.x, p.y, 5, 2);
        else layout::number(g, p.x - 20, p.y - 8, value, kStyle, kStep);
    };
    price(2, catdisp->nFreeGoldGambles > 0, 10000);
    price(3, catdisp->isFreeBigGamble != 0, 100000);
    // Once the free ten-draw is used, the note shown depends on the day count: piece 1 on odd
    // counts, piece 2 on even ones.
    if (!catdisp->isFreeBigGamble) layout::piece(g, 5, catdisp->nNewDayCount % 2 != 0 ? 1 : 2, 255, screen);
    price(4, catdisp->nFreeDiamondGambles > 0, 60);
    price(5, false, 500);
    // Last, because its dark layer has to cover everything drawn before it.
    if (isShowResult) drawResult(g);
}
