// The tutorial guide's overlay: for every track that is on, the dim, the
// pointing finger at the step's hot spot, the hint panel with its text and the
// tap prompt, over the world and the open screen.
#include <algorithm>

#include "canvas/Catdisp.h"
#include "canvas/CatdispGuideLayout.h"
#include "canvas/GameText.h"
#include "gtw/Graphics.h"
#include "gtw/Image.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/UI_Combining.h"
#include "screens/UI_Status.h"
#include "world/Games.h"

using GTW::ANCHOR_HCENTER;
using GTW::ANCHOR_LEFT;
using GTW::ANCHOR_VCENTER;
using GameText::strGuideEquip2;
using GameText::strGuideSkill2;
using GameText::strGuideStatus2;

namespace {

// The guide's own texts, as the game shows them.
const std::string kMoveText = "Slice the rocker, move the character.";
const std::string kAttackText = "Click the attack buttom, normal attack.";
const std::string kSkillButtonText = "Click the skill buttom, cast skills.";
// Indexed by the burst track's step, 0 to 2.
const std::string kBurstTexts[3] = {
    "Here is your HP, Rage, EXP, Burst Ball.\nNormal attack can increase rage.\n100 rage can increase 1 burst ball.",
    "Consuming 1 burst ball \nCast super skill.",
    "Consuming 1 burst ball\nBurst\nIncrease 20% attack ",
};
const std::string kPointAtMenu = "Point at \u201cmenu\u201c";
const std::string kRefineTexts[5] = {
    kPointAtMenu,
    "open \u201cequip\u201c",
    "weapons, equipments, necklace can be enhanced.\nenhance can add more status.",
    "point at \u201cenhance\u201d",
    "point at \u201cenhance\u201d nenhance consumes golds or diamonds\uff0c\n using dimaonds has higher success "
    "rate.\nthis time is free",
};
// Indexed by the pet track's step. Steps 4 and 9 draw a finger without a text, so they do not read
// this table.
const std::string kPetTexts[9] = {
    kPointAtMenu,
    "open \u201cpet\u201d ui",
    "choice a pet to summon",
    "summon pets consumes pet pieces, you can get pet pieces\n by gamble, daily rewards and battles\npoint at summon.",
    "",
    "press\u201clevel up\u201d to upgrade your pet",
    "pet can upgrade status by level up\npet passive skill will add your player status",
    "upgrade pet needs consumes pieces\nyou can get all pet pieces in battle rewards",
    "you can also using level max\nconsume diamonds and set pets max level.",
};
const std::string kGachaTexts[2] = {
    "Press chest to get equipments and pets",
    "you can get a diamond/gold roll for free each day \ndiamonds gamble give better items\nplease choice gold roll",
};
const std::string kForgeTexts[4] = {
    kPointAtMenu,
    "open \u201cforge\u201d menu",
    "forge using golds,diamonds,metierals\nyou can get rare, epic, legendary quality at each combine.\nselect a "
    "equipment to forge",
    "you can also using additional diamonds to direct forge without meterials.",
};
const std::string kStoryMode = "press story mode";
const std::string kSelectStage = "select a stage";
// Read with the step minus 2: steps 2 to 5 of the stage choice take entries 0 to 3.
const std::string kStageTexts[4] = {
    "this indicate drops of this map\n press next",
    "this is your pet select menu, \npoint a menu to join battle\nthe first one can go battle with you.",
    "the other pet may add you 4 passive skills",
    "press \u201cfighting\u201d,let's start game\uff01",
};
const std::string kResultTexts[2] = {
    "you can get golds, exp, pet pieces \n after complete a battle",
    "press \u201cdouble\u201d get can get double rewards!",
};
// Three separate lines, which timer() places 30 apart itself instead of relying on line breaks.
const std::string kTimerTexts[3] = {"some stage should complete", "in time, please aware to the", "remain time."};
const std::string kWavesTexts[3] = {"some stage have serval wave of", "enemies, please defeat all the waves.",
                                    "Last wave may refresh a boss."};
const std::string kPotionText = "press red potion to recover your hp";

constexpr int kDim = 120;
constexpr int kWhite = 0xFFFFFF;

// Built afresh for one paint pass. A step usually dims the screen, redraws the lit pieces above
// the dim, calls at() to choose the point, and then draws finger, panel and text. The order is the
// layering, so moving dim() down would darken what should stand out.
class GuideOverlay {
public:
    GuideOverlay(Catdisp& c, GTW::Graphics* g, Games& game, XPlayer& p)
        : c(c), g(g), game(game), p(p), W(c.nScreenWidth), H(c.nScreenHeight),
          T(game.statusRecord.words[0]) {}

    // Answers false when nothing more is to be drawn in this paint pass.
    bool draw();

private:
    // ---- elements ----
    void dim(int d = kDim) { g->fillrectUI(0, 0, W, H, 0x000000, static_cast<float>(d & 0xFF)); }
    void piece(int set, int frame, int k, int x, int y, short* clip = nullptr) {
        c.drawUI(g, c.uiSetById(set), x, y, frame, k, clip, 255, 0);
    }
    // Drawn in list order, so a later piece lies over an earlier one.
    void pieces(int set, int frame, std::initializer_list<int> ks, int x, int y) {
        for (int k : ks) piece(set, frame, k, x, y);
    }
    // Anchor k of frame f of set s at (x, y); a missing one leaves the last point.
    const short* at(int set, int frame, int x, int y, int k) { return guide::anchorAt(c, set, frame, x, y, k); }
    // Points at guideAnchor, which the last at() call has set, so a step must look up its target
    // after any other anchor it needs. The 18 pieces of the animation are held for two counts of T
    // each, a loop of 36.
    void finger() { piece(38, 2, (T / 2) % 18, c.guideAnchor[0], c.guideAnchor[1]); }
    // Must run before text() and centred(), which draw relative to textAt. The point is seeded
    // with the panel's centre and then handed to Fin_getFrame; dy moves the whole panel down, or
    // up when negative.
    void panel(int dy = 0, bool small = false) {
        const int x = W / 2, y = H / 2 + dy;
        piece(38, 0, small ? 0 : -1, x, y);
        textAt[0] = static_cast<short>(x);
        textAt[1] = static_cast<short>(y);
        c.Fin_getFrame(nullptr, c.uiSetById(38), x, y, 0, 0, textAt);
    }
    // Starts left pixels to the left of the panel's text point; dy lets a caller stack several
    // lines.
    void text(const std::string& s, int left = 150, int dy = 0) {
        c.draw5DString(s, textAt[0] - left, textAt[1] + dy, g, kWhite, 0, ANCHOR_VCENTER | ANCHOR_LEFT);
    }
    void centred(const std::string& s) {
        c.draw5DString(s, textAt[0], textAt[1], g, kWhite, 0, ANCHOR_HCENTER | ANCHOR_VCENTER);
    }
    // Hidden while the delay runs, because runGuild ignores taps for the waiting tracks during
    // that time.
    void prompt() {
        if (p.nGuideDelay == 0) piece(2, 33, (T / 2) % 8, W / 2, H - 50);
    }
    // Finger, panel and text: the common end of a step.
    void hint(const std::string& s, int dy = 0) {
        // The finger is drawn first, so the panel covers it where they overlap.
        finger();
        panel(dy);
        text(s);
    }

    // ---- the town menu, shared by the menu steps of several tracks ----
    int menuY() const { return H / 2 - 80; }
    // The anchor lookup after the piece leaves the finger's point on the button, so callers can go
    // straight to finger() or hint().
    void menuButton() {
        piece(48, 0, 0, W, menuY());
        at(48, 0, W, menuY(), 0);
    }
    void openedMenu() { piece(48, 3, -1, W, menuY()); }
    // The opened menu under the dim with only its entry k lit above it.
    void menuEntryLit(int k) {
        // The entry is drawn twice: once with the menu below the dim, then alone above it. This
        // includes its own dim, so a caller that dims as well would darken the screen twice.
        openedMenu();
        dim();
        piece(48, 3, k, W, menuY());
        at(48, 3, W, menuY(), k);
    }

    // ---- tracks ----
    void move();
    void attack();
    void skillButton();
    void burst();
    void equip();
    // Takes the place of hint() for these two tracks because their texts are centred.
    void statusOrSkillMenu(int step, int entry, const std::string* texts);
    void status();
    void skillScreen();
    void refine();
    void pet();
    void gacha();
    void forge();
    void stageChoice(int which);
    bool result();
    void timer();
    void waves();
    void potion();

    Catdisp& c;
    GTW::Graphics* g;
    Games& game;
    XPlayer& p;
    const int W, H, T;
    short textAt[2] = {0, 0};
};

void GuideOverlay::move() {
    if (p.nGuideStep == 0) {
        // Darker than the usual 120, as the picture fills in for the panel at this step.
        dim(180);
        // The picture is null once runGuild has finished the lesson, so it is tested here.
        if (c.imgMoveGuide) g->drawImage(c.imgMoveGuide, W / 2, H / 2, ANCHOR_HCENTER | ANCHOR_VCENTER, 255);
        prompt();
    } else if (p.nGuideStep == 1) {
        dim();
        // The animated piece sits at fixed coordinates, while the rocker below is placed from the
        // bottom left corner, x 0 and y H.
        piece(38, 1, (T / 3) % 5, 448, 384);
        const short* a = at(2, 0, 0, H, 8);
        piece(2, 1, 9, a[0], a[1]);
        hint(kMoveText);
    }
}

void GuideOverlay::attack() {
    dim();
    const short* a = at(2, 0, W, H, 7);
    piece(2, 1, 25, a[0], a[1]);
    // Here the frame changes and not the piece: frames 0 to 3, three counts of T each.
    piece(33, (T / 3) % 4, -1, a[0], a[1]);
    hint(kAttackText);
}

void GuideOverlay::skillButton() {
    dim();
    const short* a = at(2, 0, W, H, 3);
    piece(2, 1, 27, a[0], a[1]);
    // The icon on the button depends on the hero: index 0 uses piece 0, any other index piece 17.
    piece(2, 8, game.nHeroIndex != 0 ? 17 : 0, a[0], a[1]);
    hint(kSkillButtonText);
}

void GuideOverlay::burst() {
    dim();
    const bool second = game.nHeroIndex != 0;
    switch (p.nGuideStep) {
        case 0: {
            // The HUD's hero block, redrawn above the dim.
            piece(2, 0, second ? 21 : 20, 0, 0);
            const short* a = at(2, 0, 0, 0, second ? 26 : 25);
            piece(2, 1, second ? 21 : 20, a[0], a[1]);
            // Missing stats or attributes read as 0, which gives empty bars.
            const int hp = p.stats ? p.stats[0] : 0, maxHp = p.stats ? p.stats[1] : 0;
            const int rage = p.attrs ? p.attrs[4] : 0;
            const int exp = p.nExp[0], next = p.nExp[1];
            // Draws a bar piece through a clip of left, top, right and bottom that starts left
            // pixels before the anchor and runs for width. With HP 50 of 200 the width is 74 * 50
            // / 200 = 18, so an anchor at x 100 gives a clip from 63 to 81. A negative width
            // becomes 0.
            auto bar = [&](int k, int pieceK, int left, int half, int width) {
                const short* b = at(2, 0, 0, 0, k);
                const int bx = b[0], by = b[1];
                short clip[4] = {static_cast<short>(bx - left), static_cast<short>(by - half),
                                 static_cast<short>(bx - left + std::max(width, 0)), static_cast<short>(by + half)};
                piece(2, 1, pieceK, bx, by, clip);
            };
            // The product is taken in 64 bits because 74 * hp would overflow an int above about 29
            // million HP. A maximum of 0 gives an empty bar instead of a division by zero; the EXP
            // bar is guarded the same way.
            bar(22, 17, 37, 7, maxHp > 0 ? static_cast<int>(74LL * hp / maxHp) : 0);
            bar(23, 18, 37, 7, 74 * rage / 100);
            bar(24, 19, 74, 6, next > 0 ? static_cast<int>(153LL * exp / next) : 0);
            piece(2, 0, 48, 0, 0);
            // This is the last anchor lookup before hint(), so the finger ends up at the burst
            // ball counter and not at one of the bars.
            const short* b = at(2, 0, 0, 0, 48);
            std::string balls = std::to_string(p.nBurstCharges);
            // Counts of ten or more start 15 pixels from the anchor instead of 10, to allow for
            // the second digit.
            p.drawAttribute(g, b[0] + (p.nBurstCharges >= 10 ? 15 : 10), b[1] - 8, balls);
            hint(kBurstTexts[0]);
            prompt();
            break;
        }
        case 1: {
            piece(2, 0, 6, W, H);
            const short* a = at(2, 0, W, H, 6);
            piece(2, 8, second ? 26 : 9, a[0], a[1]);
            hint(kBurstTexts[1]);
            break;
        }
        case 2: {
            const short* a = at(2, 0, W, H, 31);
            piece(26, (T / 2) % 8, -1, a[0], a[1]);
            hint(kBurstTexts[2]);
            break;
        }
        default:
            break;
    }
}

// Steps 0 and 1 match the world steps in runGuild; the later ones lie over the open bag screen,
// placed from the window's centre.
void GuideOverlay::equip() {
    dim();
    const int cx = W / 2, cy = H / 2;
    switch (p.nGuideStep) {
        case 0:
            menuButton();
            hint(strGuideEquip2[0]);
            break;
        case 1:
            openedMenu();
            at(48, 3, W, menuY(), 6);
            hint(strGuideEquip2[1]);
            break;
        case 2:
            at(60, 1, cx, cy, 7);
            hint(strGuideEquip2[2], 200);
            break;
        case 3:
            pieces(60, 17, {3, 6}, cx, cy);
            at(60, 17, cx, cy, 3);
            hint(strGuideEquip2[3]);
            break;
        case 4:
            piece(60, 1, 2, cx, cy);
            at(60, 1, cx, cy, 2);
            // The last step shows the finger without a panel.
            finger();
            break;
        default:
            break;
    }
}

// Steps 0 and 1 of the status and skill screens: the menu button, then the
// screen's entry lit in the opened menu, with a centred text.
void GuideOverlay::statusOrSkillMenu(int step, int entry, const std::string* texts) {
    // Step 0 dims here and then draws the button above the dim. Step 1 leaves the dimming to
    // menuEntryLit.
    if (step == 0) {
        dim();
        menuButton();
    } else {
        menuEntryLit(entry);
    }
    finger();
    panel();
    centred(texts[step]);
}

void GuideOverlay::status() {
    const int step = p.nGuideStep;
    if (step == 0 || step == 1) return statusOrSkillMenu(step, guide::kMenuStatus, strGuideStatus2);
    if (step != 2) return;
    const int cx = W / 2, cy = H / 2;
    dim();
    pieces(60, 13, {12, 16, 15}, cx, cy);
    const short* a = at(60, 13, cx, cy, 15);
    UI_Status* screen = UI_Status::getInstance(&game);
    // The value is asked from the status screen at each paint, so the copy above the dim follows
    // the real one. It is drawn before the next at() call, while a still refers to anchor 15.
    screen->drawAttribute(g, a[0] - 20, a[1] - 9, std::to_string(screen->getGoldXidianValue()),
                          14, 10);
    // Moves the finger's point from the number to anchor 12.
    at(60, 13, cx, cy, 12);
    finger();
    panel();
    centred(strGuideStatus2[2]);
}

void GuideOverlay::skillScreen() {
    const int step = p.nGuideStep;
    if (step == 0 || step == 1) return statusOrSkillMenu(step, guide::kMenuSkill, strGuideSkill2);
    if (step < 2 || step > 4) return;
    const int cx = W / 2, cy = H / 2;
    dim();
    int dy = 0;
    if (step == 2) {
        at(60, 2, cx, cy, 81);
        dy = 200;
    } else {
        // Step 3 lights pieces 3 and 4, step 4 pieces 5 and 6, and the finger goes to the first of
        // the pair.
        const int first = step == 3 ? 3 : 5;
        pieces(60, 30, {first, first + 1}, cx, cy);
        at(60, 30, cx, cy, first);
    }
    finger();
    panel(dy);
    centred(strGuideSkill2[step]);
}

void GuideOverlay::refine() {
    dim();
    const int cx = W / 2, cy = H / 2;
    switch (p.nGuideStep) {
        case 0:
            menuButton();
            hint(kRefineTexts[0]);
            break;
        case 1:
            openedMenu();
            at(48, 3, W, menuY(), guide::kMenuBag);
            hint(kRefineTexts[1]);
            break;
        case 2: {
            piece(60, 16, 0, cx, cy);
            const short* a = at(60, 16, cx, cy, 0);
            // The slot holds the item's index plus one, with 0 for an empty slot: 5 means entry 4
            // of vecEquip, while 0 gives -1 and no icon is drawn.
            const int worn = p.equipSlots[0][0] - 1;
            if (worn >= 0) {
                const int icon = Catdisp::vecGetSetData(c.vecEquip, worn, 22, 0, nullptr, false);
                piece(2, 9, icon, a[0], a[1]);
            }
            hint(kRefineTexts[2], 200);
            break;
        }
        case 3:
            pieces(60, 17, {4, 7}, cx, cy);
            at(60, 17, cx, cy, 4);
            hint(kRefineTexts[3]);
            break;
        case 4:
            piece(60, 21, 7, cx, cy);
            piece(60, 21, 14, cx, cy + 10);
            at(60, 21, cx, cy, 7);
            hint(kRefineTexts[4]);
            break;
        default:
            break;
    }
}

void GuideOverlay::pet() {
    const int cx = W / 2, cy = H / 2;
    const int step = p.nGuideStep;
    // Handled before the common dim below, since menuEntryLit brings its own.
    if (step == 1) {
        menuEntryLit(guide::kMenuPet);
        return hint(kPetTexts[1]);
    }
    if (step < 0 || step > 9) return;
    dim();
    switch (step) {
        case 0:
            menuButton();
            hint(kPetTexts[0]);
            break;
        case 2: {
            piece(60, 4, 11, cx, cy);
            const short* a = at(60, 4, cx, cy, 11);
            piece(60, 42, 24, a[0], a[1]);
            hint(kPetTexts[2], 200);
            break;
        }
        case 3:
            pieces(60, 38, {0, 6}, cx, cy);
            at(60, 38, cx, cy, 0);
            hint(kPetTexts[3]);
            break;
        case 4:
            // The screen is already dimmed at this point; the finger and pieces follow once the
            // delay has run out.
            if (p.nGuideDelay != 0) break;
            at(60, 57, cx, cy, 1);
            finger();
            // Drawn after the finger, so these two pieces lie over it.
            pieces(60, 57, {1, 2}, cx, cy);
            break;
        case 5:
            pieces(60, 38, {9, 10}, cx, cy);
            at(60, 38, cx, cy, 9);
            hint(kPetTexts[5]);
            break;
        case 6: {
            const short* a = at(60, 7, cx, cy, 10);
            piece(2, 9, 1, a[0], a[1]);
            hint(kPetTexts[6], 200);
            break;
        }
        case 7:
        case 8: {
            // Step 7 lights pieces 15 and 17, step 8 pieces 18 and 20. Both use the small panel,
            // and the text of step 7 starts 10 pixels further left.
            const int first = step == 7 ? 15 : 18;
            pieces(60, 38, {first, first + 2}, cx, cy);
            at(60, 38, cx, cy, first);
            finger();
            panel(0, true);
            text(kPetTexts[step], step == 7 ? 160 : 150);
            break;
        }
        case 9:
            piece(60, 7, 19, cx, cy);
            at(60, 7, cx, cy, 19);
            finger();
            break;
        default:
            break;
    }
}

// Step 0 lies over the world and dims it; step 1 lies over the open gacha screen and does not.
void GuideOverlay::gacha() {
    if (p.nGuideStep == 0) {
        dim();
        piece(48, 10, 1, W / 2 - 30, 0);
        at(48, 10, W / 2 - 30, 0, 1);
        finger();
        panel(0, true);
        text(kGachaTexts[0], 160);
    } else if (p.nGuideStep == 1) {
        at(36, 1, W / 2, H / 2, 6);
        hint(kGachaTexts[1]);
    }
}

void GuideOverlay::forge() {
    const int cx = W / 2, cy = H / 2;
    switch (p.nGuideStep) {
        case 0:
            dim();
            menuButton();
            hint(kForgeTexts[0]);
            break;
        case 1:
            menuEntryLit(guide::kMenuForge);
            hint(kForgeTexts[1]);
            break;
        case 2: {
            dim();
            const short* a = at(60, 5, cx, cy, 14);
            // The coordinates are copied out once, so the animated frame and the icon share the
            // same point.
            const int ax = a[0], ay = a[1];
            piece(60, 28, (T / 2) % 6, ax, ay);
            // The icon comes from the forge screen's current nPieceIcon, so the copy above the dim
            // matches what that screen holds.
            piece(2, 9, UI_Combining::getInstance(&game)->nPieceIcon, ax, ay);
            hint(kForgeTexts[2], 200);
            break;
        }
        case 3:
            dim();
            pieces(60, 5, {32, 33}, cx, cy);
            at(60, 5, cx, cy, 32);
            hint(kForgeTexts[3]);
            break;
        default:
            break;
    }
}

// which: 1 after the pet lesson, 2 after the equip lesson, 3 after the refine lesson.
void GuideOverlay::stageChoice(int which) {
    const int cx = W / 2, cy = H / 2;
    int step = p.nGuideStep;
    // For these two choices step 3 is remapped to 5, so it uses anchor 9 and the last stage text.
    // Steps above 3 draw nothing.
    if (which != 1) {
        // Choices 2 and 3 skip the pet menu: their step 3 ends as choice 1's step 5.
        if (step == 3) step = 5;
        else if (step > 3) return;
    }
    switch (step) {
        case 0:
            dim();
            piece(48, 9, (T / 2) % 8, W, H);
            pieces(48, 6, {3, 14}, W, H);
            at(48, 6, W, H, 3);
            hint(kStoryMode);
            break;
        case 1:
            // Waits out the 20 ticks that runGuild sets when it opens the stage screen.
            if (p.nGuideDelay != 0) break;
            dim(50);
            // The anchor follows the choice: 16, 17 or 18 for which 1, 2 or 3.
            at(59, 7, cx, cy, 15 + which);
            hint(kSelectStage, which == 1 ? 0 : 200);
            break;
        case 2:
            dim(50);
            at(59, 2, cx, cy, 19);
            finger();
            // Choices 2 and 3 show just the finger here; the drops explanation belongs to the
            // first choice.
            if (which != 1) break;
            panel(-100);
            text(kStageTexts[0]);
            piece(59, 2, 19, cx, cy);
            break;
        case 3:
        case 4:
        case 5:
            dim(50);
            at(59, 3, cx, cy, step == 3 ? 17 : step == 4 ? 30 : 9);
            // Step 3 reads text 1 with the panel 100 lower, step 4 text 2 and step 5 text 3.
            hint(kStageTexts[step - 2], step == 3 ? 100 : 0);
            break;
        default:
            break;
    }
}

// False while the result panel still flashes: then nothing more is drawn.
bool GuideOverlay::result() {
    if (p.nGuideStep == 0) {
        if (game.nResultFlash > 0 || game.nResultFlashRepeats > 0) return false;
        dim();
        at(2, 41, W, H / 2, 3);
        finger();
        panel();
        text(kResultTexts[0], 150, -20);
        prompt();
    } else if (p.nGuideStep == 1) {
        dim();
        at(2, 42, W, H / 2, 8);
        hint(kResultTexts[1]);
    }
    return true;
}

void GuideOverlay::timer() {
    if (p.nGuideStep != 0) return;
    dim();
    const short* a = at(2, 0, W, 0, 40);
    const int ax = a[0], y = a[1] - 10;
    // The time left counts 30 to the second. A value of 3750 gives 125 seconds, so minutes is 2
    // and secs is 5, drawn as 2, the separator piece, 0 and 5. A negative time shows as zero.
    const int seconds = std::max(c.nStageTimeLeft, 0) / 30;
    const int minutes = seconds / 60, secs = seconds % 60;
    // Clamped to 0 to 9 because piece 10 of this frame is the separator; 100 minutes or more would
    // otherwise ask for it as the tens digit.
    auto digit = [&](int d, int dx) { piece(2, 27, std::min(std::max(d, 0), 9), ax + dx, y); };
    if (minutes >= 10) digit(minutes / 10, -40);
    digit(minutes % 10, -20);
    piece(2, 27, 10, ax, y);
    digit(secs / 10, 20);
    digit(secs % 10, 40);
    finger();
    panel(100);
    // Offsets of -30, 0 and 30 spread the three lines evenly around the panel's text point.
    for (int i = 0; i < 3; ++i) text(kTimerTexts[i], 150, (i - 1) * 30);
    prompt();
}

void GuideOverlay::waves() {
    if (p.nGuideStep != 0) return;
    dim();
    // Looked up from the top right corner, x W and y 0. The finger points at this anchor, while
    // the pieces are shifted around it to rebuild the counter.
    const short* a = at(2, 0, W, 0, 39);
    const int ax = a[0], ay = a[1];
    piece(2, 22, 1, ax - 27, ay);
    // The count is one piece, so ten waves or more show as a single piece.
    piece(2, 13, std::max(c.nRemainWaves, 0), ax, ay - 12);
    piece(2, 13, 12, ax + 30, ay - 15);
    finger();
    panel(100);
    for (int i = 0; i < 3; ++i) text(kWavesTexts[i], 150, (i - 1) * 30);
    prompt();
}

void GuideOverlay::potion() {
    if (p.nGuideStep != 0) return;
    dim();
    // The potion slot is redrawn above the dim first and its icon then placed on the anchor with
    // the same number, 46, where the finger points too.
    piece(2, 0, 46, W, H);
    const short* a = at(2, 0, W, H, 46);
    piece(2, 9, 75, a[0], a[1]);
    hint(kPotionText);
    prompt();
}

// Tracks are painted in this order, so a later one lies over an earlier one when several are on.
// All of them read the same nGuideStep. A flashing result stops the pass, which also holds back
// the timer, waves, potion and refine stage overlays below it.
bool GuideOverlay::draw() {
    g->setGsize(24);
    if (p.isGuideMove) move();
    if (p.isGuideAttack) attack();
    if (p.isGuideSkill) skillButton();
    if (p.isGuideBurst) burst();
    if (p.isGuideEquip) equip();
    if (p.isGuideStatus) status();
    if (p.isGuideSkillScreen) skillScreen();
    if (p.isGuideEnhance) refine();
    if (p.isGuidePet) pet();
    if (p.isGuideGamble) gacha();
    if (p.isGuideForge) forge();
    if (p.isGuideStagePet) stageChoice(1);
    if (p.isGuideStage) stageChoice(2);
    if (p.isGuideStageClear && !result()) return false;
    if (p.isGuideTimeLimit) timer();
    if (p.isGuideWaves) waves();
    if (p.isGuidePotion) potion();
    if (p.isGuideStageRefine) stageChoice(3);
    return true;
}

}  // namespace

void Catdisp::drawGuild(GTW::Graphics* g) {
    if (!g || !games || !games->player) return;
    // The point is cleared for each paint, so a step whose anchor is missing does not reuse the
    // position left by the previous pass.
    guideAnchor[0] = guideAnchor[1] = 0;
    GuideOverlay(*this, g, *games, *games->player).draw();
}
