// The hero's HUD: the battle HUD with its bars, buttons, cooldown sweeps,
// clocks and short celebrations, and the town HUD with its corner buttons,
// top bar and menu bar.
#include <cmath>
#include <string>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "dialog/Dialog.h"
#include "engine/DrawContext.h"
#include "gtw/Graphics.h"
#include "gtw/Vector.h"
#include "objects/EnchantHandler.h"
#include "objects/EquipSuit.h"
#include "objects/HudNumbers.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "objects/XPlayerHudLayout.h"
#include "screens/GameUI.h"
#include "screens/Ranking.h"
#include "shell/BaseSence.h"
#include "shell/SceneLayer.h"
#include "world/BufferMap.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {

constexpr int kBossWarningSound = 62;
constexpr int kDigitStyle = 14;

// One HUD paint: the canvas, the screen size and the frame counter.
struct HudPaint {
    // The pointers are borrowed and the sizes are read once, so a HudPaint is built anew by each
    // drawing method and should not be kept between paints.
    Catdisp* c;
    GTW::Graphics* g;
    int w, h, fc;
    void piece(GTW::Vector* set, int frame, int p, int x, int y, short* clip = nullptr, int alpha = 255,
               int rotation = 0) const {
        c->drawUI(g, set, x, y, frame, p, clip, alpha, rotation);
    }
    void whole(GTW::Vector* set, int frame, int x, int y, int alpha = 255) const {
        // Part -1 stands for the whole frame, where piece names a single part of it.
        c->drawUI(g, set, x, y, frame, -1, nullptr, alpha, 0);
    }
    // Finds where point k of a frame lands when the frame is placed at px, py. Callers use out
    // only after a true result.
    bool anchor(GTW::Vector* set, int frame, int px, int py, int k, short out[2]) const {
        return HudLayout(c).anchor(set, frame, px, py, k, out);
    }
    void digits(int x, int y, const std::string& text, int style, int step, int alpha = 255) const {
        c->drawString(g, x, y, text, false, nullptr, style, step, alpha);
    }
};

HudPaint paintOf(Catdisp* c, GTW::Graphics* g, Games* games) {
    // The frame counter drives the looping pictures. A form such as (fc / 2) % 8 holds each of
    // eight pictures for two counts, so the loops need no tick of their own.
    return {c, g, c->nScreenWidth, c->nScreenHeight, static_cast<int>(games->statusRecord.words[0])};
}

// Not a pure test: in story view it also paints a frame over the middle of the screen, so call it
// once per paint and before the HUD parts. Returning true tells the caller to draw no more.
bool hudGatesClosed(XPlayer* hero, const HudPaint& p) {
    Games* games = hero->games;
    if (games->isUIOpen) return true;
    if (hero->isStoryView) {
        if (GameUI::nDrawClass == 255) return true;
        p.whole(p.c->vecUI2, 0, p.w / 2, p.h / 2);
    }
    return games->bufferMap && games->bufferMap->isBlackScreen;
}

}  // namespace

// ---- parts shared by the battle HUD, the town HUD and the result panels ----

void XPlayer::drawBars(GTW::Graphics* g, bool withRage) {
    // catdisp and games are used unchecked here and in the helpers below; drawUI and drawUIMenu
    // test them before calling.
    const HudPaint p = paintOf(catdisp, g, games);
    GTW::Vector* hud = p.c->vecUI2;
    short a[2] = {0, 0};
    // A bar whose divisor is 0 (no maximum) is not drawn.
    if (stats && stats[1] > 0 && p.anchor(hud, 0, 0, 0, 22, a)) {
        // The bar is 74 pixels wide and centred on its anchor. The clip's right edge follows HP:
        // 50 of 200 opens 50 * 74 / 200 = 18 pixels from the left.
        short clip[4] = {static_cast<short>(a[0] - 37), static_cast<short>(a[1] - 7),
                         static_cast<short>(a[0] - 37 + stats[0] * 74 / stats[1]), static_cast<short>(a[1] + 7)};
        p.piece(hud, 1, 17, a[0], a[1], clip);
    }
    if (withRage && attrs && p.anchor(hud, 0, 0, 0, 23, a)) {
        // Rage has a fixed maximum of 100, so 50 rage opens 37 of the 74 pixels.
        short clip[4] = {static_cast<short>(a[0] - 37), static_cast<short>(a[1] - 7),
                         static_cast<short>(a[0] - 37 + attrs[4] * 74 / 100), static_cast<short>(a[1] + 7)};
        p.piece(hud, 1, 18, a[0], a[1], clip);
    }
    if (nExp[1] != 0 && p.anchor(hud, 0, 0, 0, 24, a)) {
        // The product passes 32 bits at the top levels.
        const long long filled = static_cast<long long>(nExp[0]) * 153 / nExp[1];
        // This bar is 153 pixels wide and begins 74 left of its anchor: 300 points of 1200 open 38
        // pixels.
        short clip[4] = {static_cast<short>(a[0] - 74), static_cast<short>(a[1] - 6),
                         static_cast<short>(a[0] - 74 + filled), static_cast<short>(a[1] + 6)};
        p.piece(hud, 1, 19, a[0], a[1], clip);
    }
}

void XPlayer::drawLevel(GTW::Graphics* g) {
    const HudPaint p = paintOf(catdisp, g, games);
    GTW::Vector* hud = p.c->vecUI2;
    p.piece(hud, 0, 48, 0, 0);
    short a[2] = {0, 0};
    if (!p.anchor(hud, 0, 0, 0, 48, a)) return;
    // The plate shows the level within the tier, so a level 130 hero reads 10. Numbers of two or
    // more digits begin 5 pixels further right.
    const int level = getCurrentFakeLevel();
    std::string text = std::to_string(level);
    drawAttribute(g, a[0] + (level > 9 ? 15 : 10), a[1] - 8, text);
}

// Battle steps 4-8: base, joystick, portrait, bars, level.
void XPlayer::drawHudTop(GTW::Graphics* g, bool withRage) {
    const HudPaint p = paintOf(catdisp, g, games);
    GTW::Vector* hud = p.c->vecUI2;
    const int hero = heroIndex();
    p.piece(hud, 0, 20 + hero, 0, 0);
    short a[2] = {0, 0};
    if (p.anchor(hud, 0, 0, p.h, 8, a)) games->drawyaogan(g, a[0], a[1]);
    // The anchor comes from point 25 or 26 of frame 0, the picture from part 20 or 21 of frame 1;
    // both follow the hero's index.
    if (p.anchor(hud, 0, 0, 0, 25 + hero, a)) p.piece(hud, 1, 20 + hero, a[0], a[1]);
    drawBars(g, withRage);
    drawLevel(g);
}

// A cooldown sweep: a black fan over a button, from straight up.
void XPlayer::drawSweep(int x, int y, float degrees, int segments) {
    // The fan is drawn through DrawContext and not through g, and is left out while a panel or
    // dialog is up.
    if (games->isUIOpen || Dialog::strInfo) return;
    // HUD y counts down from the top, but the sector's y counts up from the bottom: on a screen
    // 720 high, y 100 becomes 620.
    const float h = static_cast<float>(catdisp->nScreenHeight);
    eng::DrawContext::drawSector({static_cast<float>(x), h - static_cast<float>(y)}, 35.0f, 90.0f, degrees, segments,
                                 {0, 0, 0, 180});
}

void XPlayer::drawSkillButtons(GTW::Graphics* g) {
    const HudPaint p = paintOf(catdisp, g, games);
    Catdisp* c = p.c;
    GTW::Vector* hud = c->vecUI2;
    EquipSuit* suit = EquipSuit::getInstance(games);
    // The fourth slot holds the burst skill and appears once burst is unlocked.
    const int slots = c->isBurstUnlocked ? 4 : 3;
    for (int slot = 0; slot < slots; ++slot) {
        const int16_t* q = quickSlots[slot];
        // A negative first entry marks an empty slot, which gets neither a base nor an icon.
        if (q[0] < 0) continue;
        short a[2] = {0, 0};
        if (!p.anchor(hud, 0, p.w, p.h, 3 + slot, a)) continue;
        const int x = a[0], y = a[1];
        // The first three bases are placed on the slot's own anchor. The fourth is part of frame 0
        // and is placed from the screen corner, like the anchors themselves.
        if (slot < 3) p.piece(hud, 1, 27, x, y);
        else p.piece(hud, 0, 6, p.w, p.h);
        p.piece(hud, 5, q[1], x, y + 1, nullptr, 250);
        if (slot == 3 && !suit->reduceAngaddCd()) {
            // One charge makes the burst skill ready, but two are needed while bigSkillDmg3plus
            // holds. With reduceAngaddCd active neither mark is drawn.
            const bool ready = suit->bigSkillDmg3plus() ? nBurstCharges > 1 : nBurstCharges >= 1;
            if (ready) p.whole(c->vecUI50, p.fc % 11, x, y);
            else p.piece(hud, 8, 34, x, y);
        }
        // Entry 4 below entry 2 means the skill is still cooling down.
        if (q[4] < q[2]) {
            // The pet's reduction goes into the full time, so the sweep is measured against the
            // shortened cooldown. At 25 ticks a second, 260 ticks give 10 whole seconds, passed on
            // as 10000.
            const int secs = skillCooldownTicks(q[2], games->pet ? games->pet->addPlayerRedCd() : 0) / 25;
            drawSweep(x, y, sweepDegrees(nSkillCd[slot], secs * 1000), 75);
            if (!games->isUIOpen && !Dialog::strInfo) {
                // Rounded down, so the last second of the cooldown reads 0.
                const int left = nSkillCd[slot] / 25;
                const std::string text = std::to_string(left);
                const int tx = x + (left < 10 ? 12 : 20), ty = y + 22;
                // The number goes on another layer than the pieces. The target and the text size
                // are both put back below; otherwise later drawing through g would inherit them.
                g->drawTarget = getSceneLayer(LAYER_FRAME);
                g->setGsize(40);
                const int anchor = GTW::ANCHOR_VCENTER | GTW::ANCHOR_RIGHT;
                // A near-black copy one pixel higher goes first, giving the white number an edge
                // against the icon.
                g->drawString(text, tx, ty - 1, 0x10000, anchor, 255);
                g->drawString(text, tx, ty, 0xFFFFFF, anchor, 255);
                g->drawTarget = getSceneLayer(LAYER_ITEMS);
                g->resetGsize();
            }
        }
        // Until the burst skill is open, its base is laid half transparent over the icon with a
        // looping picture on top, so this has to come after the icon.
        if (slot == 3 && !c->isDazhaoOpen()) {
            p.piece(hud, 0, 6, p.w, p.h, nullptr, 150);
            p.piece(hud, 16, (p.fc / 2) % 8, x, y);
        }
    }
}

// ---- the battle HUD ----

void XPlayer::drawUI(GTW::Graphics* g) {
    Catdisp* c = catdisp;
    // The hero's frames are required as well: without them nothing is drawn, not even the warning.
    if (!c || !g || !games || !frames) return;
    BaseSence::dismissBanner();
    const HudPaint p = paintOf(c, g, games);
    const int W = p.w, H = p.h, fc = p.fc;
    GTW::Vector* hud = c->vecUI2;
    short a[2] = {0, 0};

    // 1-2. The boss warning and the tower's floor banner.
    if (c->isBossFight) {
        // The picture number rises as the timer falls: 90 gives 0 and 45 gives 15. The timer is
        // only read here.
        p.whole(c->vecUI1, (90 - c->nBossIntroTimer) / 3, W / 2, H / 2 - 100);
        if (c->nBossIntroTimer % 30 == 0) c->playSound(kBossWarningSound);
    } else if (c->isFloorBanner) {
        const int j = c->nFloorBannerTicks;
        // Fully opaque through tick 45, then 5 less per tick: 250 at 46 and 0 at 96, where the
        // banner switches itself off and resets its count.
        const int alpha = j <= 45 ? 255 : 480 - 5 * j;
        if (alpha <= 0) {
            c->isFloorBanner = 0;
            c->nFloorBannerTicks = 0;
        } else {
            // A new picture every three ticks, held at the last one, 21, from tick 63. The floor
            // number joins after tick 20.
            p.whole(c->vecUI44, std::min(j / 3, 21), W / 2, H / 2 - 150, alpha);
            if (j > 20 && p.anchor(c->vecUI44, 7, W / 2, H / 2 - 150, 1, a))
                p.digits(a[0] + 300, a[1], std::to_string(games->nChallengeFloor), 40, 90, alpha);
        }
    }
    // 3. The gates.
    if (hudGatesClosed(this, p)) return;

    // 4-8.
    drawHudTop(g, true);

    // 9. Timed item icons under the level plate.
    if (p.anchor(hud, 0, 0, 0, 48, a)) {
        const int ix = a[0], iy = a[1] + 50;
        // Timers 2 and 3 share one icon, which stays while either is running.
        const int icons[3] = {itemTimers[0] > 0 ? 43 : -1, itemTimers[1] > 0 ? 44 : -1,
                              (itemTimers[2] > 0 || itemTimers[3] > 0) ? 45 : -1};
        for (int icon : icons) {
            if (icon < 0) continue;
            p.piece(hud, 1, icon, ix, iy);
            p.piece(hud, 1, 46 + (fc / 5) % 2, ix, iy);
        }
        // 10. The stage clock.
        if (c->isClockOn) {
            // The clock uses the height of the icon row, which is why it sits inside the same
            // anchor test.
            const int t = c->nClockTicks;
            p.digits(W - 160, iy, clockMinutes(t), 7, 32);
            p.digits(W - 75, iy, clockSeconds(t), 7, 32);
        }
    }

    // 11. The tutorial hand hopping around the joystick.
    short joy[2] = {0, 0};
    const bool hasJoy = p.anchor(hud, 0, 0, H, 8, joy);
    if (games->nCurMap == 3 && !c->isAttackUnlocked && hasJoy) {
        // cos and sin take radians, so each step of 1 turns the hand by about 57 degrees; that
        // makes it hop instead of glide.
        const double angle = static_cast<double>((fc / 2) % 361);
        p.piece(c->vecUI38, 3, 0, joy[0] + static_cast<int>(100 * std::cos(angle)),
                joy[1] + static_cast<int>(100 * std::sin(angle)));
    }

    // 12. The potion.
    if (c->isAttackUnlocked && p.anchor(hud, 0, W, H, 46, a)) {
        p.piece(hud, 0, 46, W, H);
        p.piece(hud, 9, 75, a[0], a[1]);
        // With no potions left, an extra part is laid over the button and the fixed text 1000
        // takes the place of the count.
        if (c->nPotionsLeft < 1) {
            p.piece(hud, 0, 47, W - 10, H);
            p.digits(a[0] - 6, a[1] + 10, "1000", kDigitStyle, 12);
        } else {
            p.digits(a[0] + 10, a[1] + 10, std::to_string(c->nPotionsLeft), kDigitStyle, 12);
        }
        if (itemTimers[4] > 0) drawSweep(a[0], a[1], sweepDegrees(itemTimers[4], 2000), 150);
    }

    // 13. The skill buttons.
    if (c->isSkillUnlocked) drawSkillButtons(g);

    // 14. The attack button.
    if (c->isAttackUnlocked && p.anchor(hud, 0, W, H, 7, a)) {
        p.piece(hud, 1, 25, a[0], a[1]);
        if (isAttackFlash) {
            // Twelve paints in all: ticks 0 to 11 show pictures 0 to 3, three paints each, in
            // place of the usual button face. The tick advances here, so a closed gate pauses the
            // flash.
            p.whole(c->vecUI33, nAttackFlashTick / 3, a[0], a[1]);
            if (++nAttackFlashTick > 11) {
                nAttackFlashTick = 0;
                isAttackFlash = 0;
            }
        } else {
            p.piece(hud, 1, 26, a[0], a[1]);
        }
    }

    // 15. Burst.
    if (c->isBurstUnlocked) {
        if (nBurstCharges <= 0) {
            p.piece(hud, 0, 31, W, H);
            p.piece(hud, 0, 32, W, H);
        } else {
            // The glow invites a burst, so it is hidden while one is already running.
            if (!isBurst && p.anchor(hud, 0, W, H, 31, a)) p.whole(c->vecUI26, (fc / 2) % 8, a[0], a[1]);
            // One mark per charge, parts 28 to 30, and no more than three even if the count were
            // higher.
            for (int k = 1; k <= nBurstCharges && k <= 3; ++k) p.piece(hud, 0, 27 + k, 0, 0);
        }
    }

    // 16. The critical-hit flash in the four corners.
    if (isCritFlash) {
        // Seven paints: ticks 0 to 6 show pictures 0, 0, 1, 1, 2, 2, 3, the same one in all four
        // corners.
        const int f = nCritFlashTick / 2;
        p.whole(c->vecUI23, f, 0, 0);
        p.whole(c->vecUI23, f, W, 0);
        p.whole(c->vecUI23, f, 0, H);
        p.whole(c->vecUI23, f, W, H);
        if (++nCritFlashTick > 6) {
            nCritFlashTick = 0;
            isCritFlash = 0;
        }
    }

    // 17. Pause.
    if (!c->isNoSave) p.piece(hud, 0, 42, W, 0);

    // 18. The story words, toasted one by one.
    if (!games->isWordHold && !Dialog::strInfo && vecWords && vecWords->size() >= 2) {
        // The list holds pairs, the text first and its record second, hence the test for two
        // elements. The toast fires when the record's first number is exactly 32 less than the
        // screen height, 688 on a height of 720; any other value shows nothing.
        const int* record = static_cast<const int*>(vecWords->elementAt(1));
        const char* text = static_cast<const char*>(vecWords->elementAt(0));
        if (record && text && record[0] + 32 == H) CommonAnimation::flashString(text, false);
    }

    // 19. The battle pets.
    int shown = 0;
    for (int pet : c->nBattlePet) {
        // An empty place is skipped before the count rises, so the icons close up: the first pet
        // found stands at x 50 and the next at 100, whichever places they hold.
        if (pet == -1) continue;
        ++shown;
        p.piece(c->vecUI60, 46, tableInt(c->vecPet, pet, 4), 50 * shown, 150);
    }

    // 20. The burst bar.
    if (isBurst && p.anchor(hud, 0, 0, 0, 43, a)) {
        const int x = a[0], y = a[1] - 30;
        p.piece(c->vecUI17, 3, (fc / 2) % 4, x, y);
        p.piece(hud, 1, 28, x, y);
        // Guards the division below. The bar is 376 pixels wide, so 90 ticks left of 180 open 188
        // of them.
        if (nBurstTicksMax > 0) {
            short clip[4] = {static_cast<short>(x - 188), static_cast<short>(y - 8),
                             static_cast<short>(x - 188 + nBurstTicks * 376 / nBurstTicksMax),
                             static_cast<short>(y + 8)};
            p.piece(hud, 1, 29, x, y, clip);
        }
    }

    // 21. The boss kill.
    if (isBossKilled) {
        // Sixteen paints, four for each of pictures 0 to 3, after which the flag clears itself.
        p.whole(c->vecUI37, nBossKillTick / 4, W / 2, H / 2);
        if (++nBossKillTick > 15) {
            nBossKillTick = 0;
            isBossKilled = 0;
        }
    }

    // 22. The bag button while more bag pages can be bought.
    if (!c->isNoSave && nBagCapacity <= 48 && p.anchor(hud, 0, W, 0, 42, a)) {
        p.piece(hud, 1, 30, a[0], a[1] + 200);
        p.piece(c->vecUI17, 4, (fc / 3) % 4, a[0], a[1] + 200);
    }

    // Shared by the countdown and the wave counter, which both vanish in any status other than
    // play.
    const bool inPlay = games->getStatus() == GS_PLAY;
    // 23. The stage countdown.
    if (inPlay && c->nStageTimeLeft > 0) {
        p.piece(hud, 0, 40, W, 0);
        p.piece(hud, 0, 41, W, 0);
        if (p.anchor(hud, 0, W, 0, 40, a)) {
            // This clock counts 30 ticks to a second: 3750 ticks are 125 seconds, shown as 2:05.
            // The tens of minutes appear from 10 minutes on, and part 10 is the separator.
            const int t = c->nStageTimeLeft / 30, m = t / 60, s = t % 60, y = a[1] - 10;
            if (m >= 10) p.piece(hud, 27, m / 10, a[0] - 40, y);
            p.piece(hud, 27, m % 10, a[0] - 20, y);
            p.piece(hud, 27, 10, a[0], y);
            p.piece(hud, 27, s / 10, a[0] + 20, y);
            p.piece(hud, 27, s % 10, a[0] + 40, y);
        }
    }
    // 24. The wave counter.
    if (inPlay && c->nRemainWaves > 0 && c->nStageWaves > 0) {
        p.piece(hud, 0, 39, W, 0);
        if (p.anchor(hud, 0, W, 0, 39, a)) {
            p.piece(hud, 22, 1, a[0] - 27, a[1]);
            p.piece(hud, 13, c->nRemainWaves, a[0], a[1] - 12);
            p.piece(hud, 13, 12, a[0] + 30, a[1] - 15);
        }
    }

    // 25. The go arrow.
    if (c->nStageKind == 3 && !c->isSectionLocked) {
        p.piece(hud, 6, (fc / 3) % 15, W / 2, H / 2);
        if (c->isGoPrompt) c->playSoundGogogo();
    }
    // Independent of the stage kind. Here the sound call comes with every paint of the arrow,
    // while above it also needs isGoPrompt.
    if (c->isExitOpen) {
        p.piece(hud, 6, (fc / 3) % 15, W / 2, H / 2);
        c->playSoundGogogo();
    }

    // 26. Money.
    p.piece(hud, 0, 49, W, 0);
    p.piece(hud, 0, 50, W, 0);
    if (p.anchor(hud, 0, W, 0, 49, a)) p.digits(a[0] - 20, a[1] - 8, std::to_string(c->nGold), kDigitStyle, 10);
    if (p.anchor(hud, 0, W, 0, 50, a)) p.digits(a[0] - 20, a[1] - 8, std::to_string(c->nDiamond), kDigitStyle, 10);

    // 27-28. Double gold and the piece beside it.
    if (!c->isDoubleGoldOpen() && !c->isNoSave) {
        p.piece(hud, 0, 51, 0, 0);
        if (p.anchor(hud, 0, 0, 0, 51, a)) p.piece(hud, 21, (fc / 2) % 8, a[0], a[1]);
    }
    if (!c->isNoSave) p.piece(hud, 0, 53, 0, 0);

    // 29-30. The enchant battle effect and its cool-down.
    EnchantHandler* enchant = EnchantHandler::getInstance(games);
    if (enchant->isBattleHandleFm()) {
        p.piece(hud, 0, 55, 0, H);
        // Statuses 1 to 3 pick their own picture, parts 0 to 2; any status but 0 also gets the
        // looping glow.
        if (enchant->nFmStatus >= 1 && enchant->nFmStatus <= 3) p.piece(hud, 52, enchant->nFmStatus - 1, 0, H);
        if (enchant->nFmStatus != 0 && p.anchor(hud, 0, 0, H, 56, a)) p.piece(hud, 55, (fc / 2) % 8, a[0], a[1]);
    }
    // Outside the test above, so a cooldown still shows when the effect cannot be used.
    if (enchant->nFmCooldown > 0 && p.anchor(hud, 0, 0, H, 56, a)) {
        // The clip keeps the top of the picture and shrinks upwards as the cooldown runs out: 150
        // of 300 leaves 38 of its 77 pixels.
        short clip[4] = {static_cast<short>(a[0] - 35), static_cast<short>(a[1] - 38), static_cast<short>(a[0] + 35),
                         static_cast<short>(a[1] - 38 + enchant->nFmCooldown * 77 / 300)};
        p.piece(hud, 0, 56, 0, H, clip);
    }
}

// ---- the town HUD ----

void XPlayer::drawUIMenu(GTW::Graphics* g) {
    Catdisp* c = catdisp;
    if (!c || !g || !games || !frames) return;
    const HudPaint p = paintOf(c, g, games);
    if (hudGatesClosed(this, p)) return;
    const int W = p.w, H = p.h;
    GTW::Vector* hud = c->vecUI2;
    GTW::Vector* town = c->vecUI48;
    short a[2] = {0, 0};

    p.piece(town, 12, 1, W / 2, 0, nullptr, 120);
    p.piece(town, 12, 0, W / 2, H, nullptr, 120);

    const int hero = heroIndex();
    p.piece(hud, 0, 20 + hero, 0, 0);
    if (p.anchor(hud, 0, 0, 0, 25 + hero, a)) p.piece(hud, 1, 20 + hero, a[0], a[1]);

    p.piece(hud, 0, 54, 0, 0);
    if (p.anchor(hud, 0, 0, 0, 54, a))
        p.digits(a[0] + 20, a[1] - 8, std::to_string(Ranking::getInstance(games)->calc_user_data(3)), kDigitStyle, 10);

    // Town shows HP and experience but no rage.
    drawBars(g, false);
    drawLevel(g);

    // The joystick gives way to the menu, both while it is open and while it moves.
    if (!isMenuOpen && !isMenuAnimating && p.anchor(hud, 0, 0, H, 8, a)) games->drawyaogan(g, a[0], a[1]);

    p.whole(town, 6, W, 0);
    if (p.anchor(town, 6, W, 0, 9, a)) p.digits(a[0] - 20, a[1] - 8, std::to_string(c->nDiamond), kDigitStyle, 10);
    if (p.anchor(town, 6, W, 0, 11, a)) p.digits(a[0] - 20, a[1] - 8, std::to_string(c->nGold), kDigitStyle, 10);
    p.whole(town, 6, 0, 0);
    p.piece(town, 9, hero == 1 ? 1 : 0, 0, 0);

    // One origin for the closed button, the moving menu, the open menu and their red dots; move it
    // here and they stay together.
    const int mx = W, my = H / 2 - 80;
    // Puts a pulsing dot at point k of the given frame, shifted by dx, dy. If the anchor is not
    // found, no dot is drawn.
    auto redDot = [&](int frame, int k, int dx, int dy) {
        short d[2] = {0, 0};
        if (p.anchor(town, frame, mx, my, k, d)) p.piece(town, 7, (p.fc / 2) % 7, d[0] + dx, d[1] + dy);
    };
    // Reaches 200 past the window size. It is called after the buttons and before the menu, so the
    // buttons darken and the menu stays bright.
    auto dim = [&] { g->fillrectUI(0, 0, c->nWindowWidth + 200, c->nWindowHeight + 200, 0x000000, 150); };
    if (!isMenuOpen && !isMenuAnimating) {
        p.whole(town, 0, mx, my);
        if (hasRedMenu) redDot(0, 0, 30, -30);
        drawUIButton(g);
    } else if (!isMenuAnimating) {
        drawUIButton(g);
        dim();
        p.whole(town, 3, mx, my);
        // The order is tied to the artwork: entry k uses point 5 + k of frame 3, so the skill
        // flag, entry 2, belongs to point 7. Reordering the flags would put dots on the wrong
        // entries.
        const uint8_t dots[5] = {hasRedStatus, hasRedBag, hasRedSkill, hasRedPet, hasRedForge};
        for (int k = 0; k < 5; ++k)
            if (dots[k]) redDot(3, 5 + k, 30, -30);
        p.piece(town, 0, 1, mx, my);
        p.piece(town, 0, 2, mx, my);
    } else {
        drawUIButton(g);
        dim();
        // The result is not needed: on its last step drawMenu clears isMenuAnimating itself, and
        // the next paint takes the open or the closed branch.
        drawMenu(g, mx, my, isMenuOpening != 0);
        p.piece(town, 0, 1, mx, my);
        p.piece(town, 0, 2, mx, my);
    }
}

void XPlayer::drawUIButton(GTW::Graphics* g) {
    Catdisp* c = catdisp;
    if (!c || !g || !games) return;
    const HudPaint p = paintOf(c, g, games);
    const int W = p.w, H = p.h;
    GTW::Vector* town = c->vecUI48;
    short a[2] = {0, 0};
    auto redDotAt = [&](int x, int y) { p.piece(town, 7, (p.fc / 2) % 7, x, y); };

    p.piece(town, 8, (p.fc / 2) % 8, W, H);
    p.piece(town, 9, (p.fc / 2) % 8, W, H);
    p.whole(town, 6, W, H);
    if (games->isTaskRedDot && p.anchor(town, 6, W, H, 6, a)) redDotAt(a[0] + 40, a[1] - 10);
    if (c->isSignInReady && p.anchor(town, 6, W, H, 5, a)) redDotAt(a[0] + 40, a[1] - 20);

    // All five top bar parts and their dots hang from this point, so changing nTopBarDx or
    // nTopBarDy slides the bar as a whole.
    const int tx = W / 2 - c->nTopBarDx - 30, ty = c->nTopBarDy;
    p.piece(town, 10, 0, tx, ty);
    if (hasRedStore && p.anchor(town, 10, tx, ty, 0, a)) redDotAt(a[0] + 35, a[1] - 35);
    p.piece(town, 10, 1, tx, ty);
    if (hasRedGamble && p.anchor(town, 10, tx, ty, 1, a)) redDotAt(a[0] + 35, a[1] - 35);
    p.piece(town, 10, 2, tx, ty);
    p.piece(town, 10, 3, tx, ty);

    if (p.anchor(town, 10, tx, ty, 3, a)) {
        const int t = games->nOnlineRewardTimer;
        const int x = a[0], y = a[1] + 20;
        GTW::Vector* hud = c->vecUI2;
        // While time remains, one minute digit, the separator and two second digits are drawn; at
        // 0 the word Get takes their place.
        if (t > 0) {
            p.piece(hud, 27, onlineMinuteDigit(t), x - 30, y);
            p.piece(hud, 27, 10, x - 15, y);
            p.piece(hud, 27, onlineSecondTens(t), x - 5, y);
            p.piece(hud, 27, onlineSecondUnits(t), x + 15, y);
        } else {
            g->setGsize(15);
            g->drawString("Get", x, a[1] + 30, 0xFFFFFF, GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER, 255);
            g->resetGsize();
        }
    }
    p.piece(town, 10, 4, tx, ty);
}

int XPlayer::drawMenu(GTW::Graphics* g, int x, int y, bool opening) {
    Catdisp* c = catdisp;
    if (!c || !g) return 0;
    const int tick = nMenuAnimTick;
    // Six ticks, 0 to 5, show pictures 0, 0, 1, 1, 2, 2. Closing adds 3 and uses pictures 3 to 5.
    nMenuAnimFrame = (tick / 2) % 3;
    c->drawUI(g, c->vecUI48, x, y, nMenuAnimFrame + (opening ? 0 : 3), -1, nullptr, 255, 0);
    // The last picture is already drawn when the state flips. Resetting the tick readies the next
    // run, and isMenuOpen changes only now, so until then isMenuAnimating is what tells drawUIMenu
    // that the menu is moving.
    if (tick == 5) {
        nMenuAnimTick = 0;
        isMenuAnimating = 0;
        isMenuOpen = opening ? 1 : 0;
        return 1;
    }
    nMenuAnimTick = tick + 1;
    return 0;
}
