// The hero's growth (experience in three tiers of 120 levels, crafting
// levels), the once-a-second renewal, death with the pets' free revival, the
// revival in place and the home and village points.
#include <cmath>

#include "objects/XPlayer.h"

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "gtw/Vector.h"
#include "objects/EnchantHandler.h"
#include "objects/EquipSuit.h"
#include "objects/XPet.h"
#include "save/RMSMg.h"
#include "shell/SceneLayer.h"
#include "world/GameShare.h"
#include "world/Games.h"
#include "world/GamesData.h"

namespace {
constexpr int kTierLevels = 120;
constexpr int kLevelUpSound = 56;
constexpr int kMaxRage = 100;
constexpr int kMaxBurstCharges = 3;
constexpr int kPrisonKind = 28;
constexpr int kReviveGuardTicks = 200;
constexpr int kStatusDeathDialog = 18;
}  // namespace

void XPlayer::addExp(int n, bool noBonus) {
    if (!attrs) return;
    const int level = attrs[27];
    // The level jump of the status or bag screen moves the hero on from these.
    if (level == kTierLevels || level == 2 * kTierLevels) return;
    // The bonus level counts extra shares: level 0 leaves the gain as it is, level 2 triples it.
    if (!noBonus && catdisp && catdisp->bonusLevels) n *= catdisp->bonusLevels[1] + 1;
    nExp[0] += n;
    while (nExp[0] >= nExp[1]) {
        const int l = attrs[27];
        // At the top level the gathered points are dropped, so the experience bar starts again
        // from empty.
        if (l >= kTopLevel) {
            nExp[0] = 0;
            break;
        }
        if (catdisp) catdisp->playSound(kLevelUpSound);
        // The old need is paid before it is raised. At level 5 with 700 points and a need of 600,
        // 100 points remain and the next need is 600 + 125 = 725.
        nExp[0] -= nExp[1];
        nExp[1] += l * l + 100;
        setLevel(l + 1, 1, 1, true);
        if (attrs[27] <= l) attrs[27] = static_cast<int16_t>(l + 1);   // the level is the hero's whatever the table holds
        int frames = 0;
        frameRow(heroIndex() + 5, &frames);
        if (state) state[49] = static_cast<int8_t>(frames);
        ++nLevelUps;
        if (eng::Node* effects = getSceneLayer(LAYER_MAP_EFFECT)) {
            if (eng::ParticleSystem* stars = eng::ParticleSystem::create("star_bomb.plist")) {
                if (catdisp) stars->setPosition(catdisp->nScreenWidth / 2.0f, catdisp->nScreenHeight / 2.0f);
                // No pointer to the effect is kept here, so it has to take itself off the layer
                // when it ends.
                stars->setAutoRemoveOnFinish(true);
                effects->addChild(stars);
            }
        }
    }
}

// Raises the crafting level by at most one per call; points beyond that stay in nCombineExp for
// the next call.
void XPlayer::addCombineExp(int n) {
    if (!games) return;
    // A reference, so the increment below changes the level held by games.
    uint8_t& level = games->nCombineLevel;
    const bool wasTop = level >= 10;
    nCombineExp += n;
    if (nCombineExp < nCombineExpNext) return;
    if (level <= 9) {
        ++level;
        // Level 10 is the last: the points are pinned to the need, which keeps them at full
        // instead of starting a new count.
        if (level == 10) {
            nCombineExp = nCombineExpNext;
        } else {
            // The level is already raised when the need grows. Going from 1 to 2 with 250 points
            // and a need of 200 leaves 50 points and a need of 400.
            nCombineExp -= nCombineExpNext;
            nCombineExpNext += 100 * level;
        }
    }
    if (wasTop) nCombineExp = nCombineExpNext;
}

// The tier changes one level after each boundary: 120 is still tier 0 and 121 is tier 1; 240 is
// tier 1 and 241 is tier 2. A level above kTopLevel falls back to 0.
int XPlayer::getUserClass() const {
    const int level = heroLevel();
    if (level <= kTierLevels) return 0;
    if (level <= 2 * kTierLevels) return 1;
    if (level <= kTopLevel) return 2;
    return 0;
}

// Types 2 and 3 mark levels 120 and 240, where addExp refuses further points; 0 marks the top
// level and 1 the rest.
int XPlayer::showDirectType() const {
    const int level = heroLevel();
    if (level >= kTopLevel) return 0;
    if (level == kTierLevels) return 2;
    if (level == 2 * kTierLevels) return 3;
    return 1;
}

// The level within the tier: 120 stays 120, 121 becomes 1 and 240 becomes 120.
int XPlayer::getCurrentFakeLevel() const { return heroLevel() - kTierLevels * getUserClass(); }

void XPlayer::renewHp() {
    if (!catdisp || !stats || !attrs) return;
    catdisp->judgeInTown();
    // In town nothing below runs, so a full rage bar is not turned into a burst charge there
    // either.
    if (catdisp->isInTown) return;
    EquipSuit* suit = EquipSuit::getInstance(games);
    EnchantHandler* enchant = EnchantHandler::getInstance(games);
    const int petRenew = games && games->pet ? games->pet->addPlayerHPRenew() : 0;
    const bool hot = suit->addHpHot() != 0;
    const int enchantRenew = enchant->calcFmValue(11);
    if ((petRenew > 0 || hot || enchantRenew > 0) && stats[0] < stats[1]) {
        // The sources add up: with 1000 maximum HP, a pet renewal of 20, the suit effect and an
        // enchant value of 5, the heal is 20 + 30 + 50 = 100. HP stops at the maximum, but the
        // number shown is the whole heal.
        int heal = petRenew >= 1 ? petRenew : 0;
        if (hot) heal += static_cast<int>(stats[1] * 0.03);
        heal += stats[1] * enchantRenew / 100;
        stats[0] = std::min(stats[0] + heal, stats[1]);
        drawHpGoldNumer(1, heal);
    }
    const bool rageSet = suit->addAngerRecover() != 0;
    const int enchantRage = enchant->calcFmValue(5);
    if (rageSet || enchantRage != 0) {
        const int gain = (rageSet ? 3 : 0) + enchantRage;
        drawHpGoldNumer(2, gain);
        attrs[4] = static_cast<int16_t>(attrs[4] + gain);
    }
    // Runs even without a gain above, so rage filled elsewhere is converted too. The surplus is
    // lost: 103 becomes one charge and 0 rage. With three charges held, rage waits at 100.
    if (attrs[4] > 99) {
        if (nBurstCharges < kMaxBurstCharges) {
            attrs[4] = 0;
            ++nBurstCharges;
        } else {
            attrs[4] = kMaxRage;
        }
    }
}

void XPlayer::destory() {
    if (!games) return;
    games->isTimeStop = 0;
    // The free revival is spent at once, so the next death opens the dialog unless another one has
    // been granted.
    if (catdisp && catdisp->hasPetRevive >= 1) {
        catdisp->hasPetRevive = 0;
        if (state) setAction(state[9], state[11], 0, false);
        nInvincible = kReviveGuardTicks;
        restartWithoutMoney();
        games->isSkillSound = 0;
    } else {
        games->setUIScale();
        games->setStatus(kStatusDeathDialog);
        if (catdisp) catdisp->nGameReturnStatus = GS_PLAY;
    }
    // A held hero is released on both paths, revived or not, and the objects of the prison kind
    // are sent into their action 5.
    if (isPrisoned) {
        isPrisoned = 0;
        nPrisonTick = 0;
        GTW::Vector* npcs = games->vecNpcs;
        for (int i = 0; npcs && i < npcs->size(); ++i) {
            XObj* o = static_cast<XObj*>(npcs->elementAt(i));
            if (o && o->objKind() == kPrisonKind) o->setAction(0, 0, 5, false);
        }
    }
}

// The revival in place shared by every revival path: idle facing as before,
// hit numbers and status timers gone, speeds back to their bases, full HP.
void XPlayer::reviveInPlace(bool saveSettings) {
    if (state) setAction(state[9], state[11], 0, false);
    if (saveSettings)
        if (RMSMg* rms = RMSMg::getInstance(games)) rms->saveSetting();
    if (vecHitNumbers) {
        // The list holds plain pointers to int arrays, so each is freed while the list can still
        // name it.
        for (int i = 0; i < vecHitNumbers->size(); ++i) delete[] static_cast<int*>(vecHitNumbers->elementAt(i));
        vecHitNumbers->removeAllElements();
    }
    if (bonuses)
        for (int i = 9; i <= 13; ++i) bonuses[i] = 0;
    if (state) {
        state[45] = 0;
        // Bytes 34 and 33 keep the base speeds; 24 and 75 are the working ones that effects may
        // have changed.
        state[24] = state[34];
        state[75] = state[33];
    }
    if (stats) stats[0] = stats[1];
}

// Adds a settings save and an empty rage bar to the shared revival. Burst charges are kept.
void XPlayer::restartWithoutMoney() {
    reviveInPlace(true);
    if (attrs) attrs[4] = 0;
}

void XPlayer::setVillage(int map) {
    for (size_t i = 0; i < villagePoints.size(); ++i) {
        // The cast reads the stored byte as 0 to 255, so map ids above 127 can match. The loop
        // does not stop at a match: every point of the map is opened and the last one becomes
        // nVillage.
        if (static_cast<uint8_t>(villagePoints[i][0]) != map) continue;
        villagePoints[i][3] = 1;
        nVillage = static_cast<uint8_t>(i);
    }
}

// Maps 22 to 145 lead to map 1. Map 21 does so once stage entry 12 is open; other maps, or no
// games object, lead to map 2.
int XPlayer::getReturnHomeMapId() {
    const int map = games ? games->nCurMap : -1;
    if (map == 21) return catdisp && catdisp->stageProgress[12].isNormalOpen ? 1 : 2;
    if (map >= 22 && map <= 145) return 1;
    return 2;
}

void XPlayer::dead() {
    if (!games) return;
    games->isLeaveGame = 1;
    restartWithoutMoney();
    // The loss is a tenth of the level's need, not of the points held: 50 points with a need of
    // 1000 drop to 0. The level itself is not lowered.
    nExp[0] = std::max(0, nExp[0] - nExp[1] / 10);
    // A tenth of the gold held, rounded down: 995 becomes 896, and less than 10 gold costs
    // nothing.
    if (catdisp) catdisp->nGold = std::max(0, catdisp->nGold - catdisp->nGold / 10);
    if (games->gameShare && !villagePoints.empty()) {
        const VillagePoint& v = villagePoints[0];
        games->gameShare->Transport(getReturnHomeMapId(), v[1], v[2], v[3]);
    }
}

// Unlike restartWithoutMoney, this leaves rage as it is and saves no settings, but grants the
// invincible ticks.
void XPlayer::restart() {
    reviveInPlace(false);
    nInvincible = kReviveGuardTicks;
}

void XPlayer::payForGodAngry() {
    if (!games || !games->gamesData || !catdisp) return;
    games->gamesData->Fin_CreatMagic(catdisp->nScreenWidth / 2, catdisp->nScreenHeight / 2, 0, 46, 0, this, nullptr,
                                     false);
}
