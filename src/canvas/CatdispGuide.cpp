// The tutorial guide's tick: how each track starts, and the steps that take
// place in the world (the steps inside a screen are advanced by that screen).
#include "anim/CCED_Sprite.h"
#include "canvas/Catdisp.h"
#include "canvas/CatdispGuideLayout.h"
#include "canvas/TouchInput.h"
#include "gtw/Image.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/UI_Combining.h"
#include "screens/UI_GAMBLE.h"
#include "screens/UI_Goods.h"
#include "screens/UI_Pet.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_Skill.h"
#include "screens/UI_StageClear.h"
#include "screens/UI_Status.h"
#include "shell/BaseSence.h"
#include "shell/SceneLayer.h"
#include "world/Games.h"
#include "world/GamesData.h"

namespace {

constexpr int kClick = 57;

// Either counter above zero counts as flashing, so runGuild holds the result track's delay until
// both have run out.
bool resultFlashing(const Games* g) { return g->nResultFlash > 0 || g->nResultFlashRepeats > 0; }

// One tick's view of the guide: the hot spot of a step is record 0 of the
// shared rectangles, hit only by this tick's packed touch.
class GuideTick {
public:
    GuideTick(Catdisp& c, Games& g, XPlayer& p) : c(c), g(g), p(p) {}

    // Lays out the hot spot and answers whether this tick's touch hit it; a hit
    // is consumed unless keep is set (the notices and the result leave it).
    bool touched(const guide::HotSpot& spot, bool keep = false, bool fingerDown = false) {
        // The rectangle is written on each call, touch or no touch, because PointerArea below
        // tests the point against the registered rectangles. With several tracks on, record 0
        // therefore holds the spot asked about last. A packed touch of 0 means there is nothing to
        // test.
        const guide::Box b = guide::hotSpotBox(c, spot);
        c.setPointerRect(0, b.x, b.y, b.w, b.h, BTN_GUIDE_NEXT);
        const int touch = c.nPointerPacked;
        if (touch == 0 || c.PointerArea(touchX(touch), touchY(touch)) != BTN_GUIDE_NEXT) return false;
        // fingerDown adds a second condition: a touch inside the box is refused while nTouchCount
        // is 0. The two steps of the result track ask for this.
        if (fingerDown && c.nTouchCount == 0) return false;
        if (!keep) consume();
        return true;
    }
    void consume() {
        c.clearKey();
        Catdisp::ClearPointerRect();
        // A touch taken by one track does not count for a later one.
        c.nPointerPacked = 0;
    }
    // Takes the flag by reference, so one helper serves whichever track is ending. It releases the
    // input lock that startGuide took but leaves nGuideStep alone: a caller that needs it back at
    // 0 sets it itself, as the notices do.
    void endTrack(uint8_t& flag) {
        flag = 0;
        g.isGuideInputLock = 0;
    }

    // Opening a screen from a world step; the step has been raised already.
    struct Open {
        int status;
        // When false, setUIScale is skipped and the screen opens at the resolution already in
        // force.
        bool scale = true;
        // When false, isUIOpen keeps the value it had; the forge, gacha, pet and stage screens are
        // opened that way.
        bool uiOpen = true;
    };
    // The status changes first, then init prepares the screen, then the fade starts from 255.
    // Input is cleared last, after init, so the tap that opened the screen is gone before the
    // remaining tracks of this tick are tested.
    template <class Screen, class Init>
    void openScreen(const Open& how, Screen* screen, Init init) {
        c.playSound(kClick);
        if (how.scale) g.setUIScale();
        if (how.uiOpen) g.isUIOpen = 1;
        g.getSetStatus(STATUS_GAME, how.status, true);
        init(screen);
        screen->isFadeIn = 1;
        screen->nFadeAlpha = 255;
        c.clearKey();
        Catdisp::ClearPointerRect();
        c.nPointerPacked = 0;
    }

    // Shared by the equip and refine tracks. Raising the step from 1 to 2 makes the caller's "step
    // >= 2" test return in the same tick, which leaves the track to the opened screen.
    void openBag() {
        ++p.nGuideStep;
        UI_Goods* s = UI_Goods::getInstance(&g);
        openScreen(Open{GS_UI_GOODS}, s, [](UI_Goods* u) {
            GameUI::nUIStatus = 0;
            GameUI::nUILayer = 0;
            u->nBagPage = 0;
            u->initGoods();
        });
    }

    // The two menu steps shared by the equip, skill, status, refine, crafting
    // and pet tracks: step 0 the menu button, step 1 the screen's entry in the
    // opened menu. Answers true when step 1 was touched.
    bool menuSteps(int entryAnchor, bool clickOnFirst = false) {
        // A touch on the menu button moves to step 1 but still answers false, so the same tap
        // cannot also choose an entry. At step 1 the step is not raised here: the caller must
        // raise it to 2 itself when it gets true.
        if (p.nGuideStep == 0) {
            if (touched(guide::menuButton(c.nScreenWidth, c.nScreenHeight))) {
                ++p.nGuideStep;
                if (clickOnFirst) c.playSound(kClick);
            }
            return false;
        }
        return p.nGuideStep == 1 && touched(guide::menuEntry(c.nScreenWidth, c.nScreenHeight, entryAnchor));
    }

    void collectFirstResult();

    Catdisp& c;
    Games& g;
    XPlayer& p;
};

// Settles the first stage result in a fixed order: the rewards are worked out before the three
// bonus slots are zeroed, and the HP refill comes before the pet's share is taken off the maximum.
void GuideTick::collectFirstResult() {
    UI_SelectStage* select = UI_SelectStage::getInstance(&g);
    select->removePreview();
    UI_StageClear* result = UI_StageClear::getInstance(&g);
    result->StageClearRewards();
    if (p.bonuses) p.bonuses[9] = p.bonuses[11] = p.bonuses[14] = 0;
    g.setScaleScreen(static_cast<float>(c.nScreenWidth), static_cast<float>(c.nScreenHeight));
    result->openNextStage();
    c.AutoSave();
    // The overlay reads stats[0] as current HP, stats[1] as its maximum and attrs[4] as rage, so
    // this fills the HP and empties the rage.
    if (p.stats) p.stats[0] = p.stats[1];
    if (p.attrs) p.attrs[4] = 0;
    BaseSence::umengStageEnd(select->nSelectedStage);
    g.judgeTaskComplete();
    const int petHp = g.pet ? g.pet->addPlayerHP() : 0;
    // The pet's HP comes off the maximum, and current HP is then set to match. With a maximum of
    // 500 and a pet share of 80, both end at 420. Without a pet the share is 0 and nothing
    // changes.
    if (petHp > 0 && p.stats) {
        p.stats[1] -= petHp;
        p.stats[0] = p.stats[1];
    }
    g.isGuideInputLock = 0;
    // Replaces the 2 that runGuild has just set. No step test in runGuild matches -1, so the world
    // steps stay idle until startGuide puts the step back to 0.
    p.nGuideStep = -1;
    // The track ends here too: left on, the next track's step 0 would replay it.
    p.isGuideStageClear = 0;
    g.isResultShown = 0;
    g.isResultMenu = 1;
}

}  // namespace

namespace {

struct GuideTrack {
    int number;
    uint8_t XPlayer::*flag;
    bool delay;  // the track's first step waits 40 ticks
};

// Maps a guide number to the XPlayer flag that switches its track on. The attack button, skill
// button and three stage choice tracks have no entry, so startGuide cannot raise them. A new track
// that waits also has to test the delay in runGuild.
constexpr GuideTrack kGuideTracks[] = {
    {4, &XPlayer::isGuideForge, false},       {5, &XPlayer::isGuideEnhance, false},
    {6, &XPlayer::isGuideSkillScreen, false}, {7, &XPlayer::isGuideEquip, false},
    {9, &XPlayer::isGuideStatus, false},      {14, &XPlayer::isGuidePet, false},
    {18, &XPlayer::isGuideMove, true},        {19, &XPlayer::isGuideBurst, true},
    {21, &XPlayer::isGuideGamble, false},     {22, &XPlayer::isGuideStageClear, true},
    {23, &XPlayer::isGuideTimeLimit, true},   {24, &XPlayer::isGuideWaves, true},
    {25, &XPlayer::isGuidePotion, true},
};

const GuideTrack* trackOf(int number) {
    for (const GuideTrack& t : kGuideTracks)
        if (t.number == number) return &t;
    return nullptr;
}

}  // namespace

// Gives null for a number missing from the table, so the result must be tested before it is
// applied to a player.
uint8_t XPlayer::*Catdisp::guideTrackFlag(int guideNumber) {
    const GuideTrack* t = trackOf(guideNumber);
    return t ? t->flag : nullptr;
}

void Catdisp::clearGuideProgress() {
    isMoveGuideSeen = isAttackUnlocked = isSkillUnlocked = isBurstUnlocked = isStageGuideSeen = 0;
}

// Changes nothing and answers false without a player or a known number. Tracks share one step
// counter, so starting one sets the step to 0 for any other that is still on; their flags are not
// cleared here.
bool Catdisp::startGuide(int guideNumber) {
    XPlayer* p = games ? games->player : nullptr;
    const GuideTrack* t = trackOf(guideNumber);
    if (!p || !t) return false;
    p->*t->flag = 1;
    p->nGuideStep = 0;
    games->isGuideInputLock = 1;
    if (t->delay) p->nGuideDelay = 40;
    // The move lesson counts as seen from its start, while attack, skill and burst are unlocked in
    // runGuild when their button is touched.
    if (guideNumber == 18) isMoveGuideSeen = 1;
    return true;
}

// Tracks are tested in a fixed order against one shared step and delay. An early return therefore
// also keeps the tracks further down from running in that tick.
void Catdisp::runGuild() {
    Games* game = games;
    if (!game || !game->player) return;
    XPlayer& p = *game->player;
    GuideTick t(*this, *game, p);
    guideAnchor[0] = guideAnchor[1] = 0;
    const int W = nScreenWidth, H = nScreenHeight;

    // A delay of 40 drops to 39 on the first tick and reaches 0 on the fortieth, which already
    // accepts a touch. The countdown stands still while the result track is on and its panel
    // flashes.
    if (p.nGuideDelay > 0 && !(p.isGuideStageClear && resultFlashing(game))) --p.nGuideDelay;
    const bool waiting = p.nGuideDelay > 0;

    if (p.isGuideMove) {
        if (p.nGuideStep == 0) {
            if (waiting) return;
            if (t.touched(guide::wholeWindow(W, H))) p.nGuideStep = 1;
        } else if (p.nGuideStep == 1 && t.touched(guide::joystick(W, H))) {
            t.endTrack(p.isGuideMove);
            // The picture belongs to step 0 alone, so it is released here. The pointer must become
            // null, since the overlay tests it before drawing.
            GTW::Image::freeImage("moveGuild.png");
            delete imgMoveGuide;
            imgMoveGuide = nullptr;
        }
    }
    if (p.isGuideAttack && t.touched(guide::attackButton(W, H))) {
        t.endTrack(p.isGuideAttack);
        isAttackUnlocked = 1;
        if (p.state) p.setAction(p.state[9], p.state[11], 3, false);
    }
    if (p.isGuideSkill && t.touched(guide::skillButton(W, H))) {
        t.endTrack(p.isGuideSkill);
        isSkillUnlocked = 1;
        p.nFacing = 0;
        if (game->gamesData) game->gamesData->Fin_UsedSkill(&p, p.quickSlots[0], 3, 1, 1);
    }
    // Takes three touches: anywhere to close the explanation, then the burst ball, then the burst
    // button, which starts the burst itself.
    if (p.isGuideBurst) {
        if (p.nGuideStep == 0) {
            if (waiting) return;
            if (t.touched(guide::wholeWindow(W, H))) p.nGuideStep = 1;
        } else if (p.nGuideStep == 1) {
            if (t.touched(guide::burstBall(W, H))) p.nGuideStep = 2;
        } else if (p.nGuideStep == 2 && t.touched(guide::burstButton(W, H))) {
            t.endTrack(p.isGuideBurst);
            isBurstUnlocked = 1;
            if (p.state) p.setAction(p.state[9], p.state[9], 93, false);
            p.isBurst = 1;
            // The remaining ticks and their maximum start equal: an additional timer of 60 gives
            // 360 for both.
            p.nBurstTicks = p.nBurstTicksMax = p.getPlayerAdditonalBaoQiTimer() + 300;
            p.nBurstTime = 14;
            if (p.sprite) p.sprite->setScale(1.2f);
            p.fScale = 1.2f;
        }
    }
    if (p.isGuideEquip) {
        if (t.menuSteps(guide::kMenuBag)) t.openBag();
        if (p.nGuideStep >= 2) return;
    }
    if (p.isGuideSkillScreen) {
        if (t.menuSteps(guide::kMenuSkill)) {
            ++p.nGuideStep;
            t.openScreen(GuideTick::Open{GS_UI_SKILL}, UI_Skill::getInstance(game), [](UI_Skill* u) {
                u->initSkill();
                GameUI::nUILayer = 1;
            });
        }
        if (p.nGuideStep >= 2) return;
    }
    if (p.isGuideStatus) {
        if (t.menuSteps(guide::kMenuStatus)) {
            ++p.nGuideStep;
            t.openScreen(GuideTick::Open{GS_UI_STATUS}, UI_Status::getInstance(game), [this](UI_Status* u) {
                GameUI::nDrawClass = 0;
                u->initStatus();
                nGameReturnStatus = GS_PLAY;
            });
        }
        if (p.nGuideStep >= 2) return;
    }
    if (p.isGuideEnhance) {
        if (t.menuSteps(guide::kMenuBag)) t.openBag();
        if (p.nGuideStep >= 2) return;
    }
    if (p.isGuideForge) {
        if (t.menuSteps(guide::kMenuForge, true)) {
            ++p.nGuideStep;
            t.openScreen(GuideTick::Open{GS_UI_COMBINING, true, false}, UI_Combining::getInstance(game),
                         [](UI_Combining* u) {
                             GameUI::nDrawClass = 3;
                             u->initCombine();
                         });
        }
        if (p.nGuideStep >= 2) return;
    }
    if (p.isGuideGamble) {
        if (p.nGuideStep == 0 && t.touched(guide::chest(W, H))) {
            ++p.nGuideStep;
            // The gacha keeps the world's logical resolution.
            t.openScreen(GuideTick::Open{GS_UI_GAMBLE, false, false}, UI_GAMBLE::getInstance(game),
                         [](UI_GAMBLE* u) { u->initGambel(); });
        }
        if (p.nGuideStep >= 1) return;
    }
    if (p.isGuidePet && t.menuSteps(guide::kMenuPet)) {
        ++p.nGuideStep;
        t.openScreen(GuideTick::Open{GS_UI_PET, true, false}, UI_Pet::getInstance(game), [](UI_Pet* u) {
            GameUI::nDrawClass = 3;
            u->initPet();
        });
    }
    // The three stage tracks share the story button. Raising the step to 1 makes the rest of the
    // loop fail its step test, so one tap opens the screen once.
    for (uint8_t XPlayer::*stage : {&XPlayer::isGuideStagePet, &XPlayer::isGuideStage, &XPlayer::isGuideStageRefine}) {
        if (!(p.*stage) || p.nGuideStep != 0 || !t.touched(guide::storyButton(W, H))) continue;
        ++p.nGuideStep;
        t.openScreen(GuideTick::Open{GS_UI_SELECT_STAGE, true, false}, UI_SelectStage::getInstance(game),
                     [this, &p](UI_SelectStage* u) {
                         isStageGuideSeen = 1;
                         u->initStage();
                         // The overlay draws nothing for step 1 until these 20 ticks have run
                         // down.
                         p.nGuideDelay = 20;
                     });
    }
    // A notice closes on a tap anywhere, and the tap is kept for the code that reads input after
    // the guide. The step returns to 0 because a notice has no second step.
    for (uint8_t XPlayer::*notice : {&XPlayer::isGuideWaves, &XPlayer::isGuideTimeLimit, &XPlayer::isGuidePotion}) {
        if (!(p.*notice) || p.nGuideStep != 0) continue;
        if (waiting) return;
        if (t.touched(guide::wholeWindow(W, H), true)) {
            t.endTrack(p.*notice);
            p.nGuideStep = 0;
        }
    }
    if (p.isGuideStageClear) {
        if (p.nGuideStep == 0) {
            if (!waiting && t.touched(guide::wholeWindow(W, H), true, true)) {
                playSound(kClick);
                p.nGuideStep = 1;
            }
        } else if (p.nGuideStep == 1 && t.touched(guide::collectButton(W, H), true, true)) {
            playSound(kClick);
            ++p.nGuideStep;
            t.collectFirstResult();
        }
    }
}
