// The enchant effects and the in-battle enchant status.
#include "objects/EnchantHandler.h"

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {
constexpr int kEffects = 18;
constexpr int kStatusTicks = 300, kCooldownTicks = 300;
constexpr int kStatusSound = 72;
}  // namespace

EnchantHandler* EnchantHandler::getInstance(Games* game) {
    static EnchantHandler* instance = new EnchantHandler();
    // A null game from an early caller is not final: the next caller's game is stored instead.
    // Once set, it stays.
    if (!instance->games) instance->games = game;
    return instance;
}

// Effects come in threes: effect / 3 picks the group and effect % 3 the place in it, so effect 7
// is the second place of group 2. The stage tells which place is growing; earlier places stand at
// six times the table amount and later ones at 0. With amount 5, stage 1 and level 3, the three
// places give 30, 15 and 0.
int EnchantHandler::calcFmValue(int effect) {
    if (effect < 0 || effect >= kEffects || !disp) return 0;
    const EnchantGroupState& group = disp->enchantGroups[effect / 3];
    const int s = group.nStage, l = group.nLevel;
    const int a = tableInt(disp->vecEnchant, effect, 1);
    int value = 0;
    // Effects 10 and 14 follow the same stage rule for their places but count plain levels,
    // without the table amount.
    if (effect == 10) {
        value = s > 1 ? 6 : (s == 1 ? l : 0);
    } else if (effect == 14) {
        value = s == 2 ? l : 0;
    } else {
        switch (effect % 3) {
            case 0: value = s > 0 ? 6 * a : l * a; break;
            case 1: value = s > 1 ? 6 * a : (s == 1 ? l * a : 0); break;
            default: value = s == 2 ? l * a : 0; break;
        }
    }
    if (effect == 0 && games && games->pet) value += games->pet->addPlayerFireAtk();
    return value;
}

int EnchantHandler::getFmStatusAtk() {
    switch (nFmStatus) {
        case 1: return calcFmValue(0) + (games && games->pet ? games->pet->addPlayerFireAtk() : 0);
        case 2: return calcFmValue(1);
        case 3: return calcFmValue(2);
        default: return 0;
    }
}

void EnchantHandler::setFmStatus() {
    if (nFmStatus != 0 || nFmCooldown > 0) return;
    const int f = calcFmValue(0), i = calcFmValue(1), t = calcFmValue(2);
    int status = 0;
    if (f >= 1 && i <= 0 && t <= 0) {
        status = 1;
    } else if (f > 0 && i > 0 && t < 1) {
        // Reached when fire is missing, or when thunder is present without ice. No status starts
        // and the timers stay as they were.
        status = Games::getRand(100) > 49 ? 2 : 1;
    } else if (f < 1 || i < 1 || t < 1) {
        if (disp) disp->playSound(kStatusSound);
        return;
    } else if (Games::getRand(100) <= 29) {
        status = 1;
    } else {
        // A fresh roll splits what fire left over. If rolls are even over 0 to 99, fire gets 30
        // percent, ice 60 percent of the remaining 70, which is 42, and thunder 28.
        status = Games::getRand(100) < 60 ? 2 : 3;
    }
    nFmStatus = status;
    nFmTime = kStatusTicks;
    if (disp) disp->playSound(kStatusSound);
}

bool EnchantHandler::isBattleHandleFm() {
    if (!disp || !games || !games->player || !games->player->attrs) return false;
    const EnchantGroupState& g0 = disp->enchantGroups[0];
    return (g0.nStage > 0 || g0.nLevel > 0) && games->player->attrs[27] > 19;
}

float EnchantHandler::getDmgHurtAdd() {
    XPlayer* hero = games ? games->player : nullptr;
    if (!hero || !hero->stats || hero->stats[1] <= 0) return 0.0f;
    // Health lost in whole percent. At 300 of 1000 it is 70; with effect 9 at 3 the divisor is 7,
    // the bonus 10 and the answer 0.10.
    const int lost = (hero->stats[1] - hero->stats[0]) * 100 / hero->stats[1];
    // An effect 9 of 10 or more would divide by zero or turn the bonus
    // negative: no bonus then.
    const int divisor = 10 - calcFmValue(9);
    const int bonus = divisor > 0 ? lost / divisor : 0;
    const double add = bonus * 0.01;
    eng::log("addDmg is %f", add);
    return static_cast<float>(add);
}

void EnchantHandler::tickTimers() {
    const bool running = nFmTime > 0;
    if (nFmTime > 0) --nFmTime;
    if (running && nFmTime <= 0) {
        // The status has run out: its cool-down starts.
        nFmTime = 0;
        nFmStatus = 0;
        nFmCooldown = kCooldownTicks;
    }
    // This also runs in the call that ends a status, so the cool-down already stands at 299 when
    // that call returns.
    if (nFmCooldown > 0) --nFmCooldown;
}
