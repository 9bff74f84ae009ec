/*
 * Takes the player from a grid of eight stages a page, through a stage's info panel and the pet
 * team panel, into the stage itself. The field nPanel (0, 1, 2) decides which rectangles, back
 * action and drawing apply. A touch or key reaches runCommand through doKey, except while one of
 * the hero's guide flags is set, when runGuide takes all input. setStageInfo reads the stage table
 * into the fields that drawInfo shows and builds the pet preview sprite, which is removed again
 * whenever the info panel is left. enterStage fills the canvas's load fields and switches it to
 * the loading status.
 */
#include "screens/UI_SelectStage.h"

#include <algorithm>

#include "anim/CCED_Sprite.h"
#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/TouchInput.h"
#include "dialog/Dialog.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "objects/EquipSuit.h"
#include "objects/XObj.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "screens/ScreenLayout.h"
#include "screens/StageEntryHero.h"
#include "screens/StagePetBonus.h"
#include "screens/UI_StageClear.h"
#include "screens/UI_WareHouse.h"
#include "shell/BaseSence.h"
#include "shell/SceneLayer.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {

constexpr int kStages = 80;
constexpr int kPerPage = 8;
// Eighty stages at eight a page give pages 0 to 9.
constexpr int kLastPage = 9;
// Grade value meaning that the stage has no clear yet; any other grade makes openView mark the
// stage as open.
constexpr int kNeverCleared = 4;
// The preview sprite is added under this tag and removed by it, so both places must use the same
// number.
constexpr int kPreviewTag = 100;
constexpr int kClick = 57;
constexpr int kBack = -7;
constexpr int kInfoFrame = 2;
constexpr int kBarFrame = 20;
constexpr int kEquipEmpty = 65535;
constexpr int kBrown = 0x5F321D;
const char* const kNotOpen = "Not open yet";

GTW::Vector* stageSet() { return disp ? disp->vecUI59 : nullptr; }

// Takes an explicit origin, for pieces pinned to a screen edge such as the bar. The result has ok
// false when there is no canvas or the frame lookup returns 0, and callers then skip the piece.
ScreenPoint anchorAt(int x, int y, int frame, int k) {
    ScreenPoint p;
    short out[2] = {0, 0};
    if (disp) p.ok = disp->Fin_getFrame(nullptr, stageSet(), x, y, frame, k, out) != 0;
    p.x = out[0];
    p.y = out[1];
    return p;
}

ScreenPoint centre(int frame, int k) { return layout::anchor(frame, k, stageSet()); }

void pieceAt(GTW::Graphics* g, int x, int y, int frame, int p) { layout::pieceAt(g, stageSet(), x, y, frame, p); }

// An equipment column holding 65535 or -1 is an empty drop.
int dropColumn(int stage, int column) {
    // Goods columns go through the same test, and every empty form becomes -1, so callers need to
    // check just for a negative id.
    const int v = tableInt(disp ? disp->vecStage : nullptr, stage, column);
    return (v == kEquipEmpty || v < 0) ? -1 : v;
}

DropEntry goodsDrop(int stage, int column) {
    DropEntry d;
    const int id = dropColumn(stage, column);
    if (id < 0) return d;
    d.nId = id;
    d.nKind = 0;
    d.nIcon = tableInt(disp->vecGoods, id, 6);
    return d;
}

DropEntry equipDrop(int stage, int column) {
    DropEntry d;
    const int id = dropColumn(stage, column);
    if (id < 0) return d;
    d.nId = id;
    // The kind is the piece number of the background that drawDrop puts behind the icon; goods use
    // 0. For equipment the id itself is the icon, without a table lookup.
    d.nKind = 4;
    d.nIcon = id;
    return d;
}

}  // namespace

// The static is built once, so the game of the first call is kept; previewFor is what later
// follows a change of game.
UI_SelectStage* UI_SelectStage::getInstance(Games* game) {
    static UI_SelectStage* instance = new UI_SelectStage(game);
    return instance;
}

UI_SelectStage::UI_SelectStage(Games* game) : GameUI(game) {
    previewFor(game);
    nSelectedStage = 0;
}

// With a null game this returns whatever preview exists, which may be null, so callers check the
// result.
XObj* UI_SelectStage::previewFor(Games* game) {
    if (!game) return stagePreview;
    // The preview is never deleted; a new running game (tests) gets its own.
    if (!stagePreview || stagePreview->games != game) {
        stagePreview = new XObj(game);
        stagePreview->init(true);
    }
    return stagePreview;
}

// Rewinds the animation and hides the sprite; drawPreview makes it visible again when the info
// panel is drawn. state[6] holds the animation's frame number.
void UI_SelectStage::startPreviewAction() {
    if (!stagePreview) return;
    if (stagePreview->state) stagePreview->state[6] = 0;
    if (stagePreview->sprite) stagePreview->sprite->setAction(1);
    stagePreview->setVisible(false);
}

void UI_SelectStage::removePreview() {
    if (eng::Node* panel = getSceneLayer(LAYER_PANEL)) panel->removeChildByTag(kPreviewTag, true);
    // The removed node may be gone after this, so the pointer is cleared; drawPreview returns
    // early on a null sprite.
    if (stagePreview) stagePreview->sprite = nullptr;
}

// A stage outside 0..79 counts as closed, so callers may ask about the stage after the last one.
bool UI_SelectStage::isOpen(int stage, int mode) const {
    if (!catdisp || stage < 0 || stage >= kStages) return false;
    const StageProgress& p = catdisp->stageProgress[stage];
    return (mode == 1 ? p.isEliteOpen : p.isNormalOpen) != 0;
}

int UI_SelectStage::bestGrade(int stage, int mode) const {
    if (!catdisp || stage < 0 || stage >= kStages) return kNeverCleared;
    const StageProgress& p = catdisp->stageProgress[stage];
    return mode == 1 ? p.nBestElite : p.nBestNormal;
}

// ---- opening ----

void UI_SelectStage::openView(int mode) {
    Catdisp* c = catdisp ? catdisp : disp;
    if (!c) return;
    catdisp = c;
    // A stage that has been cleared is opened even if its flag was not set, and this must come
    // before the scan below that relies on the flags.
    for (int s = 0; s < kStages; ++s) {
        StageProgress& p = c->stageProgress[s];
        const int grade = mode == 1 ? p.nBestElite : p.nBestNormal;
        if (grade != kNeverCleared) (mode == 1 ? p.isEliteOpen : p.isNormalOpen) = 1;
    }
    // Finds the end of the unbroken run of open stages: with 0 to 11 open and 12 closed the result
    // is 11, even if 13 is open. When stage 0 is closed the earlier selection stays.
    if (isOpen(0, mode)) {
        int last = 0;
        while (last + 1 < kStages && isOpen(last + 1, mode)) ++last;
        nLatestStage = nSelectedStage = last;
    }
    eng::log("current stage is %d", nSelectedStage);
    // Stage 11 gives slot 3 on page 1.
    nStageSlot = nSelectedStage % kPerPage;
    nStagePage = nSelectedStage / kPerPage;
    nViewMode = nEnterMode = mode;
    nPanel = 0;
    // The step back comes after the slot and page are worked out, so the grid shows the page of
    // the newly opened stage. If that is stage 16, page 2 is shown while nLatestStage is 15, and
    // drawUnlock plays at 15 + 1 and then adds the one back.
    if (isUnlocking) {
        nSelectedStage -= 1;
        nLatestStage -= 1;
    }
    nTeamCandidateCount = petTeam::buildCandidates(teamCandidates);
    nTeamPageCount = nTeamCandidateCount / petTeam::kPerPage;
    nTeamPage = 0;
    nUnlockTick = 0;
    isLoading = 0;
    isFadeIn = 1;
    nFadeAlpha = 255;
}

void UI_SelectStage::initStage() { openView(0); }
void UI_SelectStage::initElliteStage() { openView(1); }

void UI_SelectStage::initDirectStage(int stage, int mode) {
    nPanel = 1;
    nViewMode = nEnterMode = mode;
    // Must be set before setStageInfo, which reads the rewards and drops by nSelectedStage and not
    // by its argument.
    nSelectedStage = stage;
    setStageInfo(stage, mode);
    isFadeIn = 1;
    nFadeAlpha = 255;
    isLoading = 0;
    isUnlocking = 0;
}

std::string UI_SelectStage::getStageName(int stage) {
    return tableText(disp ? disp->vecStage : nullptr, stage, 0);
}

std::string UI_SelectStage::getStageInfo(int stage) {
    return tableText(disp ? disp->vecStage : nullptr, stage, 4);
}

std::string UI_SelectStage::getDropPetName(int pet) {
    return Catdisp::getSubString(tableText(disp ? disp->vecPet : nullptr, pet, 0), 0) + "pieces";
}

// The name and text come from the argument, everything else from nSelectedStage, so both must name
// the same stage when this is called.
void UI_SelectStage::setStageInfo(int stage, int mode) {
    Catdisp* c = catdisp ? catdisp : disp;
    if (!c) return;
    catdisp = c;
    strStageName = getStageName(stage);
    strStageInfo = getStageInfo(stage);
    for (std::string& line : infoLines) line.clear();
    nInfoLines = c->splitString(strStageInfo, 600, false, 0, false, infoLines, 5);
    // Holds the count to the five lines handed to splitString, because drawInfo uses it as its
    // loop limit.
    nInfoLines = std::max(0, std::min(nInfoLines, 5));
    const int s = nSelectedStage;
    nStageExp = tableInt(c->vecStage, s, 9);
    nStageGold = tableInt(c->vecStage, s, 10);
    if (mode == 1) {
        // The cast drops the fraction: 99 becomes 118.8 and is shown as 118.
        nStageExp = static_cast<int>(static_cast<double>(nStageExp) * 1.2);
        nStageGold = static_cast<int>(static_cast<double>(nStageGold) * 1.2);
    }
    // The hero's index chooses between two pairs of equipment columns, 17 and 18 or 21 and 22.
    const bool second = games && games->nHeroIndex != 0;
    normalDrops[0] = goodsDrop(s, 15);
    normalDrops[1] = goodsDrop(s, 16);
    normalDrops[2] = equipDrop(s, second ? 21 : 17);
    normalDrops[3] = equipDrop(s, second ? 22 : 18);
    nDropPet = tableInt(c->vecStage, s, 23);
    nDropPetIcon = tableInt(c->vecPet, nDropPet, 12);
    nDropPetStars = tableInt(c->vecPet, nDropPet, 13);
    nDropPetAttack = tableInt(c->vecPet, nDropPet, 14);
    // Derived from the stars and not read from the table: three stars give 150.
    nDropPetCritical = nDropPetStars * 50;
    // The old sprite has to go before a new one is made under the same tag, otherwise a removal by
    // tag could not tell them apart. A pet number without a record leaves the panel with no
    // preview.
    removePreview();
    if (XObj* preview = previewFor(games); preview && petTeam::isPetIndex(nDropPet)) {
        preview->setPetDataDraw(c->petRecords[nDropPet].nModelId, kPreviewTag);
        if (preview->state) preview->state[6] = 0;
        if (preview->sprite) preview->sprite->setAction(1);
    } else if (!petTeam::isPetIndex(nDropPet)) {
        eng::log("stage %d: pet %d names no pet record", s, nDropPet);
    }
    // Both drop lists are filled whatever the mode, and drawInfo picks one by nViewMode. The elite
    // list shares its first three entries with the normal one and ends with two more goods.
    eliteDrops[0] = goodsDrop(s, 15);
    eliteDrops[1] = goodsDrop(s, 16);
    eliteDrops[2] = equipDrop(s, second ? 21 : 17);
    eliteDrops[3] = goodsDrop(s, 24);
    eliteDrops[4] = goodsDrop(s, 25);
}

// ---- starting a stage ----

void UI_SelectStage::enterStage(int stage, int mode) {
    Catdisp* c = catdisp ? catdisp : disp;
    Games* g = games;
    if (!c || !g) return;
    c->isStageOver = 0;
    g->nStageTicks = 0;
    g->isUIOpen = 0;
    GameUI::ExitGameUI();

    // The entry map, column, row and direction are read from the stage's table row and handed to
    // the loader through the canvas fields below.
    const int map = tableInt(c->vecStage, stage, 1);
    const int col = tableInt(c->vecStage, stage, 2);
    const int row = tableInt(c->vecStage, stage, 3);
    const int dir = tableInt(c->vecStage, stage, 14);
    // The slot is written without the pet bonus of an earlier stage.
    stagePetBonus::remove(g);
    c->AutoSave();

    XPlayer* hero = g->player;
    readyHeroForStage(hero);

    // The loader starts from step 0, so the step is reset together with the switch to the loading
    // status.
    c->nLoadStep = 0;
    c->nCanvasStatus = CANVAS_LOADING;
    GameUI::ExitGameUI();
    c->nLoadType = 3;
    c->nEntryMap = map;
    c->nEntryCol = col;
    c->nEntryRow = row;
    c->nEntryDir = dir;
    c->nStageMode = mode;
    c->nCurStage = stage;
    c->isBagFullAsked = 0;
    c->nPotionsLeft = 1;
    c->getLoadingPicture();

    XPet* pet = g->pet;
    // Without a pet the flag is 0; otherwise it depends on the pet giving a revival above zero.
    c->hasPetRevive = pet && pet->addPlayerRevival() > 0 ? 1 : 0;
    stagePetBonus::apply(g);
    if (hero && hero->bonuses) {
        for (int i = 9; i <= 13; ++i) hero->bonuses[i] = 0;
        hero->nInvincible = 0;
    }
    BaseSence::umengStageStart(stage);
    c->nGameReturnStatus = 0;
    c->nShortcutReturnStatus = 0;
    // The two flags are only ever raised here; when no video is available they keep the value they
    // had.
    if (c->canGetRewardVideo()) {
        UI_StageClear::getInstance(g)->isVideoOffered = 1;
        UI_WareHouse::getInstance(g)->isVideoOffered = 1;
    }
    c->nChallengeChoice = 0;
    c->nChallengeDifficulty = 0;
    g->isResultShown = 0;
    g->isResultMenu = 0;
    // Starting the count again means at least two more stage ends must be counted before the next
    // call of addIntershow.
    if (c->nStageEndCount >= 2) {
        c->nStageEndCount = 0;
        BaseSence::addIntershow();
    }
}

// ---- input ----

void UI_SelectStage::chooseSlot(int slot) {
    // Used by the guide, so it always loads the normal mode and does not ask isOpen. Slot 3 on
    // page 2 is stage 19.
    nStageSlot = slot;
    nSelectedStage = kPerPage * nStagePage + slot;
    setStageInfo(nSelectedStage, 0);
    nPanel = 1;
}

void UI_SelectStage::startFromGuide(uint8_t& flag, int stage) {
    Catdisp* c = catdisp;
    // The flag is a reference to the hero's own guide flag; clearing it gives input back to the
    // normal path in doKey.
    flag = 0;
    games->isGuideInputLock = 0;
    GameUI::ExitGameUI();
    games->isUIOpen = 0;
    nSelectedStage = stage;
    enterStage(stage, 0);
    if (XPlayer* hero = games->player) hero->isMenuOpen = hero->isMenuAnimating = 0;
    c->AutoSave();
    c->freeHomeUI();
    EquipSuit::getInstance(games)->getCurrentSuitState();
    removePreview();
}

// The three stage guides: only their next button works, one step a press.
void UI_SelectStage::runGuide(int packedTouch) {
    XPlayer* hero = games->player;
    const int step = hero->nGuideStep;
    struct Step {
        int frame, piece;
    };
    if (hero->isGuideStagePet) {
        // Steps count from 1, so entry 0 is just a filler. Each entry names the frame and piece
        // where the next button of that step is placed.
        static const Step kSteps[6] = {{0, 0}, {7, 16}, {2, 19}, {3, 17}, {3, 30}, {3, 9}};
        if (step < 1 || step > 5) return;
        const ScreenPoint p = centre(kSteps[step].frame, kSteps[step].piece);
        // Any touch off the next button leaves the step unchanged, so the guide cannot be skipped
        // or run out of order.
        if (guideCommand(p.x, p.y, packedTouch) != BTN_GUIDE_NEXT) return;
        if (step != 4) catdisp->playSound(kClick);
        switch (step) {
        case 1: chooseSlot(1); break;
        case 2:
            nPanel = 2;
            strTeamInfo = petTeam::teamInfo(games);
            removePreview();
            break;
        case 3:
            // Puts pet 0 in the first battle slot for the player, after which the team text has to
            // be rebuilt.
            catdisp->nBattlePet[0] = 0;
            strTeamInfo = petTeam::teamInfo(games);
            break;
        case 5: startFromGuide(hero->isGuideStagePet, 1); return;
        default: break;
        }
        ++hero->nGuideStep;
        return;
    }
    // Bound by reference so that startFromGuide clears the flag that is really running. If both
    // are set, isGuideStage goes first.
    uint8_t& flag = hero->isGuideStage ? hero->isGuideStage : hero->isGuideStageRefine;
    const int slot = hero->isGuideStage ? 2 : 3;
    static const Step kSteps[4] = {{0, 0}, {7, 0}, {2, 19}, {3, 9}};
    if (step < 1 || step > 3) return;
    // Step 1 takes its point from the slot, 17 for slot 2 or 18 for slot 3, in place of the
    // table's entry. Frame 7 is the grid of page 0, where slot and stage numbers are equal, which
    // is why step 3 can pass the slot as the stage.
    const ScreenPoint p = step == 1 ? centre(7, 15 + slot) : centre(kSteps[step].frame, kSteps[step].piece);
    if (guideCommand(p.x, p.y, packedTouch) != BTN_GUIDE_NEXT) return;
    catdisp->playSound(kClick);
    switch (step) {
    case 1:
        nStageSlot = slot;
        nSelectedStage = kPerPage * nStagePage + slot;
        nPanel = 1;
        break;
    case 2:
        nPanel = 2;
        // doKey ignores input while this is above zero, so the touch that opened the team panel
        // does not also press the button that starts the stage.
        games->nTouchDelay = 8;
        break;
    case 3: startFromGuide(flag, slot); return;
    default: break;
    }
    ++hero->nGuideStep;
}

void UI_SelectStage::setRects() {
    const int W = catdisp->nScreenWidth, H = catdisp->nScreenHeight;
    layout::rectAt(1, anchorAt(W, 0, kBarFrame, 4), 60, 60, kBack);
    // The stage rectangles use the same frame and points as drawGrid, so they follow the page.
    // Both must change together.
    if (nPanel == 0) {
        for (int k = 0; k < kPerPage; ++k)
            layout::rectAt(2 + k, centre(nStagePage + 7, 15 + k), 60, 60, 700 + k);
        layout::rectAt(12, anchorAt(W, H / 2, 18, 0), 60, 120, 715);
        layout::rectAt(13, anchorAt(0, H / 2, 17, 0), 60, 120, 714);
        layout::rectAt(18, anchorAt(W, 0, kBarFrame, 8), 60, 60, 760);
        layout::rectAt(19, anchorAt(W, 0, kBarFrame, 9), 60, 60, 761);
    } else if (nPanel == 1) {
        layout::rectAt(3, centre(kInfoFrame, 19), 60, 60, 712);
    } else {
        petTeam::setPanelRects(2);
    }
}

void UI_SelectStage::runCommand(int code) {
    Catdisp* c = catdisp;
    if (code >= 700 && code <= 707) {
        const int slot = code - 700;
        const int stage = kPerPage * nStagePage + slot;
        nStageSlot = slot;
        nSelectedStage = stage;
        // A closed stage shows a short message and the grid stays open.
        if (!isOpen(stage, nViewMode)) {
            CommonAnimation::flashString(kNotOpen, false);
            return;
        }
        setStageInfo(stage, nViewMode);
        nPanel = 1;
        return;
    }
    if (code >= 730 && code <= 741) {
        // The code is relative to the visible page, so the page's offset is added. The team text
        // is rebuilt only when the touch is reported as having an effect.
        if (petTeam::touchCandidate(teamCandidates, nTeamCandidateCount, petTeam::kPerPage * nTeamPage + code - 730))
            strTeamInfo = petTeam::teamInfo(games);
        return;
    }
    if (code >= 750 && code <= 753) {
        petTeam::emptySlot(code - 750);
        strTeamInfo = petTeam::teamInfo(games);
        return;
    }
    switch (code) {
    case 714: nStagePage = std::max(0, nStagePage - 1); break;
    case 715: nStagePage = std::min(kLastPage, nStagePage + 1); break;
    // Changing the mode goes through a full opening, because the latest open stage and its page
    // differ between the two modes.
    case 760:
        initStage();
        nViewMode = nEnterMode = 0;
        break;
    case 761:
        initElliteStage();
        nViewMode = nEnterMode = 1;
        break;
    case 712:
        removePreview();
        nPanel = 2;
        strTeamInfo = petTeam::teamInfo(games);
        break;
    case 713:
        removePreview();
        enterStage(nSelectedStage, nEnterMode);
        if (XPlayer* hero = games->player) hero->isMenuOpen = hero->isMenuAnimating = 0;
        c->AutoSave();
        c->freeHomeUI();
        EquipSuit::getInstance(games)->getCurrentSuitState();
        break;
    case 742:
    case 743: petTeam::turnPage(code, nTeamPage, nTeamPageCount); break;
    // Back goes one panel at a time: team to info, info to grid, grid to closed. The info panel is
    // the exception when the screen was reached by a shortcut.
    case kBack:
        if (nPanel == 0) {
            games->isUIOpen = 0;
            GameUI::ExitGameUI();
        } else if (nPanel == 1) {
            removePreview();
            const int back = c->nShortcutReturnStatus;
            // For these three statuses the game goes straight back to where the shortcut started,
            // and the stored status is cleared so that the next back acts normally.
            if (back == 100 || back == 10 || back == 42) {
                games->getSetStatus(STATUS_GAME, back, true);
                c->nShortcutReturnStatus = 0;
            } else {
                nPanel = 0;
            }
        } else {
            // Opening the team panel removed the preview sprite, so the info is loaded again to
            // rebuild it.
            setStageInfo(nSelectedStage, nViewMode);
            nPanel = 1;
        }
        break;
    default: break;
    }
}

void UI_SelectStage::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!games || !(catdisp = catdisp ? catdisp : disp)) return;
    XPlayer* hero = games->player;
    if (isLoading || games->nTouchDelay > 0 || (hero && hero->nGuideDelay > 0)) return;
    // While a guide runs, keys and ordinary touches are not looked at.
    if (hero && (hero->isGuideStagePet || hero->isGuideStage || hero->isGuideStageRefine)) {
        runGuide(packedTouch);
        return;
    }
    Catdisp::ClearPointerRect();
    // A key code serves as the command when there is no touch. With a touch it is replaced, so a
    // touch that hits no rectangle gives 0 and ends the call.
    int code = key;
    if (packedTouch != 0) {
        games->nTouchDelay = 8;
        nTouchX = touchX(packedTouch);
        nTouchY = touchY(packedTouch);
        catdisp->clearPointer();
        setRects();
        code = commandAt(packedTouch);
    }
    if (code == 0) return;
    // Remembered before the command runs, since back from the info panel also ends with nPanel at
    // 0 and could not be told from back on the grid.
    const int panel = nPanel;
    catdisp->playSound(kClick);
    runCommand(code);
    const bool keepKeys = (code == kBack && panel == 0) || (code >= 730 && code <= 741);
    if (!keepKeys) catdisp->clearKey();
}

// ---- drawing ----

void UI_SelectStage::drawDrop(GTW::Graphics* g, const DropEntry& d, int x, int y, bool withFrame6) {
    // An empty drop still gets a piece, so its place in the row is not left blank.
    if (d.nId < 0) {
        pieceAt(g, x, y, 1, 8);
        return;
    }
    layout::pieceAt(g, catdisp->vecUI60, x, y, 33, d.nKind);
    layout::pieceAt(g, catdisp->vecUI2, x, y, 9, d.nIcon);
    if (withFrame6) layout::pieceAt(g, catdisp->vecUI60, x, y, 33, 6);
}

void UI_SelectStage::drawGrid(GTW::Graphics* g) {
    Catdisp* c = catdisp;
    const int W = c->nScreenWidth, H = c->nScreenHeight;
    const int tick = layout::frameCounter();
    // Pages 0 to 9 use frames 7 to 16, each with its own points for the eight stages.
    const int pageFrame = nStagePage + 7;
    layout::piece(g, pageFrame, -1, 255, stageSet());
    pieceAt(g, W, 0, kBarFrame, -1);
    const ScreenPoint num = anchorAt(0, 0, kBarFrame, 3);
    if (num.ok) pieceAt(g, num.x, num.y - 10, 4, nStagePage);
    const bool unlockRunning = isUnlocking && c->nShortcutReturnStatus == 0;
    for (int k = 0; k < kPerPage; ++k) {
        const int s = kPerPage * nStagePage + k;
        const ScreenPoint p = centre(pageFrame, 15 + k);
        if (!p.ok) continue;
        // The stage being opened gets neither the open nor the closed picture, because drawUnlock
        // plays its animation at that point.
        const bool unlockingHere = unlockRunning && s == nLatestStage + 1;
        if (isOpen(s, nViewMode) && !unlockingHere) {
            pieceAt(g, p.x, p.y, 0, tableInt(c->vecStage, s, 13));
        } else if (!unlockingHere) {
            pieceAt(g, p.x, p.y - 10, 1, 0);
        }
        if (!unlockRunning && s == nLatestStage) {
            // The marker loops over nine frames, slower in elite mode: at tick 20 the normal mode
            // shows frame 10 % 9 = 1 and elite shows 6.
            layout::pieceAt(g, c->vecUI28, p.x, p.y, (tick / (nViewMode == 1 ? 3 : 2)) % 9, -1);
            nSelectedStage = nStageSlot + kPerPage * nStagePage;
        }
        // Both numbers are shown from 1, so stage 19, slot 3 of page 2, reads 3%4.
        c->drawString(g, p.x - 20, p.y + 40, std::to_string(nStagePage + 1) + "%" + std::to_string(k + 1), false,
                      nullptr, 23, 20, 255);
        const int grade = bestGrade(s, nViewMode);
        if (grade != kNeverCleared && grade >= 0) layout::pieceAt(g, c->vecUI2, p.x, p.y, 20, grade);
    }
    if (nStagePage > 0) pieceAt(g, 0, H / 2, 17, (tick / 2) % 8);
    if (nStagePage < kLastPage) pieceAt(g, W, H / 2, 18, (tick / 2) % 8);
    pieceAt(g, 0, 0, kBarFrame, nViewMode == 1 ? 7 : 0);
    pieceAt(g, W, H, kBarFrame, nViewMode == 1 ? 6 : 5);
    // Marks the tab of the current mode, at the point where setRects places that tab's rectangle.
    const ScreenPoint tab = anchorAt(W, 0, kBarFrame, nViewMode == 1 ? 9 : 8);
    if (tab.ok) pieceAt(g, tab.x, tab.y, 21, (tick / 2) % 8);
}

void UI_SelectStage::drawPreview(int x, int y) {
    XObj* preview = stagePreview;
    // The sprite is a node of the engine and not part of this drawing pass, so it has to be hidden
    // explicitly while a dialog has text.
    const bool dialogShown = Dialog::strInfo && !Dialog::strInfo->empty();
    if (!preview || !preview->sprite || !preview->state) return;
    CCED_Sprite* s = preview->sprite;
    s->setVisible(!dialogShown);
    if (dialogShown) return;
    // The frame advances on every third tick; when setFrameIdOver reports the end, the animation
    // restarts at frame 0.
    if (layout::frameCounter() % 3 == 0) preview->state[6] = static_cast<int8_t>(preview->state[6] + 1);
    if (s->setFrameIdOver(preview->state[6]) != 0) {
        preview->state[6] = 0;
        s->setAction(1);
    }
    // The node's y axis runs upwards while the screen's runs down, hence the subtraction: y 200 in
    // a window 480 high becomes 260.
    s->setPosition(static_cast<float>(x - 30), static_cast<float>(catdisp->nWindowHeight - (y + 20)));
    s->setFrameDirction(1, false);
    s->setColor({preview->tintR, preview->tintG, preview->tintB});
}

void UI_SelectStage::drawInfo(GTW::Graphics* g) {
    Catdisp* c = catdisp;
    const int W = c->nScreenWidth, H = c->nScreenHeight;
    layout::piece(g, kInfoFrame, -1, 255, stageSet());
    pieceAt(g, W, 0, kBarFrame, 4);
    const ScreenPoint e = centre(kInfoFrame, 27), o = centre(kInfoFrame, 28);
    if (e.ok) c->drawString(g, e.x + 25, e.y - 8, std::to_string(nStageExp), false, nullptr, 14, 10, 255);
    if (o.ok) c->drawString(g, o.x + 25, o.y - 8, std::to_string(nStageGold), false, nullptr, 14, 10, 255);
    // The font size is shared drawing state, so it is set back after the text lines.
    g->setGsize(18);
    const ScreenPoint name = centre(kInfoFrame, 20);
    if (name.ok) c->draw5DString(strStageName, name.x, name.y, g, kBrown, 0, GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
    const ScreenPoint text = centre(kInfoFrame, 9);
    for (int i = 0; text.ok && i < nInfoLines; ++i)
        c->draw5DString(infoLines[i], text.x - 200, text.y + 20 * i, g, kBrown, 0, GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER);
    g->resetGsize();
    std::string attack = std::to_string(nDropPetAttack), critical = std::to_string(nDropPetCritical);
    const ScreenPoint a = centre(kInfoFrame, 13), cr = centre(kInfoFrame, 12);
    if (games->player && a.ok) games->player->drawAttribute(g, a.x + 50, a.y - 8, attack);
    if (games->player && cr.ok) games->player->drawAttribute(g, cr.x + 50, cr.y - 8, critical);
    const ScreenPoint pv = centre(kInfoFrame, 11);
    if (pv.ok) drawPreview(pv.x, pv.y);
    // At most ten stars are drawn, as pieces 22 to 31.
    for (int i = 0; i < nDropPetStars && i < 10; ++i) layout::piece(g, 1, 22 + i, 255, stageSet());
    if (nViewMode == 0) {
        for (int i = 0; i < 3; ++i) {
            const ScreenPoint p = centre(kInfoFrame, 22 + i);
            if (p.ok) drawDrop(g, normalDrops[i], p.x, p.y, i == 2);
        }
        // The normal mode shows three drops, so the last two of the five places are filled with
        // the empty piece.
        for (int k : {25, 26}) {
            const ScreenPoint p = centre(kInfoFrame, k);
            if (p.ok) pieceAt(g, p.x, p.y, 1, 8);
        }
        pieceAt(g, 0, 0, kBarFrame, 0);
        pieceAt(g, W, H, kBarFrame, 5);
    } else {
        for (int i = 0; i < 5; ++i) {
            const ScreenPoint p = centre(kInfoFrame, 22 + i);
            if (p.ok) drawDrop(g, eliteDrops[i], p.x, p.y, i == 2);
        }
        pieceAt(g, 0, 0, kBarFrame, 7);
        pieceAt(g, W, H, kBarFrame, 6);
        layout::piece(g, kBarFrame, 12, 255, stageSet());
    }
}

void UI_SelectStage::drawTeam(GTW::Graphics* g) {
    const int W = catdisp->nScreenWidth, H = catdisp->nScreenHeight;
    petTeam::drawPanel(g, teamCandidates, nTeamCandidateCount, nTeamPage, nTeamPageCount, strTeamInfo);
    // The bar pieces are drawn after the panel so that they lie over it.
    pieceAt(g, W, 0, kBarFrame, 4);
    pieceAt(g, 0, 0, kBarFrame, nViewMode == 1 ? 7 : 0);
    pieceAt(g, W, H, kBarFrame, nViewMode == 1 ? 6 : 1);
}

void UI_SelectStage::drawUnlock(GTW::Graphics* g) {
    if (!isUnlocking || catdisp->nShortcutReturnStatus != 0) return;
    const int s = nLatestStage + 1;
    if (nPanel == 0 && s / kPerPage == nStagePage) {
        const ScreenPoint p = centre(nStagePage + 7, 15 + s % kPerPage);
        // Ticks 0 to 55 give frames 0 to 13, each held for four draws.
        if (p.ok) layout::pieceAt(g, catdisp->vecUI29, p.x, p.y, nUnlockTick / 4, -1);
    }
    // Counts even when another page or panel is shown, so the unlocking always ends. The two
    // additions undo the step back made in openView.
    if (++nUnlockTick > 55) {
        nUnlockTick = 0;
        isUnlocking = 0;
        nLatestStage += 1;
        nSelectedStage += 1;
    }
}

void UI_SelectStage::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!g || !games || !(catdisp = catdisp ? catdisp : disp)) return;
    // Skips one frame; clearing the flag also lets doKey accept input again.
    if (isLoading) {
        isLoading = 0;
        return;
    }
    // Openings set the alpha to 255, so the first draw afterwards just clears the flag and the
    // panel appears on the next one.
    if (isFadeIn) {
        if (nFadeAlpha > 254) isFadeIn = 0;
        return;
    }
    switch (nPanel) {
    case 0: drawGrid(g); break;
    case 1: drawInfo(g); break;
    default: drawTeam(g); break;
    }
    // The delay doubles as the clock of the touch effect: 8 gives frame 0 and 1 gives frame 3.
    if (games->nTouchDelay > 0)
        layout::pieceAt(g, catdisp->vecUI49, nTouchX, nTouchY, (8 - games->nTouchDelay) / 2, -1);
    drawUnlock(g);
}
