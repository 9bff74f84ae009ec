#include "screens/UI_StageClearRandom.h"

#include <algorithm>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/TouchInput.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "objects/XPlayer.h"
#include "screens/BattlePetTeam.h"
#include "screens/ScreenLayout.h"
#include "screens/StagePetBonus.h"
#include "screens/StageResultGuide.h"
#include "shell/BaseSence.h"
#include "shell/SceneLayer.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {

constexpr int kVictorySound = 59;
constexpr int kClick = 57;
constexpr int kRollSound = 71;
constexpr int kCollect = -7;
constexpr int kResultFrame = 51;

struct ModeReward {
    int pets;           // opponents paid (pet challenge)
    int souls;          // souls each
    int firstMaterial;  // goods id of the first of four (material challenge)
    int exp, gold;
};
const ModeReward kPetRewards[3] = {{2, 1, -1, 1000, 1000}, {3, 2, -1, 3000, 3000}, {4, 4, -1, 5000, 5000}};
const ModeReward kMaterialRewards[3] = {{0, 0, 20, 2500, 5000}, {0, 0, 24, 10000, 25000}, {0, 0, 28, 25000, 50000}};
// Tower equipment by difficulty: drop 0 and 1 of the first hero, then of the second.
const int kTowerDrops[3][4] = {{158, 159, 164, 165}, {157, 160, 163, 166}, {156, 161, 162, 167}};

}  // namespace

UI_StageClearRandom* UI_StageClearRandom::getInstance(Games* game) {
    static UI_StageClearRandom* instance = new UI_StageClearRandom(game);
    return instance;
}

void UI_StageClearRandom::initStageClear() {
    if (!catdisp) catdisp = disp;
    isVideoGranted = isDoubleReward = isVideoOffered = 0;
    nChallengeMode = -1;
    std::fill(std::begin(challengePets), std::end(challengePets), -1);
    std::fill(std::begin(challengePetIcons), std::end(challengePetIcons), -1);
    nRewardSouls = -1;
    std::fill(std::begin(rewardMaterials), std::end(rewardMaterials), -1);
    std::fill(std::begin(materialIcons), std::end(materialIcons), -1);
    nMaterialCount = nRewardExp = nRewardGold = -1;
    std::fill(std::begin(equipDrops), std::end(equipDrops), -1);
    std::fill(std::begin(equipIcons), std::end(equipIcons), -1);
    std::fill(std::begin(equipRarity), std::end(equipRarity), -1);
    nFloor = -1;
    hasEquipDrop[0] = hasEquipDrop[1] = 0;
    isNewRecord = 0;
    nRollSoundStep = -1;
    strRewardExp = strRewardGold = expDigits = goldDigits = "";
    nExpDigits = nGoldDigits = 0;
    if (!catdisp) return;
    checkRewards(catdisp->nChallengeMode, catdisp->nChallengeLevel);
    if (catdisp->canGetRewardVideo() && nChallengeMode != 1) isVideoOffered = 1;
    catdisp->playSound(kVictorySound);
}

void UI_StageClearRandom::checkRewards(int mode, int difficulty) {
    Catdisp* c = catdisp ? catdisp : disp;
    if (!c || difficulty < 0 || difficulty > 2 || mode < 1 || mode > 3) return;
    nChallengeMode = mode;
    if (mode == 2) {
        const ModeReward& r = kPetRewards[difficulty];
        nRewardSouls = r.souls;
        for (int k = 0; k < r.pets; ++k) {
            // The opponent's reward row names its pet; one outside the records pays nothing.
            const int pet = c->randomRooms[k].nReward;
            if (!petTeam::isPetIndex(pet)) {
                eng::log("challenge opponent %d: pet %d names no pet record", k, pet);
                continue;
            }
            challengePets[k] = pet;
            challengePetIcons[k] = tableInt(c->vecPet, pet, 12);
        }
        nRewardExp = r.exp;
        nRewardGold = r.gold;
    } else if (mode == 3) {
        const ModeReward& r = kMaterialRewards[difficulty];
        for (int k = 0; k < 4; ++k) {
            rewardMaterials[k] = r.firstMaterial + k;
            materialIcons[k] = tableInt(c->vecGoods, rewardMaterials[k], 6);
        }
        nMaterialCount = 5 + Games::getRand(5);
        nRewardExp = r.exp;
        nRewardGold = r.gold;
    } else {
        const int f = games ? games->nChallengeFloor : 0;
        nFloor = f;
        static const int kPerFloor[3] = {120, 250, 400};
        if (difficulty == 0) nRewardExp = static_cast<int>(f * 100 * 1.2);
        else if (difficulty == 1) nRewardExp = static_cast<int>(f * 100 * 2.5);
        else nRewardExp = f * kPerFloor[2];
        nRewardGold = nRewardExp;
        int& best = c->bestFloor[difficulty];
        if (f > best && f != 1) {
            isNewRecord = 1;
            best = f - 1;
            const int chance = difficulty == 2 ? (3 * f) / 10 + 1 : f + 1;
            const int hero = games && games->nHeroIndex != 0 ? 1 : 0;
            for (int i = 0; i < 2; ++i) {
                if (Games::getRand(100) >= chance) continue;
                equipDrops[i] = kTowerDrops[difficulty][2 * hero + i];
                equipIcons[i] = tableInt(c->vecEquip, equipDrops[i], 22);
                equipRarity[i] = setQulityEndlessMode();
                hasEquipDrop[i] = 1;
            }
        }
    }
    strRewardExp = std::to_string(nRewardExp);
    strRewardGold = std::to_string(nRewardGold);
    expDigits = strRewardExp;
    goldDigits = strRewardGold;
    nExpDigits = static_cast<int>(expDigits.size());
    nGoldDigits = static_cast<int>(goldDigits.size());
}

int UI_StageClearRandom::setQulityEndlessMode() {
    if (nFloor <= 99) {
        if (Games::getRand(100) < 5) return 3;
        if (Games::getRand(100) < 50) return 2;
        if (Games::getRand(100) < 80) return 1;
        return 0;
    }
    if (Games::getRand(100) < 20) return 3;
    if (Games::getRand(100) < 80) return 2;
    return 1;
}

void UI_StageClearRandom::StageClearRewards() {
    Catdisp* c = catdisp ? catdisp : disp;
    if (!c || !games) return;
    const int m = isDoubleReward ? 2 : 1;
    XPlayer* hero = games->player;
    for (int pet : challengePets)
        if (petTeam::isPetIndex(pet)) c->petRecords[pet].nSouls += nRewardSouls * m;
    for (int goods : rewardMaterials)
        if (goods != -1 && hero) hero->addObj(goods, 5, nMaterialCount * m, false, -1);
    if (nRewardExp != -1 && hero) hero->addExp(nRewardExp * m, false);
    // The challenge payout is not held at the gold cap.
    if (nRewardGold != -1) c->nGold += nRewardGold * m;
    for (int i = 0; i < 2; ++i)
        if (hasEquipDrop[i] && hero) hero->addObj(equipDrops[i], 0, 1, true, equipRarity[i]);
    if (nChallengeMode == 3) {
        c->nChallengeTries3 -= 1;
        c->nDiamond += 5;
        CommonAnimation::flashString("fight success, diamond + 5", false);
    } else if (nChallengeMode == 2) {
        c->nChallengeTries2 -= 1;
    }
}

// ---- the tower result screen ----

void UI_StageClearRandom::collect(bool fromGuide) {
    Catdisp* c = catdisp;
    Games* g = games;
    XPlayer* hero = g->player;
    StageClearRewards();
    g->isUIOpen = 0;
    GameUI::ExitGameUI();
    c->isStageOver = 1;
    if (hero && hero->bonuses) hero->bonuses[9] = hero->bonuses[11] = 0;
    g->setScaleScreen(static_cast<float>(c->nWindowWidth), static_cast<float>(c->nWindowHeight));
    c->AutoSave();
    if (hero && hero->stats && hero->attrs) {
        hero->stats[0] = hero->stats[1];
        hero->attrs[4] = 0;
    }
    g->judgeTaskComplete();
    stagePetBonus::remove(g);
    if (fromGuide) {
        BaseSence::umengStageEnd(c->nCurStage);
        return;
    }
    c->nChallengeChoice = 0;
    c->nChallengeDifficulty = 0;
    if (eng::Node* effects = getSceneLayer(LAYER_MAP_EFFECT)) effects->removeAllChildren();
    c->loadHomeUI();
    c->nLoadStep = 0;
    c->nCanvasStatus = CANVAS_LOADING;
    c->nLoadType = 3;
    c->getLoadingPicture();
    c->nEntryMap = hero ? hero->getReturnHomeMapId() : kTownMap;
    c->nEntryCol = 8;
    c->nEntryRow = 16;
    c->nEntryDir = 1;
}

void UI_StageClearRandom::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!games || !(catdisp = catdisp ? catdisp : disp)) return;
    ++nRollTicks;
    switch (stageResultGuide::run(*this, packedTouch)) {
    case stageResultGuide::Step::Ended: collect(true); return;
    case stageResultGuide::Step::Waiting: nDrawClass = 8; return;
    default: break;
    }
    int code = key;
    if (packedTouch != 0) {
        if (games->nTouchDelay != 0) {
            nDrawClass = 8;
            return;
        }
        games->nTouchDelay = 8;
        catdisp->playSound(kClick);
        Catdisp::ClearPointerRect();
        layout::rectAt(0, layout::anchor(kResultFrame, 15, catdisp->vecUI2), 100, 50, kCollect);
        code = commandAt(packedTouch);
    }
    if (code == kCollect) {
        collect(false);
        return;
    }
    nDrawClass = 8;
}

void UI_StageClearRandom::drawUI(GTW::Graphics* g, int /*status*/) {
    Catdisp* c = catdisp ? catdisp : disp;
    if (!g || !games || !c) return;
    catdisp = c;
    GTW::Vector* font = c->vecUI2;
    const int W = c->nScreenWidth, H = c->nScreenHeight;
    const int tick = layout::frameCounter();
    c->drawUI(g, font, W / 2, H / 2, 19, 0, nullptr, 255, (2 * tick) % 360);
    if (nChallengeMode != 1) return;
    layout::piece(g, kResultFrame, -1, 255, font);
    const ScreenPoint title = layout::anchor(kResultFrame, 2, font);
    if (title.ok) layout::pieceAt(g, c->vecUI51, title.x + 100, title.y, (tick / 2) % 23, -1);
    const ScreenPoint rec = layout::anchor(kResultFrame, 3, font);
    if (isNewRecord && rec.ok) layout::pieceAt(g, c->vecUI47, rec.x, rec.y, (tick / 2) % 10, -1);

    // The game's number roll: gold rolls in step 3, experience in step 2.
    const int step = games->nResultFlashRepeats, ticks = games->nResultFlash;
    if ((step == 3 || step == 2) && ticks == 32 && nRollSoundStep != step) {
        c->playSound(kRollSound);
        nRollSoundStep = step;
    }
    auto line = [&](int anchorPiece, int lineStep, int iconFrame, int rollFrame, const std::string& digits) {
        const ScreenPoint p = layout::anchor(kResultFrame, anchorPiece, font);
        const bool rolling = step == lineStep && ticks > 0;
        if (!p.ok || (!rolling && step >= lineStep)) return;
        layout::pieceAt(g, font, p.x + 50, p.y, iconFrame, 10);
        for (size_t k = 0; k < digits.size(); ++k) {
            const int d = rolling ? Games::getRand(10) : digits[k] - '0';
            if (d >= 0 && d <= 9)
                layout::pieceAt(g, font, p.x + 65 + 15 * static_cast<int>(k), p.y, rolling ? rollFrame : iconFrame, d);
        }
    };
    line(8, 3, 47, 46, goldDigits);
    line(10, 2, 45, 44, expDigits);
    if (step <= 1) {
        for (int i = 0; i < 2; ++i) {
            const ScreenPoint p = layout::anchor(kResultFrame, 16 + i, font);
            if (!hasEquipDrop[i] || !p.ok) continue;
            layout::pieceAt(g, font, p.x, p.y, 42, 11);
            layout::pieceAt(g, c->vecUI60, p.x, p.y, 33, equipRarity[i]);
            layout::pieceAt(g, font, p.x - 2, p.y - 2, 9, equipIcons[i]);
        }
    }
    const ScreenPoint p5 = layout::anchor(kResultFrame, 5, font);
    if (p5.ok) {
        g->setGsize(20);
        c->draw5DString("Complete Level" + std::to_string(nFloor), p5.x, p5.y - 30, g, 0xFFFFFF, 0,
                        GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
        g->resetGsize();
    }
}
