/*
 * Shows the hero's values and sells attribute trainings, with doKey handling commands and drawUI
 * also driving the timers. A training takes two passes through train: the first arms the button,
 * drawUI counts the press down and puts the armed code back in nKeyCode, and the second pass pays
 * and calls addPoint. Catdisp::nTrainings ties this together, since it sets the price, the
 * attribute raised next and the label drawn, so it may rise only after the gain is applied. While
 * a press, a training label or the loading runs, doKey ignores input.
 */
#include "screens/UI_Status.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "canvas/TouchInput.h"
#include "gtw/Graphics.h"
#include "gtw/Memory.h"
#include "objects/EquipSuit.h"
#include "objects/XPlayer.h"
#include "screens/HeroFigureActions.h"
#include "screens/ScreenLayout.h"
#include "screens/UI_Task.h"
#include "world/Games.h"

namespace {

constexpr int kBackground = 0;
constexpr int kStyle = 14, kStep = 10;
constexpr int kTrainDiamonds = 20;
constexpr int kMaxGoldPrice = 30000;
constexpr int kLevelCap = 360;
constexpr int kCodeGold = 1, kCodeDiamond = 2, kCodePose = 5;
constexpr int kClickSound = 57;

// The training rotation: name, gold gain.
struct Training {
    const char* name;
    int gain;
};
// Order matters: the index is the training number mod 11, and it must match the cases in addPoint
// and pieces 0 to 10 of frame 13, which drawUI shows as the label.
constexpr Training kTrainings[11] = {{"ATK", 20}, {"DEF", 10}, {"HP", 50},  {"CRI", 10}, {"DOG", 10}, {"BLE", 10},
                                     {"AP", 10},  {"FRE", 10}, {"LS", 10}, {"STUN", 10}, {"MF", 10}};

}  // namespace

UI_Status* UI_Status::getInstance(Games* game) {
    static UI_Status* instance = new UI_Status(game);
    return instance;
}

void UI_Status::initStatus() {
    nUILayer = 1;
    nCursorA = nCursorB = 0;
    if (games) games->nTouchDelay = 0;
    ptTouch[0] = ptTouch[1] = -1;
    XPlayer* hero = games ? games->player : nullptr;
    if (hero && catdisp) {
        catdisp->replaceUI(1, hero->nLookIdB);
        catdisp->replaceUI(0, hero->nLookIdA);
    }
    isPressed = 0;
    nPressTicks = 0;
    nPose = 0;
    // Drops a press left from an earlier visit, so the next tap arms a button instead of buying at
    // once.
    nArmedCode = -1;
    isLoading = 0;
    if (games) EquipSuit::getInstance(games)->getCurrentSuitState();
}

int UI_Status::getGoldXidianValue() const {
    const int trainings = catdisp ? catdisp->nTrainings : 0;
    // After 0 trainings the price is 100, after 4 it is 500, and from 299 on it stays at 30000.
    return std::min(kMaxGoldPrice, (trainings + 1) * 100);
}

void UI_Status::addPoint(bool withDiamonds) {
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero || !hero->isFull || !catdisp) return;
    // The second mod keeps the index in 0 to 10 even for a negative count: -1 gives -1, then 10.
    const int t = ((catdisp->nTrainings % 11) + 11) % 11;
    const int gain = kTrainings[t].gain * (withDiamonds ? 3 : 1);
    auto add16 = [gain](int16_t& v) { v = static_cast<int16_t>(v + gain); };
    switch (t) {
    case 0: add16(hero->attrs[7]); break;
    case 1: add16(hero->attrs[12]); break;
    case 2:
        // HP is the one training that writes two values: the gain raises stats[1], and stats[0] is
        // then filled up to it.
        hero->stats[1] += gain;
        hero->stats[0] = hero->stats[1];
        break;
    case 3: add16(hero->bonuses[0]); break;
    case 4: add16(hero->bonuses[1]); break;
    case 5: add16(hero->bonuses[5]); break;
    case 6: add16(hero->bonuses[4]); break;
    case 7: add16(hero->bonuses[3]); break;
    case 8: add16(hero->bonuses[6]); break;
    case 9: add16(hero->bonuses[2]); break;
    default: add16(hero->bonuses[8]); break;
    }
}

void UI_Status::train(int code) {
    // First pass: only arms the button and starts a press of 10 frames; nothing is paid yet.
    if (nArmedCode == -1) {
        isPressed = 1;
        nPressTicks = 10;
        nArmedCode = code;
        return;
    }
    // Disarmed before the price check, so a purchase refused for lack of gold or diamonds must be
    // armed again by a new tap.
    nArmedCode = -1;
    catdisp->nKeyCode = 0;
    if (code == kCodeGold) {
        const int price = getGoldXidianValue();
        if (catdisp->nGold < price) {
            CommonAnimation::flashString(GameText::txtInsufficientGold, false);
            return;
        }
        catdisp->nGold -= price;
        addPoint(false);
    } else {
        if (catdisp->nDiamond < kTrainDiamonds) {
            CommonAnimation::flashString(GameText::txtInsufficientDiamonds, false);
            return;
        }
        catdisp->nDiamond -= kTrainDiamonds;
        addPoint(true);
    }
    // Counted after addPoint, which picks the attribute from the old count, and before AutoSave,
    // so the save is called with payment, gain and count all in place.
    ++catdisp->nTrainings;
    isTrainShow = 1;
    nAnimTick = 0;
    catdisp->AutoSave();
    ++catdisp->nDailyTaskCount[2];   // today's trainings
}

void UI_Status::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!games || !catdisp) return;
    XPlayer* hero = games->player;
    // nPressTicks is counted down in drawUI, so input stays shut until the press has been drawn to
    // its end.
    if (isTrainShow || isLoading || nPressTicks > 0) return;
    if (tickOpening()) return;
    if (hero && hero->isGuideStatus && hero->nGuideStep == 2) {
        const ScreenPoint p = layout::anchor(13, 12);
        if (guideCommand(p.x, p.y, packedTouch) == BTN_GUIDE_NEXT) {
            // The guided training is free and skips the arming: it applies the normal gain, counts
            // it and ends the guide. Gold and the daily count stay untouched.
            addPoint(false);
            catdisp->playSound(kClickSound);
            ++catdisp->nTrainings;
            isTrainShow = 1;
            nAnimTick = 0;
            hero->nGuideStep = -1;
            hero->isGuideStatus = 0;
            games->isGuideInputLock = 0;
        }
        catdisp->clearKey();
        return;
    }
    const int code = touchCommand(key, packedTouch, [&] {
        ptTouch[0] = touchX(packedTouch);
        ptTouch[1] = touchY(packedTouch);
        layout::rectAt(0, layout::anchor(0, 2), 60, 60, KEY_BACK);
        layout::rectAt(1, layout::anchor(13, 11), 150, 70, kCodeGold);
        layout::rectAt(2, layout::anchor(13, 13), 150, 70, kCodeDiamond);
        const ScreenPoint jump = layout::anchor(15, 2);
        if (jump.ok) catdisp->setPointerRect(3, jump.x - 43, jump.y - 36, 96, 72, BTN_LEVEL_JUMP);
        layout::rectAt(8, layout::anchor(13, 9), 300, 300, kCodePose);
    });
    if (code == 0) {
        catdisp->clearKey();
        return;
    }
    catdisp->playSound(kClickSound);
    switch (code) {
    case kCodeGold:
    case kCodeDiamond: train(code); break;
    case kCodePose:
        if (!heroActions::startPose(games, nPose, nPoseTicks)) return;
        break;
    case BTN_LEVEL_JUMP:
        if (!hero || hero->heroLevel() >= kLevelCap) return;
        heroActions::levelJump(games, hero->showDirectType());
        break;
    case KEY_BACK:
        // When the screen was opened from the task screen, Back leads there; the return mark is
        // cleared first so that a later Back closes normally.
        if (catdisp->nShortcutReturnStatus == GS_UI_TASK) {
            catdisp->nShortcutReturnStatus = 0;
            games->getSetStatus(STATUS_GAME, GS_UI_TASK, true);
            UI_Task::getInstance(games)->initDaily();
        } else {
            games->isUIOpen = 0;
            ExitGameUI();
            if (hero) {
                hero->hasRedStatus = 0;
                hero->judgeRedPoint(5);
            }
            games->judgeTaskComplete();
        }
        break;
    default: break;
    }
    catdisp->clearKey();
    nDrawClass = kBackground;
}

void UI_Status::drawHeroFigure(GTW::Graphics* g) {
    XPlayer* hero = games ? games->player : nullptr;
    const ScreenPoint p = layout::anchor(0, 9);
    if (!hero || !p.ok) return;
    short clip[4] = {0, 0, catdisp->nScreenWidth, catdisp->nScreenHeight};
    const int counter = layout::frameCounter();
    const int16_t* classes = games->classTables[0];
    const int cls = GTW::arrayCount(classes) > 1 ? classes[1] : -1;
    if (cls >= 0 && cls < catdisp->nClassCount && catdisp->nClassFrames && catdisp->nClassFrames[cls] &&
        GTW::arrayCount(catdisp->nClassFrames[cls]) > 8)
        catdisp->drawFrame(g, catdisp->nClassFrames[cls][8], p.x, p.y + 50, counter, -1, clip, 255, false, 1, 10, 0);
    int n = 0;
    short* row = hero->frameRow(nPose, &n);
    if (row) catdisp->drawFrame(g, row, p.x, p.y + 50, counter / 2, -1, clip, 255, true, 1, 10, 0);
    // A pose lasts nPoseTicks drawn frames, then the figure falls back to row 0, standing.
    if (nPose != 0 && --nPoseTicks <= 0) nPose = 0;
}

void UI_Status::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp || !games || !games->player || !games->player->isFull) return;
    if (drawOpening(g, nDrawClass == 255 ? kBackground : nDrawClass)) return;
    XPlayer* hero = games->player;
    auto numberAt = [&](const ScreenPoint& p, int dx, int dy, int value) {
        if (p.ok) layout::number(g, p.x + dx, p.y + dy, value, kStyle, kStep);
    };
    numberAt(layout::anchor(0, 3), -20, -8, catdisp->nDiamond);
    numberAt(layout::anchor(0, 5), -20, -8, catdisp->nGold);
    const int c = nGlowTick;
    // The glow rises from 155 at c = 0 to 245 at 30, peaks at 252 at 31 and falls to 162 at 61,
    // after which the count restarts.
    layout::piece(g, 18, -1, c <= 30 ? 155 + 3 * c : std::max(345 - 3 * c, 155));
    nGlowTick = c > 60 ? 0 : c + 1;
    layout::piece(g, 19, games->nHeroIndex);
    layout::piece(g, 12, -1);
    const ScreenPoint lv = layout::anchor(12, 15);
    numberAt(lv, 45, -8, hero->getCurrentFakeLevel());
    numberAt(lv, 45, 22, hero->stats[1] + EquipSuit::getInstance(games)->addHp());
    const ScreenPoint a1 = layout::anchor(12, 1);
    numberAt(a1, 45, -8, games->CalculationFormula(0, hero));
    numberAt(a1, 45, 22, games->CalculationFormula(1, hero));
    // Rate columns: anchor of frame 12, formulas from the top.
    struct Column {
        int anchor;
        int formulas[3];
    };
    static const Column kColumns[3] = {{3, {2, 3, 4}}, {6, {5, 6, 7}}, {8, {8, 9, -1}}};
    for (const Column& col : kColumns) {
        const ScreenPoint a = layout::anchor(12, col.anchor);
        // Rows sit 25 apart, at -8, 17 and 42 from the anchor; a formula of -1 leaves its row
        // empty, as in the third column.
        for (int i = 0; i < 3; ++i)
            if (col.formulas[i] >= 0) numberAt(a, 30, -8 + 25 * i, games->CalculationFormula(col.formulas[i], hero));
    }
    drawHeroFigure(g);
    const ScreenPoint hint = layout::anchor(0, 10);
    if (hint.ok) {
        // Shows the single gain bought with gold; the diamond button gives three times this.
        const Training& next = kTrainings[((catdisp->nTrainings % 11) + 11) % 11];
        char text[64];
        std::snprintf(text, sizeof text, "Enhance:%s + %d", next.name, next.gain);
        g->setGsize(20);
        catdisp->draw5DString(text, hint.x - 100, hint.y, g, layout::kBrown, 0,
                              GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER);
        g->resetGsize();
    }
    layout::piece(g, 13, isPressed && nArmedCode == kCodeGold ? 11 : 12);
    layout::piece(g, 13, 15);
    layout::piece(g, 13, 16);
    numberAt(layout::anchor(13, 15), -20, -9, getGoldXidianValue());
    layout::piece(g, 13, isPressed && nArmedCode == kCodeDiamond ? 13 : 14);
    layout::piece(g, 13, 17);
    layout::piece(g, 13, 18);
    numberAt(layout::anchor(13, 17), -20, -9, kTrainDiamonds);
    if (isPressed && (nArmedCode == kCodeGold || nArmedCode == kCodeDiamond)) {
        // Counts the press here, in drawn frames. At 0 the armed code goes into nKeyCode while
        // nArmedCode stays set, which is what makes the next train call the paying one.
        if (nPressTicks > 0 && --nPressTicks == 0) {
            isPressed = 0;
            catdisp->nKeyCode = nArmedCode;
        }
    }
    if (isTrainShow) {
        const int t = ++nAnimTick;
        // The count has already moved on, so the label steps back by one: a count of 1 shows piece
        // 0, and so does 12.
        const int last = ((catdisp->nTrainings - 1) % 11 + 11) % 11;
        const int cx = catdisp->nScreenWidth / 2, cy = catdisp->nScreenHeight / 2;
        // Over 20 frames the label climbs to 60 pixels above the centre and its opacity falls from
        // 245 to 55.
        layout::pieceAt(g, nullptr, cx, cy - 3 * t, 13, last, 255 - 10 * t);
        layout::pieceAt(g, nullptr, cx, cy - 3 * t, 13, 35, 255 - 10 * t);
        if (t > 19) isTrainShow = 0;
    }
    // A delay running from 8 down to 1 picks frames 0 to 3 of the touch effect.
    if (games->nTouchDelay > 0 && ptTouch[0] >= 0)
        layout::pieceAt(g, catdisp->vecUI49, ptTouch[0], ptTouch[1], (8 - games->nTouchDelay) / 2, -1);
    heroActions::drawTierPanel(this, g);
}
