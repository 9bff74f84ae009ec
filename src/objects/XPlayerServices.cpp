// The hero's reset, red dots, look and small services.
#include <cstring>
#include <vector>

#include "objects/XPlayer.h"

#include "anim/CCED_Sprite.h"
#include "canvas/Catdisp.h"
#include "engine/ActionComposite.h"
#include "engine/ActionTransform.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "screens/UI_Combining.h"
#include "shell/SceneLayer.h"
#include "world/GameShare.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {
constexpr int kHeroSpriteTag = 9;
constexpr int kLookColumn = 23, kSetColumn = 25;
constexpr int kPetChecked = 31, kPetTopLevel = 37;
constexpr int kSuitTabs = 6;
constexpr int kStopText = 39;
constexpr int kTaskFirst = 11, kTaskLast = 15;

GTW::Vector* skillTable() { return disp ? disp->vecSkill : nullptr; }
}  // namespace

void XPlayer::reset() {
    // Only field 1 is cleared. The other fields stay, and the loop below still reads field 2 from
    // them.
    for (int i = 0; skills && i < nSkillCount; ++i)
        if (skills[i]) skills[i][1] = 0;
    if (bonuses) std::memset(bonuses, 0, sizeof(int16_t) * kObjBonusesCount);
    if (attrs) attrs[12] = 0;
    if (stats) stats[3] = 0;
    std::memset(bossBar, 0, sizeof bossBar);
    std::memset(quickSlots, 0, sizeof quickSlots);
    if (state) state[13] = 1;
    setLevel(1, heroIndex() + 1, 0, false);
    nBagUsed = 0;
    const int base = heroIndex() * kHeroSkillCount;
    for (int s = 0; s < 4; ++s) {
        // Every third row of the hero's block goes into a slot, so hero 0 gets rows 0, 3, 6 and 9.
        // Slots past the fourth stay zero from the memset above.
        const int row = base + 3 * s;
        int16_t* slot = quickSlots[s];
        slot[0] = slot[1] = static_cast<int16_t>(row);
        const int16_t cooldown = skills && row < nSkillCount ? skills[row][2] : 0;
        slot[2] = slot[4] = cooldown;
        slot[3] = static_cast<int16_t>(tableInt(disp ? disp->vecCard : nullptr, row, 3));
        slot[5] = static_cast<int16_t>(tableInt(skillTable(), row, 30));
        if (skills && row < nSkillCount) {
            skills[row][1] = 1;
            skills[row][6] = 1;
        }
    }
    nVillage = 0;
    nExp[0] = 0;
    nExp[1] = 100;
    isWhirlwindStart = 0;
    nCombineExp = 0;
    nCombineExpNext = 50;
}

// Works out one dot per type. Types 2, 3, 4 and 6 can switch hasRedMenu on but leave it on when
// their own dot goes out; type 5 alone can switch it off, from the flags as they stand. To clear
// the menu dot, run type 5 after the others.
void XPlayer::judgeRedPoint(int type) {
    Catdisp* c = catdisp ? catdisp : disp;
    switch (type) {
        case 0:
            hasRedMenu = hasRedStatus = hasRedStore = 1;
            break;
        case 1:
            hasRedGamble = c && (c->nFreeGoldGambles > 0 || c->nFreeDiamondGambles > 0) ? 1 : 0;
            break;
        case 2:
            hasRedBag = 0;
            for (int i = 0; vecBag && i < vecBag->size(); ++i) {
                if (static_cast<const int16_t*>(vecBag->elementAt(i))[9] != 1) continue;
                hasRedBag = hasRedMenu = 1;
                break;
            }
            break;
        case 3:
            hasRedPet = 0;
            for (int p = 0; c && p < kPetChecked; ++p) {
                const PetRecord& pet = c->petRecords[p];
                // An owned pet is measured against column 11 and an unowned one against column 10.
                // With 50 souls and a column 11 value of 40, an owned pet at level 36 is ready,
                // but at 37 it is not.
                const bool ready = pet.isOwned ? pet.nSouls >= tableInt(c->vecPet, p, 11) && pet.nLevel < kPetTopLevel
                                               : pet.nSouls >= tableInt(c->vecPet, p, 10);
                if (!ready) continue;
                hasRedPet = hasRedMenu = 1;
                break;
            }
            break;
        case 4: {
            hasRedForge = 0;
            if (!games) break;
            UI_Combining* forge = UI_Combining::getInstance(games);
            for (int tab = 0; tab < kSuitTabs && !hasRedForge; ++tab) {
                // isSuitPieceReady is given no tab, so the tab has to be set up here before its
                // six pieces are asked about.
                forge->initSuitInfo(tab, 1);
                for (int piece = 0; piece < 6; ++piece) {
                    if (!forge->isSuitPieceReady(piece)) continue;
                    hasRedForge = hasRedMenu = 1;
                    break;
                }
            }
            break;
        }
        case 5:
            hasRedMenu = (hasRedStatus || hasRedBag || hasRedSkill || hasRedPet || hasRedForge) ? 1 : 0;
            break;
        case 6: {
            hasRedSkill = 0;
            const int base = heroIndex() * kHeroSkillCount;
            for (int i = 0; skills && i < kHeroSkillCount; ++i) {
                const int row = base + i;
                if (row >= nSkillCount || skills[row][1] != 0) continue;
                if (tableInt(skillTable(), row, 2) > heroLevel()) continue;
                hasRedSkill = hasRedMenu = 1;
                break;
            }
            break;
        }
        default:
            break;
    }
}

// The id lists go in through the sprite's constructor, so a change of look means a new sprite and
// not an edit of the old one. Null lists count as empty.
void XPlayer::replaceUI(int16_t* fromIds, int16_t* toIds) {
    if (sprite) {
        sprite->setVisible(false);
        sprite->removeFromParent();
        sprite = nullptr;
    }
    std::vector<int> from, to;
    if (fromIds)
        for (int i = 0; i < GTW::arrayCount(fromIds); ++i) from.push_back(fromIds[i]);
    if (toIds)
        for (int i = 0; i < GTW::arrayCount(toIds); ++i) to.push_back(toIds[i]);
    CCED_Sprite* s = new CCED_Sprite(std::to_string(heroIndex()) + ".cedS", &from, &to);
    s->autorelease();
    if (attrs) s->setPosition(attrs[0], attrs[1]);
    s->setVisible(false);
    // The grey program greys only when a screen asks for it; the sprite draws
    // in its own colours otherwise, so none is attached here.
    s->setTag(kHeroSpriteTag);
    if (eng::Node* layer = getSceneLayer(LAYER_OBJECTS)) layer->addChild(s, attrs ? attrs[1] : 0, kHeroSpriteTag);
    else eng::log("replaceUI: no object layer for the hero's sprite");
    sprite = s;
}

void XPlayer::replaceEquipment() {
    GTW::Vector* equip = disp ? disp->vecEquip : nullptr;
    // Slots hold the equipment row plus one and 0 means empty, so a slot value of 5 reads row 4.
    // With slot 0 empty nLookIdB keeps its last value, while an empty slot 1 falls back to 7 for
    // hero 1 and to 0 otherwise.
    if (equipSlots[0][0] > 0) nLookIdB = tableInt(equip, equipSlots[0][0] - 1, kLookColumn);
    if (equipSlots[1][0] > 0) nLookIdA = tableInt(equip, equipSlots[1][0] - 1, kLookColumn);
    else nLookIdA = heroIndex() == 1 ? 7 : 0;
    if (disp) disp->replaceAllUI();
}

static void showBlackLayer(bool visible) {
    if (eng::Node* screen = getSceneLayer(LAYER_SCREEN_EFFECT))
        if (eng::Node* black = screen->getChildByTag(TAG_BLACK_LAYER)) black->setVisible(visible);
}

void XPlayer::blackScreen() { showBlackLayer(true); }
void XPlayer::removeBlackScreen() { showBlackLayer(false); }

// A zoom punch of the world layer about the hero: up to `scale` and back.
static void zoomPunch(Games* g, XPlayer* hero, float scale, float seconds) {
    eng::Node* world = getSceneLayer(LAYER_WORLD);
    if (!world || !g || !hero->attrs || !disp) return;
    const float mw = g->mapView.mapWidth > 0 ? g->mapView.mapWidth : 1;
    const float mh = g->mapView.mapHeight > 0 ? g->mapView.mapHeight : 1;
    const float hx = hero->attrs[0];
    // attrs[1] runs down from the top while the layer's y runs up, so a hero at 100 on a screen
    // 320 high is at 220.
    const float hy = static_cast<float>(disp->nScreenHeight) - hero->attrs[1];
    world->setContentSize({mw, mh});
    world->setPosition(hx, hy);
    world->setAnchorPoint({hx / mw, hy / mh});
    // Each half lasts the given seconds, so playerZoomOut takes 0.2 seconds in all and
    // playerZoomOut2 takes 2.
    world->runAction(eng::Sequence::create(eng::ScaleTo::create(seconds, scale), eng::ScaleTo::create(seconds, 1.0f)));
    world->setAnchorPoint({0, 0});
    world->setPosition(0, 0);
}

void XPlayer::playerZoomOut() { zoomPunch(games, this, 1.05f, 0.1f); }
void XPlayer::playerZoomOut2() { zoomPunch(games, this, 3.0f, 1.0f); }

// Answers 1 when the hero has at least n of something, and 0 when he has not or it cannot be
// looked up. Types 0 to 2 are gold and two ItemAmount queries; any other type falls through to the
// goods slots.
int XPlayer::CheckObj(int type, int id, int n) {
    if (!games) return 0;
    // Gold is asked for in hundreds: n = 5 needs 500.
    if (type == 0) return catdisp && catdisp->nGold >= n * 100 ? 1 : 0;
    if (type == 1) return games->ItemAmount(id, true, true) >= n ? 1 : 0;
    if (type == 2) return games->ItemAmount(id, false, false) >= n ? 1 : 0;
    // Special items fill the front of goodsSlots, so a goods id is shifted past them: id 3 with 20
    // special items is slot 23.
    const int slot = id + nSpecialItemCount;
    if (!goodsSlots || slot < 0 || slot >= nGoodsSlotCount) {
        eng::log("CheckObj: no goods slot %d", slot);
        return 0;
    }
    return goodsSlots[slot][2] >= n ? 1 : 0;
}

// Advances the first running task that wants these goods and then stops, so one call does not
// count for two tasks. With 3 of 5 done, n = 2 makes 5 and moves the state from 1 to 2, after
// which the record no longer matches.
void XPlayer::taskGood(int goodsId, int n) {
    if (!games) return;
    for (int t = kTaskFirst; t <= kTaskLast; ++t) {
        TaskRecord& task = games->taskRecords[t];
        if (task.state != 1 || task.target != goodsId) continue;
        // The progress byte holds at most 127.
        task.current = static_cast<int8_t>(std::min(127, std::max(-128, task.current + n)));
        if (task.current >= task.required) {
            task.state = 2;
            if (games->nTaskNotice == 0) games->nTaskNotice = 9;
        }
        break;
    }
}

int XPlayer::TakeMP(int skillRow) {
    const int cost = tableInt(skillTable(), skillRow, 3);
    return cost < 0 ? 0 : cost;
}

// Lets only actions 0, 1, 11 and 12 through. On maps 1 and 2 they also need the menu closed and
// not animating; without games the map is -1, so that test is skipped.
bool XPlayer::Response(signed char action) {
    if (action != 0 && action != 1 && action != 11 && action != 12) return false;
    const int map = games ? games->nCurMap : -1;
    if (map == 1 || map == 2) return !isMenuOpen && !isMenuAnimating;
    return true;
}

// vecWords holds pairs, a char array and then an int[2], so its size stays even and the newest
// text sits at n - 2. WorldContainers frees by the same pattern, so both parts must be added
// together and allocated with new[].
void XPlayer::addWord(std::string& text) {
    if (games) games->isWordHold = 0;
    if (!vecWords) vecWords = new GTW::Vector();
    const int n = vecWords->size();
    // A last word that is the stop line holds further words back.
    if (n >= 2 && games && kStopText < static_cast<int>(games->strTextLines.size())) {
        const char* last = static_cast<const char*>(vecWords->elementAt(n - 2));
        if (last && games->strTextLines[kStopText] == last) return;
    }
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    int* record = new int[2];
    record[0] = (catdisp ? catdisp->nScreenHeight : 0) - 30;
    record[1] = 0xFFFFFF;
    vecWords->addElement(copy);
    vecWords->addElement(record);
}

void XPlayer::drawAttribute(GTW::Graphics* g, int x, int y, std::string& text) {
    if (catdisp) catdisp->drawString(g, x, y, text, false, nullptr, 14, 12, 255);
}

// Answers 1 when the first five slots share one look and one set value. An empty slot among 1 to 4
// gives row -1 and fails at once.
int XPlayer::isEqpChangeSuit() {
    GTW::Vector* equip = disp ? disp->vecEquip : nullptr;
    const int look = tableInt(equip, equipSlots[0][0] - 1, kLookColumn);
    const int set = tableInt(equip, equipSlots[0][0] - 1, kSetColumn);
    for (int s = 1; s <= 4; ++s) {
        const int row = equipSlots[s][0] - 1;
        if (row < 0 || tableInt(equip, row, kLookColumn) != look || tableInt(equip, row, kSetColumn) != set) return 0;
    }
    return 1;
}

int XPlayer::checkSkill(int n) {
    switch (n) {
        case 6: case 7: case 8: case 10: case 15: case 16: case 18: case 20: return 1;
        default: return 0;
    }
}

int XPlayer::getHuodongOpen() {
    if (!catdisp || !games) return 0;
    return catdisp->isEventsOpen && catdisp->isKeptGameFlag && games->nCurMap <= 172 ? 1 : 0;
}

// Moves the hero one whirlwind step. The first call starts action 12 and covers no distance; later
// calls cover twice state[24]. The result is 1 only when step is 1 and a blocker without frames or
// with a trigger ended the move, otherwise 0.
int XPlayer::WhirlwindMove(int step, signed char) {
    if (!games || !attrs || !state) return 0;
    int distance = 0;
    if (isWhirlwindStart) {
        setAction(state[9], state[11], 12, false);
        isWhirlwindStart = 0;
    } else {
        distance = 2 * state[24];
    }
    if (nMoveDir == -1) return 0;
    int16_t* target = games->getNewPos(attrs[0], attrs[1], distance, state[9], true);
    const int tx = target[0], ty = target[1];
    // Two bytes packed in nType go in as separate values: 0x02010000 gives 1 and 2. A null result
    // means the way is free, and the hero himself as result means no move.
    XObj* blocker = games->passAble(tx, ty, (nType >> 16) & 0xFF, (nType >> 24) & 0xFF, this, true, nullptr, 3);
    if (blocker == this) return 0;
    if (blocker) {
        if (step == 1 && !blocker->frames) return 1;
        if (step == 1 && blocker->runTrigger(4, 0)) {
            const int script = blocker->state[8];
            if (games->triggerQueue) games->triggerQueue->addElement(
                new GameShare(script, 4, games->getSetNPCStatus(-1, script, 0, false), blocker));
            if (catdisp) catdisp->nGameReturnStatus = GS_PLAY;
            games->setStatus(GS_SCRIPT);
            return 1;
        }
        // A blocker with frames stops the hero here; one without them, in steps other than 1, is
        // passed through.
        if (blocker->frames) return 0;
    }
    attrs[0] = static_cast<int16_t>(tx);
    attrs[1] = static_cast<int16_t>(ty);
    int16_t cell[2];
    games->posToGrid(tx, ty, cell);
    state[0] = static_cast<int8_t>(cell[0]);
    state[1] = static_cast<int8_t>(cell[1]);
    games->nRedrawFlags |= 2;
    return 0;
}
