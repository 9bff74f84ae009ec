/*
 * Runs the screen as a small state machine around nState. A touch becomes a numeric code through
 * the rectangles registered for the current state, and runCommand then moves between the mode
 * list, the difficulty list and the team panel, or starts the stage. Drawing switches on the same
 * state and takes its positions from the same layout anchors as the touch areas. The choice
 * gathers in nChallengeMode and nDifficulty and reaches the canvas only in enterRandomGame.
 * initEndlessMode has to run before the first use, since it fills the captions and the pet
 * candidates.
 */
#include "screens/UI_EndlessMode.h"

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "gtw/Graphics.h"
#include "objects/EquipSuit.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "screens/ScreenLayout.h"
#include "screens/StageEntryHero.h"
#include "screens/StagePetBonus.h"
#include "screens/UI_StageClear.h"
#include "screens/UI_WareHouse.h"
#include "shell/BaseSence.h"
#include "world/Games.h"

namespace {

constexpr int kClick = 57;
constexpr int kBack = -7;
constexpr int kBrown = 0x5F321D;
constexpr int kFirstMap = 146, kMapChoices = 5;
const char* const kLocked = "Locked,  please finish the story mode  level first";
const char* const kTimesOver = "Times are over, please try tomorrow.";
// Indexed by nDifficulty. These levels are separate from the recommended levels 10, 40 and 80 that
// drawDifficulties prints, which are text only.
const int kMonsterLevels[3] = {20, 60, 120};

// Looked up through disp on each call, so no stale set is held here; null before the canvas
// exists.
GTW::Vector* modeSet() { return disp ? disp->vecUI46 : nullptr; }
GTW::Vector* teamSet() { return disp ? disp->vecUI59 : nullptr; }

// Touch areas and drawing both take their positions from here. Callers that use x and y directly
// test ok first.
ScreenPoint modeAnchor(int frame, int k) { return layout::anchor(frame, k, modeSet()); }

// The text size is state of the graphics object, so it is reset after the string; otherwise later
// text would keep this size.
void text(GTW::Graphics* g, const std::string& s, int x, int y, int size, int anchor) {
    g->setGsize(size);
    disp->draw5DString(s, x, y, g, kBrown, 0, anchor);
    g->resetGsize();
}

}  // namespace

// The game passed on the first call is the one kept; the argument of later calls is ignored.
UI_EndlessMode* UI_EndlessMode::getInstance(Games* game) {
    static UI_EndlessMode* instance = new UI_EndlessMode(game);
    return instance;
}

// Without a canvas the mode counts as locked.
bool UI_EndlessMode::isPetChallengeOpen() const {
    return disp && disp->stageProgress[kPetChallengeStage].isNormalOpen != 0;
}

bool UI_EndlessMode::isTowerOpen() const { return disp && disp->stageProgress[kTowerStage].isNormalOpen != 0; }

// Resets the state, the candidates and the page. The last mode and difficulty stay, which does no
// harm because both are set again on the way to the team panel.
void UI_EndlessMode::initEndlessMode() {
    if (!catdisp) catdisp = disp;
    nState = 0;
    static const char* const kCaptions[6] = {"2500", "10000", "25000", "5000", "25000", "50000"};
    for (int i = 0; i < 6; ++i) rewardCaptions[i] = kCaptions[i];
    nTeamCandidateCount = petTeam::buildCandidates(teamCandidates);
    // Whole-number division: fewer candidates than one page give 0. Pages are numbered from 0.
    nTeamPageCount = nTeamCandidateCount / petTeam::kPerPage;
    nTeamPage = 0;
}

// Leaves the screen, saves, then sets the canvas to load a random challenge map and hands over the
// chosen mode and difficulty. Without a canvas or game it returns before changing anything.
void UI_EndlessMode::enterRandomGame() {
    Catdisp* c = catdisp ? catdisp : disp;
    Games* g = games;
    if (!c || !g) return;
    c->isStageOver = 0;
    g->nStageTicks = 0;
    g->isUIOpen = 0;
    GameUI::ExitGameUI();
    // The slot is written without the pet bonus of an earlier stage.
    stagePetBonus::remove(g);
    c->AutoSave();
    XPlayer* hero = g->player;
    readyHeroForStage(hero);
    // The load step goes back to 0 together with the status change, so the staged load begins at
    // its start and not where an earlier one stopped.
    c->nLoadStep = 0;
    c->nCanvasStatus = CANVAS_LOADING;
    GameUI::ExitGameUI();
    c->nLoadType = 3;
    // A roll of 0 to 4 gives maps 146 to 150; a roll of 3, for example, gives 149.
    c->nEntryMap = kFirstMap + Games::getRand(kMapChoices);
    // The entry cell and direction are the same whichever map is rolled, so a map added to the
    // range must be enterable at column 22, row 15.
    c->nEntryCol = 22;
    c->nEntryRow = 15;
    c->nEntryDir = 0;
    c->isBagFullAsked = 0;
    c->nPotionsLeft = 1;
    c->getLoadingPicture();
    // The whole && expression is the condition of the ?:, so having no pet gives 0.
    c->hasPetRevive = g->pet && g->pet->addPlayerRevival() > 0 ? 1 : 0;
    stagePetBonus::apply(g);
    if (hero && hero->bonuses) {
        // Slots 9 to 13 start the challenge at 0. This runs after the pet bonus is applied, so a
        // value placed there by that step would be cleared too.
        for (int i = 9; i <= 13; ++i) hero->bonuses[i] = 0;
        hero->nInvincible = 0;
    }
    BaseSence::umengStageStart(c->nCurStage);
    c->nGameReturnStatus = 0;
    c->nShortcutReturnStatus = 0;
    // The flags are only raised here; when no video can be offered they keep their old value.
    if (c->canGetRewardVideo()) {
        UI_StageClear::getInstance(g)->isVideoOffered = 1;
        UI_WareHouse::getInstance(g)->isVideoOffered = 1;
    }
    c->nChallengeChoice = nChallengeMode;
    c->nChallengeDifficulty = nDifficulty;
    // Code 202 gave nDifficulty 1, hence monster level 60. A difficulty outside 0 to 2 gives 0
    // instead of reading past the table.
    g->nRandomMonsterLevel = nDifficulty >= 0 && nDifficulty <= 2 ? kMonsterLevels[nDifficulty] : 0;
    c->nStageMode = 0;
    g->nChallengeFloor = 1;
}

// ---- input ----

void UI_EndlessMode::setRects() {
    const int W = catdisp->nScreenWidth;
    // Registers the areas of the current state only. doKey clears the old rectangles first, so a
    // button of another state cannot answer.
    if (nState == 0) {
        layout::rectAt(0, modeAnchor(0, 1), 60, 60, kBack);
        for (int k = 0; k < 3; ++k) layout::rectAt(1 + k, modeAnchor(0, 18 + k), 160, 160, 100 + k);
    } else if (nState == 1 || nState == 3 || nState == 4) {
        layout::rectAt(0, modeAnchor(0, 1), 60, 60, 204);
        // All three difficulty states use the anchors of frame 1 for touch, although states 3 and
        // 4 draw other frames. The buttons in those frames must therefore sit in the same places.
        for (int k = 0; k < 3; ++k) layout::rectAt(1 + k, modeAnchor(1, 20 + k), 160, 80, 201 + k);
    } else if (nState == 5) {
        short out[2] = {0, 0};
        // The back button is drawn at this same frame and piece in drawTeam. Subtracting 30
        // centres its 60 by 60 area on the point found.
        if (catdisp->Fin_getFrame(nullptr, teamSet(), W, 0, 20, 4, out))
            catdisp->setPointerRect(1, out[0] - 30, out[1] - 30, 60, 60, 111);
        petTeam::setPanelRects(2);
    }
}

void UI_EndlessMode::chooseDifficulty(int code) {
    // Tries are only checked here, not taken. The tower, state 4, has no limit at this point.
    if ((nState == 1 && catdisp->nChallengeTries2 <= 0) || (nState == 3 && catdisp->nChallengeTries3 <= 0)) {
        CommonAnimation::flashString(kTimesOver, false);
        return;
    }
    // Must be stored before nState becomes 5, or code 111 would lead back to the team panel
    // itself.
    nPrevState = nState;
    nDifficulty = code - 201;
    nState = 5;
    strTeamInfo = petTeam::teamInfo(games);
}

// Takes touch codes and raw key codes alike. The ranges for candidates, team slots and
// difficulties are handled first, single codes in the switch.
void UI_EndlessMode::runCommand(int code) {
    Catdisp* c = catdisp;
    if (code >= 730 && code <= 741) {
        // The code counts places on the visible page, so the page offset is added: code 733 on
        // page 0 is candidate 3. The info text is rebuilt only when the call reports success.
        if (petTeam::touchCandidate(teamCandidates, nTeamCandidateCount, petTeam::kPerPage * nTeamPage + code - 730))
            strTeamInfo = petTeam::teamInfo(games);
        return;
    }
    if (code >= 750 && code <= 753) {
        if (petTeam::emptySlot(code - 750)) strTeamInfo = petTeam::teamInfo(games);
        return;
    }
    if (code >= 201 && code <= 203) {
        chooseDifficulty(code);
        return;
    }
    switch (code) {
    // State and mode numbers differ: the pet challenge is state 1 but mode 2, the tower state 4
    // but mode 1. Only the material challenge uses 3 for both.
    case 100:
        if (isPetChallengeOpen()) {
            nState = 1;
            nChallengeMode = kPetChallenge;
        } else {
            CommonAnimation::flashString(kLocked, false);
        }
        break;
    case 101:
        nState = 3;
        nChallengeMode = kMaterialChallenge;
        break;
    case 102:
        if (isTowerOpen()) {
            nState = 4;
            nChallengeMode = kTower;
        } else {
            CommonAnimation::flashString(kLocked, false);
        }
        break;
    case 204:
        nState = 0;
        // doKey ignores input while this is above 0, so the touch that went back does not also
        // pick a mode at once.
        games->nTouchDelay = 8;
        break;
    case 111: nState = nPrevState; break;
    case 713:
        enterRandomGame();
        if (XPlayer* hero = games->player) hero->isMenuOpen = hero->isMenuAnimating = 0;
        c->AutoSave();
        c->freeHomeUI();
        EquipSuit::getInstance(games)->getCurrentSuitState();
        break;
    case 742:
    case 743: petTeam::turnPage(code, nTeamPage, nTeamPageCount); break;
    case kBack:
        GameUI::ExitGameUI();
        games->isUIOpen = 0;
        break;
    default: break;
    }
}

// A touch replaces the key: with packedTouch set, the code comes from the rectangles alone. The
// counters rise even for calls that are then ignored.
void UI_EndlessMode::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!games || !(catdisp = catdisp ? catdisp : disp)) return;
    if (games->nTouchDelay > 0) return;
    int code = key;
    if (packedTouch != 0) {
        catdisp->clearPointer();
        Catdisp::ClearPointerRect();
        setRects();
        code = commandAt(packedTouch);
    }
    // Code 0 means nothing was hit, so there is no click sound and the key is not cleared.
    if (code == 0) return;
    catdisp->playSound(kClick);
    runCommand(code);
    catdisp->clearKey();
}

// ---- drawing ----

void UI_EndlessMode::drawMoney(GTW::Graphics* g) {
    const ScreenPoint d = modeAnchor(0, 2), o = modeAnchor(0, 4);
    if (d.ok) layout::number(g, d.x - 20, d.y - 8, catdisp->nDiamond, 14, 10);
    if (o.ok) layout::number(g, o.x - 20, o.y - 8, catdisp->nGold, 14, 10);
}

void UI_EndlessMode::drawModes(GTW::Graphics* g) {
    const int tick = layout::frameCounter();
    layout::piece(g, 0, -1, 255, modeSet());
    drawMoney(g);
    for (int k = 0; k < 3; ++k) {
        const ScreenPoint p = modeAnchor(0, 18 + k);
        // Each piece stays for three counts and the eight repeat: count 23 shows piece 7, count 24
        // piece 0 again.
        if (p.ok) layout::pieceAt(g, catdisp->vecUI45, p.x, p.y, (tick / 3) % 8, -1);
    }
    // Drawn after the animated pieces so that the lock art lies over them. The material challenge
    // has none because it is always open.
    if (!isPetChallengeOpen()) layout::piece(g, 6, -1, 255, modeSet());
    if (!isTowerOpen()) layout::piece(g, 7, -1, 255, modeSet());
    static const char* const kLines[3][3] = {{"A special Space", "Training Heroes", "Magic Power"},
                                             {"Very Dagerous", "Have Many Resource", "Mining"},
                                             {"Hope", "Champion", "Legend"}};
    for (int m = 0; m < 3; ++m) {
        const ScreenPoint p = modeAnchor(0, 6 + m);
        if (!p.ok) continue;
        for (int i = 0; i < 3; ++i)
            text(g, kLines[m][i], p.x - 80, p.y - (70 - 18 * i), 14, GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER);
    }
}

void UI_EndlessMode::drawDifficulties(GTW::Graphics* g) {
    const bool second = games->nHeroIndex != 0;
    // The tower has two frames, 3 for hero index 0 and 4 for the others; the other two modes have
    // one each.
    const int frame = nState == 1 ? 1 : nState == 3 ? 2 : (second ? 4 : 3);
    layout::piece(g, frame, -1, 255, modeSet());
    drawMoney(g);
    static const char* const kRecommend[3] = {"Recommend lv 10", " Recommend lv 40 ", " Recommend lv 80"};
    for (int d = 0; d < 3; ++d) {
        const ScreenPoint p = modeAnchor(1, 14 + d);
        if (p.ok) text(g, kRecommend[d], p.x, p.y, 20, GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
    }
    if (nState == 1 || nState == 3) {
        const int tries = nState == 1 ? catdisp->nChallengeTries2 : catdisp->nChallengeTries3;
        // The digit style changes once no tries are left, matching the refusal in
        // chooseDifficulty.
        const int style = tries > 0 ? 15 : 18;
        for (int k = 0; k < 3; ++k) {
            const ScreenPoint p = modeAnchor(1, 23 + k);
            if (p.ok) layout::digits(g, p.x + 20, p.y - 8, "1", style, 10);
        }
        const ScreenPoint left = modeAnchor(1, 29);
        if (left.ok) layout::number(g, left.x + 20, left.y - 8, tries, 15, 10);
    }
    if (nState == 1) {
        static const char* const kSouls[3] = {"1", "2", "4"};
        for (int k = 0; k < 3; ++k) {
            const ScreenPoint p = modeAnchor(1, 39 + k);
            if (!p.ok) continue;
            layout::pieceAt(g, catdisp->vecUI2, p.x, p.y + 10, 14, 13);
            layout::digits(g, p.x + 15, p.y + 10, kSouls[k], 14, 10);
        }
    } else if (nState == 3) {
        for (int k = 0; k < 6; ++k) {
            const ScreenPoint p = modeAnchor(2, 30 + k);
            if (p.ok) layout::digits(g, p.x + 30, p.y - 5, rewardCaptions[k], 15, 14);
        }
    } else {
        static const char* const kTower[3] = {"Lv 100 gear", "increase drop per 10 level", "also can get in chest"};
        for (int d = 0; d < 3; ++d) {
            const ScreenPoint p = modeAnchor(1, 14 + d);
            if (!p.ok) continue;
            for (int i = 0; i < 3; ++i)
                text(g, kTower[i], p.x - 80, p.y + 60 + 20 * i, 16, GTW::ANCHOR_LEFT | GTW::ANCHOR_VCENTER);
        }
    }
}

void UI_EndlessMode::drawTeam(GTW::Graphics* g) {
    const int W = catdisp->nScreenWidth, H = catdisp->nScreenHeight;
    GTW::Vector* set = teamSet();
    petTeam::drawPanel(g, teamCandidates, nTeamCandidateCount, nTeamPage, nTeamPageCount, strTeamInfo);
    // The two corner pieces and the back button come after the panel so that they stay on top of
    // it.
    layout::pieceAt(g, set, 0, 0, 1, 13);
    layout::pieceAt(g, set, W, H, 1, 14);
    layout::pieceAt(g, set, W, 0, 20, 4);
}

// Adopts the canvas as doKey does, since a frame may be drawn before the first input. A state
// without a case draws nothing.
void UI_EndlessMode::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!g || !games || !(catdisp = catdisp ? catdisp : disp)) return;
    switch (nState) {
    case 0: drawModes(g); break;
    case 1:
    case 3:
    case 4: drawDifficulties(g); break;
    case 5: drawTeam(g); break;
    default: break;
    }
}
