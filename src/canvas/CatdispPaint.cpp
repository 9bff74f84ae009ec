// The paint pass of the front end: one painter per canvas status, then the
// open dialog over everything. It also advances the phase counters of the
// main menu and the hero page, which the tick tests.
#include <algorithm>
#include <string>

#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "dialog/Dialog.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "gtw/Graphics.h"
#include "gtw/Image.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "save/RMSMg.h"
#include "save/SettingsRecord.h"
#include "screens/GameUI.h"
#include "shell/SceneLayer.h"
#include "world/Games.h"

namespace {

// Paints one frame of the front end by switching on nCanvasStatus and handing the Graphics to the
// painter of that status. The painters place numbered pieces of frame sets through drawUI, and ask
// Fin_getFrame where a piece lies so that labels, heroes and particles can be put on it. Later
// calls cover earlier ones, so the order of drawing is part of the layout. Painting also changes
// state: it counts down nSwipePause, moves the menu and hero counters, clears isStatusDone during
// the cover fade and adds particle nodes to a scene layer. An extra or missing paint therefore
// shifts those timings.
constexpr int ANCHOR_CENTRE = GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER;
constexpr int kWhite = 0xFFFFFF;
// Marks the nodes made by addSparkle, so that its count ignores other children of the same layer.
constexpr int kSparkleTag = 7001;
// Sparkles are added once per pass and remove themselves when done; the cap
// keeps their number bounded even for a particle file that never ends.
constexpr size_t kMaxSparkles = 48;

// An anchor point of a frame; it keeps its previous value when the frame or
// the pair is missing.
struct Anchor {
    // A pair of shorts because Fin_getFrame writes through a short pointer. Painters copy an
    // earlier anchor into a new one before asking for the next point, so the copied position
    // serves as the fallback.
    short p[2] = {0, 0};
    int x() const { return p[0]; }
    int y() const { return p[1]; }
};

}  // namespace

// Element 1 of a frame set is read as an int16 array whose length is the number of frames. A null
// set or one with fewer than two elements counts as 0, so a caller can test for "> 0" without its
// own null check.
int Catdisp::uiFrameCount(GTW::Vector* set) {
    if (!set || set->size() < 2) return 0;
    return GTW::arrayCount(static_cast<const int16_t*>(set->elementAt(1)));
}

void Catdisp::paint(GTW::Graphics* g) {
    // Counted in paints, not in ticks, and it stops at 0.
    if (nSwipePause > 0) --nSwipePause;
    switch (nCanvasStatus) {
        case CANVAS_START:
        case CANVAS_LOGO_PICTURE:
            drawLogo(g);
            break;
        // Status 10 shares the cover painter with the menu, but drawCover paints the menu's
        // sub-status 0 for CANVAS_MENU alone, so status 10 shows nothing in that sub-status.
        case 10:
        case CANVAS_MENU:
            drawCover(g);
            break;
        case CANVAS_ABOUT:
            drawAbout(g);
            break;
        case CANVAS_SELECT_PLAYER:
            drawSelectPlayer(g);
            break;
        case 21:
            drawRewards(g);
            break;
        case CANVAS_GAME:
            // The game is left unpainted while a script overlay is up or before a running game
            // exists. The guild comes after the world so that it lies on top of it.
            if (!isScriptOverlay && games) {
                games->draw(g);
                drawGuild(g);
            }
            break;
        case CANVAS_LOADING:
            drawLoadingScreen(g);
            break;
        case 1:
            drawOption(g);
            break;
        case 5:
            drawHelp(g);
            break;
        case 102:
            drawBackGame(g);
            break;
        case 103:
            if (rmsMg) rmsMg->draw(g);
            break;
        case 108:
            drawOpeningStory(g);
            break;
        case 110:
            drawExitGame(g);
            break;
        default:
            break;
    }
    // Comes after the switch so that the dialog covers the page. Statuses 102 and 110 are left
    // out, and strInfo is tested first, so no dialog instance is asked for while there is nothing
    // to show.
    if (nCanvasStatus != 102 && nCanvasStatus != 110 && Dialog::strInfo) Dialog::getInstance(games)->draw(g);
}

void Catdisp::drawLogo(GTW::Graphics* g) {
    if (imgLogo) g->drawImage(imgLogo, nScreenWidth / 2, nScreenHeight / 2, ANCHOR_CENTRE, 255);
    // The first frame can come before the first tick has made the running game.
    if (games) games->setScaleScreen(static_cast<float>(nWindowWidth), static_cast<float>(nWindowHeight));
}

void Catdisp::drawCover(GTW::Graphics* g) {
    // Without the cover picture nothing is drawn and neither menu counter moves, so the intro and
    // the fade wait until the picture is there.
    if (!imgCover) return;
    const int cx = nScreenWidth / 2, cy = nScreenHeight / 2;
    switch (nMenuSubStatus) {
        case 3:
            ++nMenuIntroTicks;
            // Each intro frame lasts five paints: counts 1 to 4 show frame 0, count 5 shows frame
            // 1, and from count 115 on frame 23 is held.
            drawUI(g, vecUI21, cx, cy, std::min(nMenuIntroTicks / 5, 23), -1, nullptr, 255, 0);
            break;
        case 2:
            ++nMenuFadeTicks;
            // The fade starts at alpha 55 on its first paint (5 * 1 + 50) and reaches full opacity
            // at count 41 (5 * 41 + 50 = 255). The cap keeps alpha in range while the count goes
            // on.
            g->drawImage(imgCover, cx, cy, ANCHOR_CENTRE, static_cast<float>(std::min(5 * nMenuFadeTicks + 50, 255)));
            // Cleared on each paint of the fade, so a value set elsewhere does not outlast the
            // next paint in this sub-status.
            isStatusDone = 0;
            break;
        case 0:
            if (nCanvasStatus != CANVAS_MENU) break;
            g->drawImage(imgCover, cx, cy, ANCHOR_CENTRE, 255);
            // The frame changes every three counts of nFrameCount, so the 32 frames repeat after
            // 96 counts. The cover goes underneath and the menu on top.
            drawUI(g, vecUI58, cx, cy, (nFrameCount / 3) % 32, -1, nullptr, 255, 0);
            drawMenu(g);
            break;
        case 1:
            g->fillrectUI(0, 0, nWindowWidth, nWindowHeight, 0x000000, 255);
            break;
        default:
            break;
    }
}

void Catdisp::drawAbout(GTW::Graphics* g) {
    const int w = nScreenWidth, h = nScreenHeight;
    if (imgCover) g->drawImage(imgCover, w / 2, h / 2, ANCHOR_CENTRE, 255);
    g->fillrectUI(0, 0, w, h, 0x000000, 150);
    g->setGsize(25);
    static const char* const kAboutLines[3] = {
        "Sarvekin IV",
        "Made and published by the Sarvekin team",
        "Problems? Write to support@sarvekin.invalid",
    };
    const int line = 36;
    // The factor i - 1 gives offsets of -36, 0 and +36, which puts the middle line on the centre
    // of the screen.
    for (int i = 0; i < 3; ++i) draw5DString(kAboutLines[i], w / 2, h / 2 + (i - 1) * line, g, kWhite, 0, ANCHOR_CENTRE);
    g->resetGsize();
    GameUI::drawCommand(g, "", "Return", 25, h - 20, kWhite, w);
}

void Catdisp::drawHelp(GTW::Graphics* g) {
    // A line height of zero or less would break the division below, so at least 1 is used.
    const int lineHeight = std::max<int>(nLineHeight, 1);
    // Keeps 25 pixels at the bottom free for the command row. A height of 480 with lines of 20
    // gives (480 - 25) / 20 = 22 rows; a screen lower than 25 pixels gives none.
    const int fit = std::max(0, (nScreenHeight - 25) / lineHeight);
    // The row must fit on the screen, and its text index must stay below both nHelpLines and the
    // fixed limit of 250.
    for (int i = 0; i < fit && nMenuCursor + i < nHelpLines && nMenuCursor + i < 250; ++i) {
        // A negative cursor leaves rows blank instead of reading before the array: with
        // nMenuCursor at -2 the first text appears in the third row.
        if (nMenuCursor + i < 0) continue;
        drawDString5(strHelpLines[nMenuCursor + i], 11, 5 + i * lineHeight, g, kWhite, 0x000000,
                     GTW::ANCHOR_TOP | GTW::ANCHOR_LEFT);
    }
    GameUI::drawCommand(g, "Confirm", "Return", 25, nScreenHeight - 20, kWhite, nScreenWidth);
}

void Catdisp::drawLoadingScreen(GTW::Graphics* g) {
    const int s = nLoadStep;
    const int w = nScreenWidth, h = nScreenHeight;
    // Maps 1 and 2 skip the fade below and show the loading picture from the first step. With no
    // running game this is false.
    const bool fromTown = games && (games->nCurMap == 1 || games->nCurMap == 2);
    // In this phase the black fill is all that is painted. Its alpha is five times the step, from
    // 0 at step 0 to 245 at step 49; from step 50 the loading picture takes over.
    if (nLoadType == 3 && s <= 49 && !fromTown) {
        // The old map fades to black during the first half of a map change.
        g->fillrectUI(0, 0, nWindowWidth, nWindowHeight, 0x000000, static_cast<float>(5 * s));
        return;
    }
    if (imgLoading) g->drawImage(imgLoading, w / 2, h / 2, ANCHOR_CENTRE, 255);
    g->fillrectUI(0, 0, nWindowWidth, nWindowHeight, 0x000000, 150);
    Anchor a;
    if (uiFrameCount(vecUI7) > 0) {
        drawUI(g, vecUI7, w / 2, h, 0, -1, nullptr, 255, 0);
        Fin_getFrame(nullptr, vecUI7, nWindowWidth / 2, h, 0, 0, a.p);
        // The clip opens from a left edge 340 pixels left of the anchor, and its right edge moves
        // 7 pixels a step. With the anchor at x = 640, step 50 gives a span from 300 to 650. The
        // height is 12 pixels to either side of the anchor.
        short clip[4] = {static_cast<short>(a.x() - 340), static_cast<short>(a.y() - 12),
                         static_cast<short>(a.x() - 340 + 7 * s), static_cast<short>(a.y() + 12)};
        drawUI(g, vecUI7, w / 2, h, 1, 0, clip, 255, 0);
        // Uses the same x as the right edge of the clip, so this piece rides on the end of the
        // bar. Change both formulas together.
        drawUI(g, vecUI7, a.x() - 340 + 7 * s, a.y(), 2, 0, nullptr, 255, 0);
    }
    const int hero = games ? games->nHeroIndex : 0;
    // The hero follows the bar 50 pixels above it and takes one of six frames from the step. Hero
    // 0 moves 7 pixels a step like the bar, hero 1 only 6, so at step 50 hero 1 is 50 pixels
    // behind the end of the bar.
    if (hero == 0 && uiFrameCount(vecUI20) > 0)
        drawUI(g, vecUI20, a.x() - 340 + 7 * s, a.y() - 50, s % 6, -1, nullptr, 255, 0);
    else if (hero == 1 && uiFrameCount(vecUI19) > 0)
        drawUI(g, vecUI19, a.x() - 340 + 6 * s, a.y() - 50, s % 6, -1, nullptr, 255, 0);
    drawDString("Tips:", a.x(), a.y() + 50, g, kWhite, 0x000000, ANCHOR_CENTRE);
    g->setGsize(15);
    // A tip number outside 0 to 12 falls back to the first tip instead of reading past the table.
    const int tip = nLoadingTip >= 0 && nLoadingTip < 13 ? nLoadingTip : 0;
    drawDString(GameText::strLoadingTip[tip], a.x(), a.y() + 80, g, kWhite, 0x000000, ANCHOR_CENTRE);
    g->resetGsize();
}

// Called on each paint that shows a moving hero, so it adds particle systems steadily. The live
// ones are counted before a new one is created, and at 48 the request is dropped. A missing layer
// or a failed load is passed over silently.
void Catdisp::addSparkle(int x, int y) {
    eng::Node* layer = getSceneLayer(LAYER_MAP_EFFECT);
    if (!layer) return;
    size_t live = 0;
    for (eng::Node* child : layer->getChildren())
        if (child->getTag() == kSparkleTag) ++live;
    if (live >= kMaxSparkles) return;
    eng::ParticleSystem* sparkle = eng::ParticleSystem::create("choose_particle.plist");
    if (!sparkle) return;
    // Painting counts y downwards from the top, the scene layer upwards from the bottom. On a
    // screen 720 high, a paint y of 200 becomes 520.
    sparkle->setPosition(static_cast<float>(x), static_cast<float>(nScreenHeight - y));
    // A finished system leaves the layer by itself, which also frees its place in the count above.
    sparkle->setAutoRemoveOnFinish(true);
    layer->addChild(sparkle, 0, kSparkleTag);
}

void Catdisp::drawSelectPlayer(GTW::Graphics* g) {
    if (isLoadProgress) return;
    const int cx = nScreenWidth / 2, cy = nScreenHeight / 2;
    // One clock for all moving pieces of this screen: it advances every three counts of
    // nFrameCount, and each piece takes its own remainder for its number of frames.
    const int pulse = nFrameCount / 3;
    if (nSelectPage == 0) {
        // Held at 0 while the slot page shows, so the hero page starts its count afresh each time
        // it is opened.
        nHeroIntroTicks = 0;
        drawUI(g, vecUI3, cx, cy, 2, 0, nullptr, 255, 0);
        g->fillrectUI(0, 0, nWindowWidth, nWindowHeight, 0x000000, 60);
        if (rmsMg && games) {
            for (int i = 0; i < 2; ++i) {
                // An empty slot gets two pieces of frame 6 and nothing else: 3 and 5 for slot 0, 4
                // and 6 for slot 1.
                if (isSlotEmpty(i)) {
                    drawUI(g, vecUI3, cx, cy, 6, 3 + i, nullptr, 255, 0);
                    drawUI(g, vecUI3, cx, cy, 6, 5 + i, nullptr, 255, 0);
                    continue;
                }
                const int hero = games->slotSummaries[SUMMARY_HERO][i];
                const int level = games->slotSummaries[SUMMARY_LEVEL][i];
                // Summaries come from the settings file: a hero or level out
                // of range draws the slot without its hero and label.
                const bool heroValid = hero == 0 || hero == 1;
                const bool selected = i == nSaveSlot;
                if (selected && heroValid) drawUI(g, vecUI3, cx, cy, 5, hero, nullptr, 255, 0);
                if (selected) drawUI(g, vecUI3, cx, cy, 5, 2, nullptr, 255, 0);
                Anchor p;
                Fin_getFrame(nullptr, vecUI3, cx, cy, 6, 3 + i, p.p);
                drawUI(g, vecUI3, p.x(), p.y(), 7, 0, nullptr, 255, 0);
                // The numbers run against the slot order: slot 0 takes piece 6 and slot 1 piece 5.
                // The label anchor further down uses the same 6 - i.
                drawUI(g, vecUI3, cx, cy, 7, 6 - i, nullptr, 255, 0);
                if (selected) drawUI(g, vecUI8, p.x(), p.y(), 3, pulse % 8, nullptr, 255, 0);
                if (heroValid) {
                    drawUI(g, vecUI3, p.x(), p.y(), 7, 1 + hero, nullptr, 255, 0);
                    drawUI(g, vecUI3, cx, cy, 7, 3 + hero, nullptr, 255, 0);
                }
                // Starts from the slot's own anchor, so a missing label piece puts the label there
                // rather than at the corner of the screen.
                Anchor q = p;
                Fin_getFrame(nullptr, vecUI3, cx, cy, 7, 6 - i, q.p);
                // Three tiers of 120 levels make 360 the last level with a label.
                if (heroValid && level >= 1 && level <= 360) {
                    const int tier = getUserClass(level);
                    // The class names are stored three to a hero. Hero 1 at level 130 is in tier
                    // 1, so the index is 3 * 1 + 1 = 4 and the label ends in "LV 10".
                    const int index = 3 * hero + tier;
                    if (tier >= 0 && tier < 3 && index < 6) {
                        std::string label = GameText::strEnchantClass[index] + " : LV " +
                                            std::to_string(getUserFakeLevel(level));
                        draw5DString(label, q.x(), q.y(), g, kWhite, 0, ANCHOR_CENTRE);
                    }
                }
                // The moving hero, its particles and the glow are drawn for the selected slot
                // alone. Both anchors here carry the previous point along as a fallback.
                if (selected) {
                    Anchor r = q;
                    Fin_getFrame(nullptr, vecUI3, cx, cy, 6, 8, r.p);
                    drawUI(g, vecUI8, r.x(), r.y(), 4, pulse % 8, nullptr, 255, 0);
                    if (hero == 0) drawUI(g, vecUI18, r.x(), r.y(), pulse % 10, -1, nullptr, 255, 0);
                    if (hero == 1) drawUI(g, vecUI16, r.x(), r.y(), pulse % 15, -1, nullptr, 255, 0);
                    addSparkle(r.x(), r.y());
                    Anchor s = r;
                    Fin_getFrame(nullptr, vecUI3, cx, cy, 6, 7, s.p);
                    drawUI(g, vecUI22, s.x(), s.y(), pulse % 10, -1, nullptr, 255, 0);
                }
            }
        }
        // Drawn after the slots so that these pieces lie above them, and also when there is no
        // save manager or running game.
        for (int piece : {9, 0, 2}) drawUI(g, vecUI3, cx, cy, 6, piece, nullptr, 255, 0);
        return;
    }

    ++nHeroIntroTicks;
    if (!rmsMg) return;
    if (!isHeroPageReady) {
        ++nHeroIntroTicks;
        return;
    }
    // A choice other than 1 shows the first hero's page.
    const bool second = nHeroChoice == 1;
    GTW::Vector* page = second ? vecUI9 : vecUI8;
    // Both page sets are used in the same way, but the anchor pieces inside frame 1 have different
    // numbers in each. A changed page set needs its numbers checked here.
    const int heroAnchor = second ? 7 : 6, sparkleAnchor = second ? 9 : 8, highlightAnchor = second ? 3 : 1;
    drawUI(g, page, cx, cy, 0, -1, nullptr, 255, 0);
    // Falls between frame 0 and frame 1, so the first is dimmed and the second keeps its full
    // brightness.
    g->fillrectUI(0, 0, nWindowWidth, nWindowHeight, 0x000000, 60);
    drawUI(g, page, cx, cy, 1, -1, nullptr, 255, 0);
    Anchor p;
    Fin_getFrame(nullptr, page, cx, cy, 1, heroAnchor, p.p);
    drawUI(g, vecUI8, p.x(), p.y(), 4, pulse % 8, nullptr, 255, 0);
    if (second)
        drawUI(g, vecUI16, p.x(), p.y(), pulse % 15, -1, nullptr, 255, 0);
    else
        drawUI(g, vecUI18, p.x(), p.y(), pulse % 10, -1, nullptr, 255, 0);
    addSparkle(p.x(), p.y());
    Anchor s = p;
    Fin_getFrame(nullptr, page, cx, cy, 1, sparkleAnchor, s.p);
    drawUI(g, vecUI22, s.x(), s.y(), pulse % 10, -1, nullptr, 255, 0);
    Anchor l = s;
    Fin_getFrame(nullptr, page, cx, cy, 1, highlightAnchor, l.p);
    drawUI(g, vecUI8, l.x(), l.y(), 3, pulse % 8, nullptr, 255, 0);
    drawUI(g, page, cx, cy, 2, 0, nullptr, 255, 0);
}

// ---- statuses that nothing enters ----

void Catdisp::drawOption(GTW::Graphics* g) {
    const int cx = nScreenWidth / 2, cy = nScreenHeight / 2;
    for (int piece = 0; piece <= 4; ++piece) drawUI(g, vecUI60, cx, cy, 0, piece, nullptr, 255, 0);
    static const char* const kRows[4] = {"Music", "Sound", "Level", "Level"};
    const int values[4] = {nVolumeLevel, nEffectLevel, games ? games->optionLevels[0] / 10 : 5,
                           games ? games->optionLevels[1] / 10 : 5};
    for (int row = 0; row < 4; ++row) {
        const int y = 63 + 100 * row;
        drawDString(kRows[row], cx - 160, y, g, 0x5F321D, 0x5F321D, GTW::ANCHOR_TOP | GTW::ANCHOR_LEFT);
        drawDString(std::to_string(values[row]), cx + 20, y, g, 0x5F321D, 0x5F321D, GTW::ANCHOR_TOP | GTW::ANCHOR_LEFT);
        const int spread = row == nOptionCursor ? 6 : 0;
        drawUI(g, vecUI1, cx - 26 + 30 - spread, 75 + 100 * row, 4, 0, nullptr, 255, 0);
        drawUI(g, vecUI1, cx + 71 + 30 + spread, 75 + 100 * row, 4, 1, nullptr, 255, 0);
    }
}

// The story pictures and captions of status 108 are not part of the game's data.
void Catdisp::drawOpeningStory(GTW::Graphics* /*g*/) {}

void Catdisp::drawBackGame(GTW::Graphics* g) {
    if (imgContinue) g->drawImage(imgContinue, nScreenWidth / 2, nScreenHeight / 2, ANCHOR_CENTRE, 255);
}

void Catdisp::drawExitGame(GTW::Graphics* g) {
    const int cx = nScreenWidth / 2, cy = nScreenHeight / 2;
    drawUI(g, vecUI31, cx, cy, 5, -1, nullptr, 255, 0);
    drawDString("是否退出游戏", cx, cy, g, 0x5F321D, kWhite, ANCHOR_CENTRE);
}
