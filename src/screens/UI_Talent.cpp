/*
 * Sells levels of three talents for gold and draws their state. doKey turns a touch into a code,
 * 300 to 302 for the talents, and hands the talent number to buyLevel, which checks, pays, saves
 * and reports. Levels and gold live in Catdisp; nTalentPrice is only derived from the levels, so
 * initTalent has to run before the first drawing and after each change of level.
 */
#include "screens/UI_Talent.h"

#include <string>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "screens/GrowthLayout.h"
#include "world/Games.h"

namespace {

constexpr int kClickSound = 57;
constexpr int kBack = -7, kFirstTalent = 300;
constexpr int kFrame = 34;   // the screen's frame in UI set 2
const std::string kLevelUpDone = "升级成功！";

}  // namespace

UI_Talent* UI_Talent::getInstance(Games* game) {
    static UI_Talent* instance = new UI_Talent(game);
    return instance;
}

void UI_Talent::initTalent() {
    if (!catdisp) return;
    // The price grows with the level already held: at level 3 the next one costs three times
    // kPricePerLevel.
    for (int t = 0; t < 3; ++t) nTalentPrice[t] = catdisp->nTalentLevel[t] * kPricePerLevel;
}

bool UI_Talent::buyLevel(int t) {
    if (!catdisp || t < 0 || t > 2 || catdisp->nTalentLevel[t] >= kTopLevel) return false;
    // Prices are renewed before the gold check, so an outdated array can't set what is charged,
    // and again after the level rises, so drawUI shows the next price.
    initTalent();
    if (catdisp->nGold < nTalentPrice[t]) return false;
    catdisp->nGold -= nTalentPrice[t];
    ++catdisp->nTalentLevel[t];
    catdisp->AutoSave();
    initTalent();
    CommonAnimation::flashString(kLevelUpDone, false);
    return true;
}

void UI_Talent::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!games || !catdisp || games->nTouchDelay > 0) return;
    int code = key;
    if (packedTouch != 0) {
        catdisp->clearPointer();
        Catdisp::ClearPointerRect();
        growth::rect(catdisp, 0, growth::anchor(catdisp, kFrame, 2, 2), 60, 60, kBack);
        for (int t = 0; t < 3; ++t)
            growth::rect(catdisp, 1 + t, growth::anchor(catdisp, kFrame, 20 + t, 2), 180, 60, kFirstTalent + t);
        code = commandAt(packedTouch);
    }
    if (code != 0) {
        catdisp->playSound(kClickSound);
        if (code >= kFirstTalent && code <= kFirstTalent + 2) {
            // A talent at the top ends the tick here, without the end step.
            if (catdisp->nTalentLevel[code - kFirstTalent] >= kTopLevel) return;
            // The result is ignored: with too little gold nothing changes and buyLevel shows no
            // message, so only the click is heard.
            buyLevel(code - kFirstTalent);
        } else if (code == kBack) {
            ExitGameUI();
            games->isUIOpen = 0;
        }
    }
    // Reached on ticks without a command too, so the draw class and the redraw flag are set again
    // each time.
    catdisp->clearKey();
    nDrawClass = 3;
    games->nRedrawFlags |= 1;
}

void UI_Talent::drawUI(GTW::Graphics* g, int /*status*/) {
    Catdisp* c = catdisp;
    if (!c || !g) return;
    growth::piece(c, g, kFrame, -1, 2);
    const growth::Point dia = growth::anchor(c, kFrame, 3, 2), gold = growth::anchor(c, kFrame, 5, 2);
    if (dia.ok) growth::digits(c, g, dia.x - 20, dia.y - 8, c->nDiamond);
    if (gold.ok) growth::digits(c, g, gold.x - 20, gold.y - 8, c->nGold);
    for (int t = 0; t < 3; ++t) {
        const growth::Point icon = growth::anchor(c, kFrame, 11 + t, 2);
        if (icon.ok) growth::pieceAt(c, g, icon.x - 2, icon.y - 2, 35, t, 2);
        const growth::Point lv = growth::anchor(c, kFrame, 14 + t, 2);
        if (lv.ok) growth::digits(c, g, lv.x + 40, lv.y, c->nTalentLevel[t], 38, 14);
        const growth::Point button = growth::anchor(c, kFrame, 20 + t, 2);
        // A talent at the top has no button or price, though its touch area stays registered; that
        // is why doKey checks the level as well.
        if (c->nTalentLevel[t] < kTopLevel && button.ok) {
            growth::pieceAt(c, g, button.x, button.y, 37, 0, 2);
            growth::pieceAt(c, g, button.x - 20, button.y - 15, 38, 10, 2);
            growth::digits(c, g, button.x, button.y - 15, nTalentPrice[t], 29, 10);
            growth::pieceAt(c, g, button.x, button.y + 10, 37, 2, 2);
        }
        const int centred = GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER;
        const growth::Point name = growth::anchor(c, kFrame, 7 + t, 2);
        if (name.ok) growth::text(c, g, GameText::strGodBlessName[t], name.x, name.y - 110, 18, 0x5F321D, centred);
        const growth::Point effect = growth::anchor(c, kFrame, 17 + t, 2);
        if (effect.ok) {
            growth::text(c, g, GameText::strTalentEffect[t], effect.x, effect.y - 10, 18, 0x5F321D, centred);
            growth::text(c, g, GameText::strTalentUnit[t], effect.x, effect.y + 10, 18, 0x5F321D, centred);
        }
    }
}
