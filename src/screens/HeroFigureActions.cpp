/*
 * Changes the hero's level for diamonds or gold, picks a random figure pose and draws the tier
 * panel. levelJump tests the price before it touches the hero and saves after the change.
 * startPose writes only to the caller's pose and tick count, and drawTierPanel reads the hero
 * without changing it.
 */
#include "screens/HeroFigureActions.h"

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/ScreenLayout.h"
#include "world/Games.h"

#include <cstdio>
#include <string>

namespace heroActions {

namespace {

constexpr int kJumpDiamonds = 188;
struct Evolution {
    int gold, level, expNeeded;
};
// Indexed by type - 2: type 2 costs 600000 gold and gives level 121, type 3 costs 3000000 and
// gives level 241. Both levels lie one past a multiple of 120, the tier length levelJump uses.
constexpr Evolution kEvolutions[2] = {{600000, 121, 610061}, {3000000, 241, 4777785}};

}  // namespace

void levelJump(Games* game, int type) {
    XPlayer* hero = game ? game->player : nullptr;
    Catdisp* c = game ? game->catdisp : nullptr;
    if (!hero || !hero->isFull || !c) return;
    if (type == 1) {
        if (c->nDiamond < kJumpDiamonds) {
            CommonAnimation::flashString(GameText::txtInsufficientDiamonds, false);
            return;
        }
        c->nDiamond -= kJumpDiamonds;
        const int oldLevel = hero->heroLevel();
        // Class 0 ends at level 120 and class 1 at 240. From level 100 in class 0, d is 20, so
        // each growth value below is added 20 times.
        const int newLevel = 120 * (hero->getUserClass() + 1);
        const int d = newLevel - oldLevel;
        const int8_t* g = game->heroGrowth[game->nHeroIndex == 1 ? 1 : 0];
        hero->attrs[27] = static_cast<int16_t>(newLevel);
        hero->stats[1] += d * g[0];
        hero->stats[3] += d * g[2];
        hero->attrs[12] = static_cast<int16_t>(hero->attrs[12] + d * g[3]);
        hero->bonuses[0] = static_cast<int16_t>(hero->bonuses[0] + d * g[4]);
        hero->bonuses[1] = static_cast<int16_t>(hero->bonuses[1] + d * g[5]);
        c->AutoSave();
    } else if (type == 2 || type == 3) {
        const Evolution& e = kEvolutions[type - 2];
        if (c->nGold < e.gold) {
            CommonAnimation::flashString(GameText::txtInsufficientGold, false);
            return;
        }
        CommonAnimation::flashString("Evolved!", false);
        c->nGold -= e.gold;
        hero->attrs[27] = static_cast<int16_t>(e.level);
        // Experience restarts at zero with the new tier's need. Unlike the diamond jump, this
        // branch adds no growth to the stats.
        hero->nExp[0] = 0;
        hero->nExp[1] = e.expNeeded;
        c->AutoSave();
    }
}

bool startPose(Games* game, int& pose, int& poseTicks) {
    if (pose != 0) return false;
    const bool second = game && game->nHeroIndex == 1;
    const bool high = Games::getRand(10) > 4;
    if (second) {
        pose = high ? 28 : 30;
        poseTicks = high ? 64 : 76;
    } else {
        pose = high ? 26 : 21;
        poseTicks = high ? 48 : 64;
    }
    return true;
}

void drawTierPanel(GameUI* screen, GTW::Graphics* g) {
    Games* games = screen->games;
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero) return;
    const int tier = hero->getUserClass();
    layout::piece(g, 15, 0);
    layout::piece(g, 15, 1);
    layout::piece(g, 15, 14 + tier);
    // For tiers 0 to 2, hero 0 takes pieces 8 to 10 and hero 1 pieces 11 to 13, ending just below
    // the tier pieces that start at 14.
    layout::piece(g, 15, 8 + tier + 3 * games->nHeroIndex);
    static const int kType2[] = {2, 3, 6, 17, 18, 19, 20};
    static const int kType3[] = {2, 3, 6, 17, 21, 22, 23, 24};
    switch (hero->showDirectType()) {
    case 1: {
        for (int p : {2, 3, 4, 5}) layout::piece(g, 15, p);
        const ScreenPoint a = layout::anchor(15, 3);
        // This text is separate from kJumpDiamonds, so a new price has to be entered in both
        // places.
        static std::string price = "188";
        if (a.ok) hero->drawAttribute(g, a.x - 8, a.y - 8, price);
        break;
    }
    case 2: for (int p : kType2) layout::piece(g, 15, p); break;
    case 3: for (int p : kType3) layout::piece(g, 15, p); break;
    default: break;
    }
    layout::piece(g, 15, 7);
    const ScreenPoint a = layout::anchor(15, 7);
    char text[24];
    std::snprintf(text, sizeof text, "%d%%120", hero->getCurrentFakeLevel());
    if (a.ok) screen->drawAttribute(g, a.x + 10, a.y, text, 54, 6);
}

}  // namespace heroActions
