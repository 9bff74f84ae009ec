// The stage result panels drawn in place of the battle HUD: the story panel
// with its reveal, reward pet and buttons, then its after-collect page; the
// challenge panel with its pets, materials or tower drops.
#include <string>

#include "anim/CCED_Sprite.h"
#include "canvas/Catdisp.h"
#include "gtw/Graphics.h"
#include "objects/XPlayer.h"
#include "objects/XPlayerHudLayout.h"
#include "screens/UI_SelectStage.h"
#include "screens/UI_StageClear.h"
#include "screens/UI_StageClearRandom.h"
#include "world/Games.h"

namespace {

// Paints the result panels from counters kept in games, and the reveal is timed by them rather
// than here. nResultFlashRepeats is the step, running down from 3, and nResultFlash the ticks left
// in it: gold rolls at step 3, experience at step 2, and the story panel opens its pet at step 1.
// Both panels share drawRollingLine, drawTurningGlow and drawResultButtons, and take positions
// from anchors in the sprite data through HudLayout. nRollSoundStep carries the last step that
// made a sound from one paint to the next.
constexpr int kRollSound = 71;
constexpr int kPetRevealSound = 68;
constexpr int kPanelTextColour = 0x5F321D;

}  // namespace

void XPlayer::drawTurningGlow(GTW::Graphics* g, int x, int y) {
    // The angle moves 2 per count, so a full turn takes 180 counts; a count of 100 gives 200.
    const int fc = games->statusRecord.words[0];
    catdisp->drawUI(g, catdisp->vecUI2, x, y, 42, 1, nullptr, 255, (2 * fc) % 360);
}

// A reward line: it rolls during its own step of the reveal, then shows its digits.
void XPlayer::drawRollingLine(GTW::Graphics* g, int x, int y, int step, int iconFrame, int rollFrame,
                              const std::string& digits) {
    Catdisp* c = catdisp;
    const int revealStep = games->nResultFlashRepeats, ticks = games->nResultFlash;
    const int fc = games->statusRecord.words[0];
    GTW::Vector* hud = c->vecUI2;
    // Steps count down, so a greater revealStep means this line's turn has not come and nothing is
    // drawn; a smaller one means it is over and the digits stay.
    if (revealStep == step && ticks > 0) {
        // Two paints can share a tick: the sound plays once per line.
        if (ticks == 30 && nRollSoundStep != step) {
            // Comes at 30 ticks left, shortly after the step begins.
            c->playSound(kRollSound);
            nRollSoundStep = step;
        }
        c->drawUI(g, hud, x + 50, y, iconFrame, 10, nullptr, 255, 0);
        // One rolling column per digit, 15 apart, so the final number takes exactly the places
        // that were rolling: the third digit sits at x + 95 in both phases.
        for (size_t k = 0; k < digits.size(); ++k)
            c->drawUI(g, hud, x + 65 + 15 * static_cast<int>(k), y, rollFrame, fc % 3, nullptr, 255, 0);
    } else if (revealStep < step) {
        c->drawUI(g, hud, x + 50, y, iconFrame, 10, nullptr, 255, 0);
        for (size_t k = 0; k < digits.size(); ++k) {
            const int d = digits[k] - '0';
            // A character that is not a digit leaves its place empty rather than picking a wrong
            // piece.
            if (d >= 0 && d <= 9) c->drawUI(g, hud, x + 65 + 15 * static_cast<int>(k), y, iconFrame, d, nullptr, 255, 0);
        }
    }
}

// Chooses between three button sets: plain when no video is offered, pieces 4 to 7 while an
// offered video is still to be watched, and the plain set plus piece 10 once it is granted.
void XPlayer::drawResultButtons(GTW::Graphics* g, uint8_t offered, uint8_t granted) {
    Catdisp* c = catdisp;
    const int px = c->nScreenWidth, py = c->nScreenHeight / 2;
    auto piece = [&](int p) { c->drawUI(g, c->vecUI2, px, py, 42, p, nullptr, 255, 0); };
    if (!offered) {
        piece(8);
        piece(9);
    } else if (!granted) {
        for (int p = 4; p <= 7; ++p) piece(p);
    } else {
        piece(8);
        piece(9);
        piece(10);
    }
}

// Draws the HUD top first, then one of two pages: the after-collect page when isResultShown is
// off, or the reward panel when it is on. The panel's parts are painted back to front, so moving a
// call changes what covers what.
void XPlayer::drawJieSuanUI(GTW::Graphics* g) {
    Catdisp* c = catdisp;
    if (!c || !g || !games) return;
    drawHudTop(g, true);
    const int W = c->nScreenWidth, H = c->nScreenHeight;
    const int px = W, py = H / 2;
    const int fc = games->statusRecord.words[0];
    GTW::Vector* hud = c->vecUI2;
    HudLayout layout(c);
    short a[2] = {0, 0};

    if (!games->isResultShown) {
        if (!games->isResultMenu) return;
        if (!games->isResultExtra) {
            c->drawUI(g, hud, px, py, 48, -1, nullptr, 255, 0);
        } else {
            for (int p = 0; p <= 2; ++p) c->drawUI(g, hud, px, py, 43, p, nullptr, 255, 0);
            // The fourth piece appears when the next stage can be entered directly.
            if (c->canDirectToNextStage()) c->drawUI(g, hud, px, py, 43, 3, nullptr, 255, 0);
        }
        return;
    }
    // -1 equals no step, so the first line may sound again. Without it, a reveal abandoned at step
    // 3 would leave 3 behind and mute the next one's gold line.
    if (games->nResultFlashRepeats == 3 && games->nResultFlash == 32) nRollSoundStep = -1;   // a new reveal

    UI_StageClear* clear = UI_StageClear::getInstance(games);
    c->drawUI(g, hud, px, py, 41, -1, nullptr, 255, 0);
    // A part is drawn when its anchor is found. The one array is overwritten by each successful
    // lookup, so its values must be used or copied before the next. The animation has 23 frames,
    // each lasting two counts.
    if (layout.anchor(hud, 41, px, py, 1, a)) c->drawUI(g, c->vecUI51, a[0], a[1], (fc / 2) % 23, -1, nullptr, 255, 0);
    if (layout.anchor(hud, 41, px, py, 2, a)) {
        drawTurningGlow(g, a[0], a[1]);
        c->drawUI(g, c->vecUI60, a[0], a[1], 52, clear->nGrade + 6, nullptr, 255, 0);
    }
    if (layout.anchor(hud, 41, px, py, 7, a)) drawRollingLine(g, a[0], a[1], 3, 47, 46, clear->goldDigits);
    if (layout.anchor(hud, 41, px, py, 9, a)) drawRollingLine(g, a[0], a[1], 2, 45, 44, clear->expDigits);

    const int step = games->nResultFlashRepeats, ticks = games->nResultFlash;
    // Both counters must be at 0: step 0 with ticks left still counts as revealing, and pet and
    // buttons wait.
    const bool revealed = step == 0 && ticks == 0;
    if (layout.anchor(hud, 41, px, py, 3, a)) {
        const int x = a[0], y = a[1];
        if (step == 1 && ticks > 0) {
            // The frame rises as the ticks fall: 32 ticks left gives frame 1, 4 gives frame 8, and
            // the last three give frame 9.
            c->drawUI(g, c->vecUI52, x, y, 9 - ticks / 4, -1, nullptr, 255, 0);
            if (ticks == 1 && nRollSoundStep != 1) {
                c->playSound(kPetRevealSound);
                // Marks step 1 as sounded, so a second paint at the same tick stays silent.
                nRollSoundStep = 1;
            }
        } else if (revealed) {
            c->drawUI(g, hud, x, y, 42, 2, nullptr, 255, 0);
            c->drawUI(g, hud, x, y, 42, 3, nullptr, 255, 0);
            // The pet is the stage preview object of the stage selection screen, borrowed here:
            // its position, colour and frame counter are changed in place.
            XObj* preview = UI_SelectStage::getInstance(games)->stagePreview;
            if (preview && preview->sprite && preview->state) {
                CCED_Sprite* s = preview->sprite;
                s->setVisible(true);
                // A non-zero result restarts the animation from frame 0. state[6] is the frame
                // counter and advances when the count is a multiple of 3.
                if (s->setFrameIdOver(preview->state[6]) != 0) {
                    preview->state[6] = 0;
                    s->setAction(1);
                }
                if (fc % 3 == 0) preview->state[6] = static_cast<int8_t>(preview->state[6] + 1);
                // The sprite's y runs up from the bottom while the panel's runs down from the top:
                // with H = 480 and y = 200 the sprite goes to 270.
                s->setPosition(static_cast<float>(x), static_cast<float>(H - (y + 10)));
                if (preview->state[25] != 4) s->setFrameDirction(1, false);
                s->setColor({preview->tintR, preview->tintG, preview->tintB});
                s->setOpacity(255);
            }
            g->setGsize(10);
            c->draw5DString(clear->strPetPieces, x, y + 60, g, kPanelTextColour, kPanelTextColour,
                            GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
            g->resetGsize();
            c->drawUI(g, hud, x + 30, y + 30, 14, 13, nullptr, 255, 0);
            c->drawUI(g, hud, x + 45, y + 30, 14, clear->nRewardSouls, nullptr, 255, 0);
        }
    }
    if (revealed) drawResultButtons(g, clear->isVideoOffered, clear->isVideoGranted);
}

// Mode 2 lists pets, mode 3 materials, and other modes the tower's equipment drops with the floor
// reached. Unlike the story panel, it shows the rewards as soon as step 1 begins, without waiting
// for step 0.
void XPlayer::drawJieSuanRandom(GTW::Graphics* g, int mode) {
    Catdisp* c = catdisp;
    if (!c || !g || !games) return;
    drawHudTop(g, true);
    if (!games->isResultShown) return;
    const int W = c->nScreenWidth, H = c->nScreenHeight;
    const int px = W, py = H / 2;
    const int fc = games->statusRecord.words[0];
    GTW::Vector* hud = c->vecUI2;
    HudLayout layout(c);
    short a[2] = {0, 0};
    if (games->nResultFlashRepeats == 3 && games->nResultFlash == 32) nRollSoundStep = -1;

    UI_StageClearRandom* result = UI_StageClearRandom::getInstance(games);
    const bool petOrMaterial = mode == 2 || mode == 3;
    c->drawUI(g, hud, px, py, petOrMaterial ? 49 : 50, -1, nullptr, 255, 0);
    // Anchors come from frame 49 even when frame 50 is the one drawn, so changing 49 moves parts
    // in all modes.
    if (layout.anchor(hud, 49, px, py, 1, a)) c->drawUI(g, c->vecUI51, a[0], a[1], (fc / 2) % 23, -1, nullptr, 255, 0);
    if (layout.anchor(hud, 49, px, py, 2, a)) {
        if (petOrMaterial) drawTurningGlow(g, a[0], a[1]);
        else if (result->isNewRecord) c->drawUI(g, c->vecUI47, a[0], a[1], (fc / 2) % 10, -1, nullptr, 255, 0);
        c->drawUI(g, c->vecUI60, a[0], a[1], 52, 6, nullptr, 255, 0);
    }
    // The two reward lines use the anchors of frame 41, the story panel's frame, which keeps them
    // in the same place on both panels.
    if (layout.anchor(hud, 41, px, py, 7, a)) drawRollingLine(g, a[0], a[1], 3, 47, 46, result->goldDigits);
    if (layout.anchor(hud, 41, px, py, 9, a)) drawRollingLine(g, a[0], a[1], 2, 45, 44, result->expDigits);

    const int step = games->nResultFlashRepeats;
    if (step < 2) {
        auto timesAndCount = [&](int x, int y, int count) {
            c->drawUI(g, hud, x + 15, y + 10, 14, 13, nullptr, 255, 0);
            c->drawString(g, x + 30, y + 10, std::to_string(count), false, nullptr, 14, 10, 255);
        };
        if (mode == 2 || mode == 3) {
            for (int k = 0; k < 4; ++k) {
                const int entry = mode == 2 ? result->challengePets[k] : result->materialIcons[k];
                // -1 marks an empty place. The four places use anchors 11 to 14 of frame 50,
                // although modes 2 and 3 draw frame 49.
                if (entry == -1 || !layout.anchor(hud, 50, px, py, 11 + k, a)) continue;
                const int x = a[0], y = a[1];
                if (mode == 2) {
                    c->drawUI(g, hud, x, y, 42, 12, nullptr, 255, 0);
                    c->drawUI(g, c->vecUI60, x - 2, y - 2, 41, result->challengePetIcons[k], nullptr, 255, 0);
                    c->drawUI(g, c->vecUI60, x, y, 41, 34, nullptr, 255, 0);
                    timesAndCount(x, y, result->nRewardSouls);
                } else {
                    c->drawUI(g, hud, x, y, 42, 11, nullptr, 255, 0);
                    c->drawUI(g, hud, x - 2, y - 2, 9, result->materialIcons[k], nullptr, 255, 0);
                    timesAndCount(x, y, result->nMaterialCount);
                }
            }
        } else {
            for (int k = 0; k < 2; ++k) {
                if (!result->hasEquipDrop[k] || !layout.anchor(c->vecUI60, 51, px, py, 16 + k, a)) continue;
                c->drawUI(g, hud, a[0], a[1], 42, 11, nullptr, 255, 0);
                c->drawUI(g, c->vecUI60, a[0], a[1], 33, result->equipRarity[k], nullptr, 255, 0);
                c->drawUI(g, hud, a[0] - 2, a[1] - 2, 9, result->equipIcons[k], nullptr, 255, 0);
            }
            // Measured from the screen centre, whereas the other anchors here start from the right
            // edge at px = W.
            if (layout.anchor(hud, 61, W / 2, H / 2, 2, a)) {
                g->setGsize(18);
                c->draw5DString("Complete Level" + std::to_string(games->nChallengeFloor), a[0], a[1], g,
                                kPanelTextColour, kPanelTextColour, GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
                g->resetGsize();
            }
        }
    }
    // Mode 1 has no buttons. In the others they appear together with the rewards.
    if (mode != 1 && step <= 1) drawResultButtons(g, result->isVideoOffered, result->isVideoGranted);
}
