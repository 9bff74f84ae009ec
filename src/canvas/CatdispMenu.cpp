// The main menu's buttons, the select-player pages (save slots and hero
// choice) and the options status: their touch handling and what each choice
// sets and saves.
#include <algorithm>
#include <string>

#include "canvas/Catdisp.h"
#include "canvas/SoundTable.h"
#include "dialog/Dialog.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "save/RMSMg.h"
#include "shell/BaseMusic.h"
#include "shell/SceneLayer.h"
#include "world/Games.h"

namespace {

// Turns touches and keys into status changes and stores the settings they alter. A touch arrives
// packed, x in the upper 16 bits and y in the lower, with 0 meaning none; each handler registers
// the rectangles of its page, and PointerArea answers a code from the same number space as the
// keys. doSelectMenu hands a released button to doSelect, which can open the select-player status,
// where chooseSelectPage picks the first page and runSelectPlayer moves between slots and heroes.
// Results are left in shared fields such as nSaveSlot, nHeroChoice, nLoadType and isStatusDone.
constexpr int KEY_CONFIRM = -6;
constexpr int KEY_BACK = -7;
constexpr int kClick = 57;
// Index into strTextLines of the text that a save slot shows while it is empty.
constexpr int kEmptySlotLine = 81;
constexpr int kDeleteSlotAction = 37;

// Menu button codes.
constexpr int BTN_START = 1, BTN_MUSIC = 2, BTN_ABOUT = 3, BTN_FOURTH = 4;

// The record is the rectangle's index in the pointer table, and the code is what PointerArea
// answers for a touch inside it.
struct RectSpec {
    int record, anchor, width, height, code;
};

// Touch rectangles centred on anchors of one frame placed at a point. A
// missing anchor keeps the point of the previous one, (0, 0) at first.
void layOutRects(Catdisp& c, GTW::Vector* set, int frame, int x, int y, const RectSpec* specs, int n) {
    short point[2] = {0, 0};
    for (int i = 0; i < n; ++i) {
        const RectSpec& s = specs[i];
        c.Fin_getFrame(nullptr, set, x, y, frame, s.anchor, point);
        // Half the size is taken off to centre the box: 300 x 140 on the point (400, 240) starts
        // at (250, 170).
        c.setPointerRect(s.record, point[0] - s.width / 2, point[1] - s.height / 2, s.width, s.height, s.code);
    }
}

void removeSparkles() {
    if (eng::Node* layer = getSceneLayer(LAYER_MAP_EFFECT)) layer->removeAllChildren();
}

}  // namespace

bool Catdisp::isSlotEmpty(int slot) const {
    // A slot outside 0 to 2 counts as empty, which also keeps nStrSave from being read out of
    // range.
    if (slot < 0 || slot > 2) return true;
    static const std::string kNone;
    const std::string& empty =
        games && static_cast<int>(games->strTextLines.size()) > kEmptySlotLine ? games->strTextLines[kEmptySlotLine] : kNone;
    return RMSMg::nStrSave[slot] == empty;
}

void Catdisp::drawMenu(GTW::Graphics* g) {
    const int w = nScreenWidth, h = nScreenHeight;
    // No button has code 0, so with nothing held frameOf answers 0 for each of them.
    const int held = isMenuPressed ? nMenuPressed : 0;
    auto frameOf = [&](int code) { return held == code ? 4 : 0; };
    drawUI(g, vecUI3, w, h, frameOf(BTN_START), 0, nullptr, 255, 0);
    drawUI(g, vecUI3, 0, h, frameOf(BTN_ABOUT), 1, nullptr, 255, 0);
    if (isMenuFourthEntry) drawUI(g, vecUI3, 0, h, frameOf(BTN_FOURTH), 2, nullptr, 255, 0);
    drawUI(g, vecUI3, 0, h, frameOf(BTN_MUSIC), isMusicOn ? 3 : 4, nullptr, 255, 0);
    drawUI(g, vecUI3, w, 0, 0, 5, nullptr, 255, 0);
    // Each of the 12 pictures lasts 3 counts of nFrameCount: 33 to 35 give picture 11, and 36
    // starts again at 0. It is hidden while a button is held.
    if (!held) drawUI(g, vecUI3, w, h, 9, (nFrameCount / 3) % 12, nullptr, 255, 0);
}

// Works in two phases spread over several calls: the first button code is stored as held, and a
// later call with code 0 makes the choice. Sliding onto another button changes nothing, so
// pressing BTN_START, dragging over BTN_MUSIC and lifting there still sends 0 to doSelect.
void Catdisp::doSelectMenu(int key, int packedTouch) {
    int code = key;
    if (packedTouch) {
        ClearPointerRect();
        const int w = nScreenWidth, h = nScreenHeight;
        short point[2] = {0, 0};
        Fin_getFrame(nullptr, vecUI3, w, h, 0, 0, point);
        setPointerRect(0, point[0] - 280, point[1] - 130, 560, 260, BTN_START);
        // Anchors 1 to 3 do not follow the order of the button codes, so this table pairs them:
        // anchor 1 is BTN_ABOUT, 2 is BTN_FOURTH and 3 is BTN_MUSIC.
        const int codes[3] = {BTN_ABOUT, BTN_FOURTH, BTN_MUSIC};
        for (int k = 1; k <= 3; ++k) {
            Fin_getFrame(nullptr, vecUI3, 0, h, 0, k, point);
            setPointerRect(k, point[0] - 50, point[1] - 50, 100, 100, codes[k - 1]);
        }
        code = PointerArea(packedTouch >> 16, packedTouch & 0xFFFF);
    }
    if (!isMenuPressed) {
        if (code >= BTN_START && code <= BTN_FOURTH) {
            playSound(kClick);
            isMenuPressed = 1;
            nMenuPressed = code;
        }
        return;
    }
    // A held button acts once the finger has lifted or slid off every button.
    if (code == 0) {
        const int held = nMenuPressed;
        // The hold is cleared before doSelect, which may switch the status, so the menu does not
        // come back with a button still held.
        isMenuPressed = 0;
        nMenuPressed = 0;
        doSelect(held - 1, 0);
    }
}

void Catdisp::chooseSelectPage(bool playVoice) {
    if (!isSlotEmpty(0)) {
        // nSaveSlot is left alone here, so a slot chosen earlier stays chosen.
        nSelectPage = 0;
    } else if (!isSlotEmpty(1) || !isSlotEmpty(2)) {
        nSelectPage = 0;
        nSaveSlot = 1;
    } else {
        nSelectPage = 1;
        nSaveSlot = 0;
        isHeroPageReady = 0;
        nHeroIntroTicks = 0;
        if (playVoice) playCharSound(0);
    }
}

void Catdisp::doSelect(int type, int a) {
    switch (type) {
        case 0:
            nPrevCanvasStatus = static_cast<uint8_t>(nCanvasStatus);
            nCanvasStatus = CANVAS_SELECT_PLAYER;
            if (games) games->setUIScale();
            rmsMg = RMSMg::getInstance(games);
            // The hero page's voices are otherwise loaded only once a new game has loaded.
            loadCharSound();
            // Must follow loadCharSound, as it may play voice 0 at once. nHeroChoice is set to 0
            // below to agree with that voice.
            chooseSelectPage(true);
            nMenuCursor = 0;
            nHeroChoice = 0;
            nSelectResult = 0;
            isStatusDone = 0;
            break;
        case 1:
            if (isMusicOn) {
                // The flag changes after this call but before the one in the other branch, so
                // playSound finds isMusicOn set both when the music goes off and when it comes on.
                playSound(-1, 0);
                isMusicOn = 0;
            } else {
                isMusicOn = 1;
                playSound(0, -1);
            }
            RMSMg::getInstance(games)->saveSetting();
            break;
        case 2:
            if (a == 0 || a == 1) {
                nPrevCanvasStatus = static_cast<uint8_t>(nCanvasStatus);
                nCanvasStatus = CANVAS_ABOUT;
                nMenuCursor = 0;
            }
            break;
        default:
            break;
    }
}

// Keys are ignored and a choice is made on the touch itself, not on its release as in the main
// menu. Nothing is handled while nSwipePause is above 0.
void Catdisp::runSelectPlayer(int /*key*/, int packedTouch) {
    if (nSwipePause > 0 || !packedTouch) return;
    const int cx = nScreenWidth / 2, cy = nScreenHeight / 2;
    const int tx = packedTouch >> 16, ty = packedTouch & 0xFFFF;
    ClearPointerRect();
    if (nSelectPage == 0) {
        static const RectSpec kSlotPage[] = {
            {0, 9, 60, 60, KEY_BACK}, {1, 3, 300, 140, 100}, {2, 4, 300, 140, 101},
            {3, 10, 130, 50, 102},    {4, 7, 150, 120, KEY_CONFIRM},
        };
        layOutRects(*this, vecUI3, 6, cx, cy, kSlotPage, 5);
    } else {
        static const RectSpec kHeroPage[] = {
            {0, 9, 60, 60, KEY_BACK}, {1, 8, 260, 100, KEY_CONFIRM}, {2, 1, 130, 130, 31}, {3, 2, 130, 130, 32},
        };
        layOutRects(*this, vecUI8, 1, cx, cy, kHeroPage, 4);
    }
    const int code = PointerArea(tx, ty);
    if (code == 0) return;
    playSound(kClick);
    clearKey();
    // The input is dropped before the choice is carried out; otherwise the same touch could be
    // tested again on the next tick against the page it has just opened.
    clearPointer();

    auto loadSavedSlot = [this] {
        getLoadingPicture();
        nCanvasStatus = CANVAS_LOADING;
        nLoadStep = 0;
        // Type 2 is the saved-game route of runLoadStep. That route reads nSaveSlot again at steps
        // 4 and 60, so the slot must not change once loading has begun.
        nLoadType = 2;
        if (games) games->setScaleScreen(static_cast<float>(nWindowWidth), static_cast<float>(nWindowHeight));
        isStatusDone = 0;
    };
    auto openHeroPage = [this] {
        nSelectPage = 1;
        isHeroPageReady = 0;
        // Hero 0 and voice 0 belong together; keeping an older choice would let the page speak for
        // one hero while the other is selected.
        nHeroChoice = 0;
        nHeroIntroTicks = 0;
        playCharSound(0);
    };

    if (nSelectPage == 0) {
        switch (code) {
            case 100:
            case 101: {
                const int slot = code - 100;
                // A first tap on another filled slot only selects it, and a second tap loads it.
                // An empty slot leads to the hero page on the first tap.
                if (slot == nSaveSlot) {
                    if (isSlotEmpty(slot))
                        openHeroPage();
                    else
                        loadSavedSlot();
                } else {
                    nSaveSlot = slot;
                    if (isSlotEmpty(slot)) openHeroPage();
                }
                break;
            }
            case KEY_CONFIRM:
                if (!isSlotEmpty(nSaveSlot)) {
                    loadSavedSlot();
                } else {
                    nSelectPage = 1;
                    isHeroPageReady = 0;
                    nHeroIntroTicks = 0;
                }
                break;
            case 102:
                // Nothing is deleted at this point. The slot is put aside in nDeleteSlot, and the
                // dialog gets this canvas and its action number before it asks.
                nDeleteSlot = nSaveSlot;
                Dialog::getInstance(games)->setDialogInfo(this, nullptr, 0, nullptr, 0, nullptr, 0, kDeleteSlotAction);
                Dialog::getInstance(games)->ask("Delete Data?", 0);
                break;
            case KEY_BACK:
                nCanvasStatus = CANVAS_MENU;
                if (games) {
                    games->setScaleScreen(static_cast<float>(nWindowWidth), static_cast<float>(nWindowHeight));
                    games->nRedrawFlags = 127;
                }
                clearKey();
                clearPointer();
                break;
            default:
                break;
        }
        return;
    }

    switch (code) {
        case 31:
            if (nHeroChoice != 0) {
                nHeroChoice = 0;
                // The other hero's voice is cut off first so the two do not overlap. Tapping the
                // hero already chosen skips all this, so its voice is not restarted.
                if (baseMusic) baseMusic->SoundStop("char_female.mp3");
                playCharSound(0);
            }
            break;
        case 32:
            if (nHeroChoice != 1) {
                nHeroChoice = 1;
                if (baseMusic) baseMusic->SoundStop("char_male.mp3");
                playCharSound(1);
            }
            break;
        case KEY_CONFIRM:
            isHeroPageShown = 0;
            isStatusDone = 1;
            // Both ways out of this page raise isStatusDone. This value marks a confirmed hero, as
            // doSelect set it to 0 on entry and the back branch leaves it alone.
            nSelectResult = 1;
            clearKey();
            clearPointer();
            if (games) games->nRedrawFlags = 127;
            removeSparkles();
            break;
        case KEY_BACK:
            isHeroPageShown = 0;
            isStatusDone = 1;
            nSelectPage = 0;
            // Slot 0 is selected if it holds a game; otherwise slot 1 is, even when that one is
            // empty too.
            nSaveSlot = isSlotEmpty(0) ? 1 : 0;
            clearKey();
            clearPointer();
            if (games) games->nRedrawFlags = 127;
            removeSparkles();
            break;
        default:
            break;
    }
}

void Catdisp::runOption(int key, int packedTouch) {
    const int w = nScreenWidth;
    int code = key;
    if (packedTouch) {
        const int tx = packedTouch >> 16, ty = packedTouch & 0xFFFF;
        ClearPointerRect();
        short point[2] = {0, 0};
        Fin_getFrame(nullptr, vecUI60, w / 2, nScreenHeight / 2, 0, 4, point);
        setPointerRect(0, point[0] - 50, point[1] - 50, 100, 100, KEY_BACK);
        // The row is settled before the two small rectangles are placed, so they lie on the row
        // just touched: row 2 puts them at y 257. One touch can therefore move to a row and change
        // its value.
        const int row = getPointerNum(tx, ty, 4, 1, w / 2 - 180, 40, 360, 100, 0, 0);
        if (row >= 0) nOptionCursor = row;
        setPointerRect(2, w / 2 - 26, nOptionCursor * 100 + 57, 60, 60, -3);
        setPointerRect(3, w / 2 + 71, nOptionCursor * 100 + 57, 60, 60, -4);
        code = PointerArea(tx, ty);
    }
    // A touch on a row beside those rectangles has already moved nOptionCursor, but it gives code
    // 0 and so leaves without saving.
    if (code == 0) return;
    nOptionCursor = runLRUD(nOptionCursor, 4, code, 6);
    switch (nOptionCursor) {
        case 0: {
            const int value = runLRUD(nVolumeLevel, 2, code, 5);
            nVolumeLevel = static_cast<uint8_t>(value);
            // Both flags go up first and are taken back at level 0, after the stopping call to
            // playSound. Any level above 0 therefore also turns effects on again, even if row 1
            // had switched them off.
            isMusicOn = 1;
            isSoundOn = 1;
            if (value == 0) {
                playSound(-1, -1);
                isMusicOn = 0;
                isSoundOn = 0;
            } else if (nPrevCanvasStatus == CANVAS_MENU) {
                playSound(99, -1);
            } else {
                const int map = games ? games->nCurMap : -1;
                // Entries are lowered by one, so 3 is passed as 2. With no game, or a map outside
                // the table, 0 is passed instead.
                playSound(map >= 0 && map < SoundTable::MAP_COUNT ? sound[map] - 1 : 0, -1);
            }
            break;
        }
        case 1: {
            const int value = runLRUD(nEffectLevel, 2, code, 5);
            nEffectLevel = static_cast<uint8_t>(value);
            isSoundOn = value > 0;
            break;
        }
        case 2:
        case 3:
            if (games) {
                uint8_t& level = games->optionLevels[nOptionCursor - 2];
                // Levels are stored in tens but stepped in units: 70 goes in as 7, and an answer
                // of 8 is stored as 80. The division drops any remainder, so 75 also goes in as 7.
                // Rows 2 and 3 use entries 0 and 1.
                level = static_cast<uint8_t>(10 * runLRUD(level / 10, 10, code, 5));
            }
            break;
        default:
            break;
    }
    // Every non-zero code gets here, the closing ones included, so the settings are saved before
    // the status is marked done.
    RMSMg::getInstance(games)->saveSetting();
    clearKey();
    clearPointer();
    // A touch can close the page only with -7, from rectangle 0; the other codes in this test come
    // from keys.
    if (code == 105 || code == -5 || code == -6 || code == -7 || code == -8) {
        isStatusDone = 1;
        if (games) games->nRedrawFlags = 127;
    }
}

// Adds the amount to each of the three 8-bit channels and clamps it, so a bright channel cannot
// carry into the next: 0x10F080 plus 0x20 gives 0x30FFA0, the middle 0x110 being cut to 0xFF.
// Negative amounts darken down to 0, and bits above the 24 colour bits are dropped.
void Catdisp::setColor(GTW::Graphics* /*g*/, int colour, int amount, int& result) {
    result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int channel = std::clamp(((colour >> shift) & 0xFF) + amount, 0, 255);
        result |= channel << shift;
    }
}

void Catdisp::drawMusic(GTW::Graphics* /*g*/, int /*value*/) {}
