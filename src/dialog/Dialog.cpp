/*
 * Runs the game's single message box: story lines, questions, option menus, scrolling credits,
 * fading titles and opening pictures. A caller stores an action with setDialogInfo and opens the
 * box through alert, ask or select, which return at once after setInfo has laid out the text. From
 * then on doKey, called per tick, turns keys and touches into nAnswer, and runAction carries out
 * the stored action and closes the box. draw paints the same state and also moves the scrolling
 * types forward. A null strInfo means that no box is open.
 */
#include "dialog/Dialog.h"

#include <algorithm>

#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "canvas/TouchInput.h"
#include "dialog/DialogPending.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gtw/Graphics.h"
#include "gtw/Memory.h"
#include "gtw/Text16.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "save/RMSMg.h"
#include "shell/SceneLayer.h"
#include "world/GameShare.h"
#include "world/Games.h"

// The text lines and the title counter are static, so there is one open box for the whole program.
// strInfo holds the wrapped lines and B_strInfo a second copy for the paged story view; both are
// owned here and deleted on reset.
std::vector<std::string>* Dialog::strInfo = nullptr;
int Dialog::strInfoLength = 0;
int Dialog::strLength = 0;
std::vector<std::string>* Dialog::B_strInfo = nullptr;
int Dialog::nSetColor = 0;

namespace {

constexpr int kBoxWidth = 784;
constexpr int kWrapWidth = 600;
constexpr int kCreditsWidth = 800;
constexpr int kCraftSound = 65;
// Ticks of the opening pictures 0-3.
constexpr int kPictureTicks[4] = {180, 350, 240, 182};

// The enum is local to this file and setDialogInfo takes a plain int, so callers elsewhere depend
// on these numbers. A number without a case in runAction just closes the box.
enum Action : int {
    ACT_NONE = 0,
    ACT_BAG_ITEM = 1,
    ACT_SCRIPT_QUESTION = 2,
    ACT_SCRIPT_CHOICE = 7,
    ACT_SCRIPT_PURCHASE = 12,
    ACT_CRAFT = 13,
    ACT_TALK = 21,
    ACT_BACK_TO_MENU = 32,
    ACT_SCRIPT_SELECTION = 35,
    ACT_BAG_FULL = 36,
    ACT_CLEAR_SLOT = 37,
    ACT_OPENING_PICTURE = 38,
    ACT_PET_MAX_LEVEL = 40,
    ACT_ULTIMATE = 42,
};

// One bought page costs 20 diamonds and adds 16 slots.
constexpr int kBagPageSlots = 16;
constexpr int kBagPagePrice = 20;
constexpr int kUltimatePrice = 60;
constexpr int kEmptySlotLine = 81;  // the running game's text line of an empty save slot

// The converted buffer is released with free, not delete. A null result becomes an empty string,
// since building a std::string from null is undefined.
std::string withoutMarks(const std::string& text) {
    std::vector<GTW::wchar16> chars, clean;
    GTW::UTF8toUCS2Code(text.c_str(), chars);
    GTW::fitterString(chars.data(), clean);
    char* bytes = GTW::UCS2toUTF8Code(clean.data());
    std::string out = bytes ? bytes : "";
    std::free(bytes);
    return out;
}

void hideBlackScreen() {
    eng::Node* layer = getSceneLayer(LAYER_SCREEN_EFFECT);
    eng::Node* black = layer ? layer->getChildByTag(TAG_BLACK_LAYER) : nullptr;
    if (black) black->setVisible(false);
}

}  // namespace

// Strips colour marks for drawing: '|' goes, and '&' goes together with a digit behind it. "&3Hi|
// you" becomes "Hi you", and "A&B" becomes "AB" because B is no digit. Going byte by byte is fine
// for UTF-8, as these ASCII values do not occur inside longer characters. The result is appended,
// so callers pass an empty string.
void fitterString2(const std::string& text, std::string& out) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '|') continue;
        if (c == '&') {
            if (i + 1 >= text.size()) {
                out += c;  // a final '&' is kept
            } else if (text[i + 1] >= '0' && text[i + 1] <= '9') {
                ++i;  // the colour digit goes with it
            }
            continue;
        }
        out += c;
    }
}

Dialog* Dialog::getInstance(Games* g) {
    // Created on the first call and kept until the program ends; the argument of later calls is
    // ignored.
    static Dialog* instance = new Dialog(g);
    return instance;
}

Dialog::Dialog(Games* g) : canvas(disp), game(g) {}

// The canvas's game, not the one the dialog was made with: a game started
// again in the same run has a new one.
Games* Dialog::currentGame() const { return disp ? disp->games : nullptr; }

int Dialog::lineHeight() const { return disp ? disp->nLineHeight : 28; }
int Dialog::screenW() const { return disp ? disp->nScreenWidth : 0; }
int Dialog::screenH() const { return disp ? disp->nScreenHeight : 0; }

// Stores what runAction will need once the player answers. Texts and numbers are copied, but owner
// and pointers are kept raw, so what they point to must live until then. Neither setInfo nor the
// openers touch the action, while closing a box clears it, so call this after the previous box has
// closed.
void Dialog::setDialogInfo(void* owner, const int* ints, int nInts, const std::string* texts, int nTexts,
                           void** ptrs, int nPtrs, int action) {
    auto clamp = [](int n, const char* what) {
        if (n > kMaxActionArgs) eng::log("Dialog::setDialogInfo: %d %s, keeping %d", n, what, kMaxActionArgs);
        // Too many arguments are logged and cut, and a negative count becomes 0. Old values beyond
        // the new count stay in the arrays, which is why readers compare with the count first.
        return std::max(0, std::min(n, int(kMaxActionArgs)));
    };
    pOwner = owner;
    nActionIntCount = ints ? clamp(nInts, "ints") : 0;
    for (int i = 0; i < nActionIntCount; ++i) nActionInts[i] = ints[i];
    nActionTextCount = texts ? clamp(nTexts, "texts") : 0;
    for (int i = 0; i < nActionTextCount; ++i) strActionTexts[i] = texts[i];
    nActionPtrCount = ptrs ? clamp(nPtrs, "pointers") : 0;
    for (int i = 0; i < nActionPtrCount; ++i) pActionPtrs[i] = ptrs[i];
    nAction = action;
}

// Opens an option menu and does not wait: -1 only says there is no choice yet. The choice arrives
// later in nAnswer, with the row number in its second byte. Both flag values have a bit within the
// mask 7, so the box counts as one with buttons.
int Dialog::select(const std::string& text, const std::vector<std::string>& options, bool withCancel) {
    Games* const games = currentGame();
    if (games) games->isTextSpeech = 0;
    if (disp) disp->clearPointer();
    setInfo(text, withCancel ? 11 : 9, 0, &options, nullptr, 0);
    return -1;
}

bool Dialog::ask(const std::string& text, int type) {
    Games* const games = currentGame();
    if (games) games->isTextSpeech = 0;
    setInfo(text, 11, 0, nullptr, nullptr, type);
    // No answer exists yet, so false is not a "no"; the real one comes through nAnswer or the
    // stored action.
    return false;
}

int Dialog::alert(const std::string& text, short* picture, int type) {
    Games* const games = currentGame();
    // Story lines, type 1, keep the speech flag their caller has set, because doKey uses it to let
    // the back key skip the whole speech. Other types clear it.
    if (games && type != 1) games->isTextSpeech = 0;
    setInfo(text, DIALOG_ALERT, 0, nullptr, picture, type);
    return 0;
}

// Resets the answer, splits the text and works out the size and place of the box. The type decides
// how lines are split, how tall the box is and where it sits. The picture is borrowed and the
// options are copied; an empty option list counts as none. Without a canvas the line list is
// empty, yet strInfo is still set and the box counts as open.
int Dialog::setInfo(const std::string& text, int flags, int autoAnswer, const std::vector<std::string>* options,
                    short* picture, int type) {
    const std::string shown = withoutMarks(text);
    nAutoAnswer = autoAnswer;
    nSetColor = 0;
    nAnswer = 0;
    delete strOptions;
    strOptions = (options && !options->empty()) ? new std::vector<std::string>(*options) : nullptr;
    nType = uint8_t(type);
    pPicture = picture;
    nFlags = uint8_t(flags);
    nBoxWidth = kBoxWidth;
    nScroll = 0;
    nStepLine = 0;
    if (type == 11) nPictureTicks = 0;

    const int L = lineHeight();
    const int W = screenW(), H = screenH();
    nOptionRowHeight = int16_t(L + 20);
    std::vector<std::string> lines;
    // Titles break only at '$', as their author placed the breaks; the types below wrap by pixel
    // width.
    if (type == 6 || type == 8) {
        Catdisp::splitString(shown, '$', lines);
    } else if (type == 11) {
        // Type 11 ignores the given text. draw does not print this line, but the list has to exist
        // for doKey to keep counting the picture's ticks.
        lines.assign(1, "开场cg");
    } else if (disp) {
        const int width = type == 3 ? W - 16 : (type == 4 || type == 5) ? kCreditsWidth : kWrapWidth;
        disp->splitString(shown, width, false, 0, true, lines);
    }
    delete strInfo;
    strInfo = new std::vector<std::string>(std::move(lines));
    strInfoLength = strLength = int(strInfo->size());
    const int n = strInfoLength;

    int box = n * L, textH = n * L;
    if (type == 0) {
        // With L = 28 and three lines this gives 3 * 31 = 93, or 124 when the box has a "no"
        // button. drawMessage later divides the height by L to learn how many rows fit.
        textH = ((flags & DIALOG_NO) ? n + 1 : n) * (L + 3);
        box = std::max(n * L, textH);
    } else if (type == 1) {
        textH = 5 * L;
        box = std::max(5 * L, n * L);
    } else if (type == 2) {
        // A speaker name takes a line of its own, so strSpeaker has to be set before the box is
        // opened.
        box = std::max(4 * L, (strSpeaker.empty() ? n : n + 1) * L);
        textH = box;
        // Borrowed from the vecUI1 set and valid only while that set stays loaded.
        if (disp && disp->vecUI1 && disp->vecUI1->size() > 1) pPicture = static_cast<short*>(disp->vecUI1->elementAt(1));
    }
    const bool buttons = (flags & 7) != 0;
    if (buttons) box += L / 2;
    delete strOptionLines;
    strOptionLines = nullptr;
    if (strOptions) {
        strOptionLines = new std::vector<std::string>(*strOptions);
        const int extra = int(strOptions->size()) * nOptionRowHeight + 5;
        box += extra;
        textH += extra;
    }
    if (disp) {
        // With H = 480, L = 28 and a box of 600, 144 / 28 gives 5 hidden lines, 7 with buttons,
        // and the box is cut to 456. max(1, L) guards the division.
        if (box >= H - 23) {
            // Hidden lines come from the height before the cut.
            disp->nMenuCount = (box - H + 24) / std::max(1, L) + (buttons ? 2 : 0);
            box = H - 24;
        } else {
            disp->nMenuCount = 0;
        }
    }
    nBoxHeight = int16_t(box);
    nTextHeight = int16_t(textH);
    // Menus are centred and other boxes sit 4 pixels above the bottom edge; types 1, 2 and 3
    // replace this value below.
    nBoxTop = int16_t(strOptions ? (H - box) / 2 : H - box - 4);
    if (type == 2) {
        nBoxTop = int16_t((H - box) / 2);
        nStepSpeed = 100;
        nBystep(*strInfo, box, false, W, nBoxTop, 0);
    } else if (type == 3) {
        nBoxTop = int16_t(H * 3 / 4);
    } else if (type == 1) {
        // Story boxes are placed by the text height, not by the box height, so their top stays put
        // however many lines the speech has. doKey repeats this formula each tick, so change both
        // together.
        nBoxTop = int16_t(H - textH - 5);
        nStepSpeed = 100;
        nBystep(*strInfo, textH, false, W, nBoxTop, 0);
    }
    return 0;
}

// Makes the copy that story pages are drawn from; the layout arguments are unused. The old copy is
// deleted before lines is read, so lines must not be B_strInfo itself.
void Dialog::nBystep(const std::vector<std::string>& lines, int, bool, int, int, int) {
    clearStepMessage();
    if (disp) disp->clearKey();
    B_strInfo = new std::vector<std::string>(lines);
    std::vector<std::string>& story = *B_strInfo;
    for (size_t i = 0; i + 1 < story.size(); ++i) {
        // A colour opened by '&' and still open at the line's end carries on.
        const std::string& line = story[i];
        const size_t amp = line.rfind('&');
        if (amp == std::string::npos || amp + 1 >= line.size()) continue;
        const char digit = line[amp + 1];
        if (digit < '0' || digit > '9') continue;
        if (line.find('|', amp) != std::string::npos) continue;
        // "&2red" followed by "more" turns the second line into "&2more". The loop runs forward,
        // so a colour that stays open passes on from line to line until a '|' ends it.
        story[i + 1] = std::string("&") + digit + story[i + 1];
    }
}

void Dialog::clearStepMessage() {
    nStepCounter = 0;
    nStepCounter2 = 0;
    delete B_strInfo;
    B_strInfo = nullptr;
}

// Empties the box but leaves nAnswer, nType, the picture and the action arguments alone. runAction
// relies on that: it closes first and still reads the price, the record and the chosen row
// afterwards.
void Dialog::resetDialog() {
    nBoxWidth = nBoxHeight = nTextHeight = nBoxTop = 0;
    nFlags = 0;
    strSpeaker.clear();
    nAction = 0;
    clearStepMessage();
    delete strInfo;
    strInfo = nullptr;
    strInfoLength = strLength = 0;
    delete strOptionLines;
    strOptionLines = nullptr;
    delete strOptions;
    strOptions = nullptr;
    nStepLine = 0;
    nScroll = 0;
}

// Drops the text and the borrowed picture but keeps the action, flags and speaker, unlike
// resetDialog. With strInfo null, doKey and draw return at once.
void Dialog::freeDialog() {
    pPicture = nullptr;
    delete strOptionLines;
    strOptionLines = nullptr;
    delete strInfo;
    strInfo = nullptr;
    strInfoLength = strLength = 0;
    clearStepMessage();
}

void Dialog::close() {
    resetDialog();
    if (disp) disp->clearKey();
}

// The trigger record (pointer argument 0) goes on: waiting value, and the
// next script word when advance is set.
void Dialog::continueTrigger(int waiting, bool advance) {
    // The cast is unchecked. Type 11 boxes come here whatever their action is, so their pointer
    // argument 0 has to be a GameShare or be left out.
    GameShare* record = nActionPtrCount > 0 ? static_cast<GameShare*>(pActionPtrs[0]) : nullptr;
    if (!record) return;
    if (advance) ++record->nPc;
    record->nStep = waiting;
}

// Translates a touch into the key that doKey would get from a button. The shared rectangles are
// cleared first, as another handler may have left records there. In several branches the key keeps
// its old value when nothing is hit.
void Dialog::touchToKey(int packedTouch, int& key) {
    Catdisp::ClearPointerRect();
    if (!disp || packedTouch == 0) return;
    const int x = touchX(packedTouch), y = touchY(packedTouch);
    const int L = lineHeight(), W = screenW(), H = screenH();
    if (strOptionLines) {
        // The start height and row height must match the option loop in draw, or a touch picks a
        // different row from the one seen.
        const int row = disp->getPointerNum(x, y, int(strOptionLines->size()), 1, 0, nBoxTop + 3 * L - 25, W,
                                            nOptionRowHeight, 0, 0);
        if (row >= 0) {
            nSelected = uint8_t(row);
            key = KEY_CONFIRM;
        }
        // A menu ends here, so the yes and no areas below are not tested; draw leaves those
        // buttons out of menus as well.
        return;
    }
    if ((nFlags & 7) == 0) {
        if (nType == 4) {
            // Credits can be left through the bottom right corner, 400 by 100 pixels.
            disp->setPointerRect(0, W - 400, H - 100, 400, 100, KEY_BACK);
            // A touch elsewhere during the credits also replaces the incoming key, by whatever
            // PointerArea answers.
            key = disp->PointerArea(x, y);
        } else if (nType == 1 || nType == 11) {
            // The touch areas are 200 pixel squares centred on parts of the drawn frames. Story
            // lines get a confirm and a back area, opening pictures just the back area. slot++
            // keeps the records adjacent when a frame lookup fails.
            short at[2] = {0, 0};
            int slot = 0;
            if (nType == 1 && disp->Fin_getFrame(nullptr, disp->vecUI31, W / 2, H, 0, 0, at))
                disp->setPointerRect(slot++, at[0] - 100, at[1] - 100, 200, 200, KEY_CONFIRM);
            if (disp->Fin_getFrame(nullptr, disp->vecUI31, W, 0, 4, 0, at))
                disp->setPointerRect(slot++, at[0] - 100, at[1] - 100, 200, 200, KEY_BACK);
            key = disp->PointerArea(x, y);
        } else {
            // For the remaining types without buttons a touch at any point counts as the centre
            // key, which closes the box.
            key = KEY_FIRE;
        }
    }
    if (nFlags & DIALOG_NEXT_AREA) {
        // With W = 800 and a box 784 wide the right edge is 792, so the area covers x 780 to 792
        // below the last text line.
        const int right = (W + nBoxWidth) / 2;
        const int lastLine = nBoxTop + lineCount() * L;
        if (x >= right - 12 && x <= right && y >= lastLine && y <= nBoxTop + nBoxHeight) key = KEY_FIRE;
    }
    if (nFlags & (DIALOG_YES | DIALOG_NO)) {
        short yes[2] = {0, 0}, no[2] = {0, 0};
        // For a part at (300, 200) the area starts at (240, 150) and is 120 by 50, so it reaches
        // up from the part's own height. Frame 5 parts 2 and 3 are the ones draw paints as
        // buttons; keep both places alike.
        if (disp->Fin_getFrame(nullptr, disp->vecUI31, W / 2, H / 2, 5, 2, yes))
            disp->setPointerRect(0, yes[0] - 60, yes[1] - 25 - 25, 120, 50, KEY_CONFIRM);
        if (disp->Fin_getFrame(nullptr, disp->vecUI31, W / 2, H / 2, 5, 3, no))
            disp->setPointerRect(1, no[0] - 60, no[1] - 25 - 25, 120, 50, KEY_BACK);
        const int hit = disp->PointerArea(x, y);
        if (hit) key = hit;
    }
}

// One tick of the open box. Types that run on time are advanced or ended first and return early
// when finished. After that a touch becomes a key, the key becomes an answer, and a final answer
// goes to runAction.
void Dialog::doKey(int key, int packedTouch) {
    Games* const games = currentGame();
    if (!strInfo) return;
    const int L = lineHeight(), H = screenH();
    if (games && games->nTouchDelay > 0) --games->nTouchDelay;
    if (disp) disp->nMenuCursor = 0;

    const int lines = lineCount();
    switch (nType) {
        case 1:
            nBoxTop = int16_t(H - nTextHeight - 5);
            nStepSpeed = 100;
            key = 0;  // story lines advance by touch only
            break;
        case 2:
            nBoxTop = int16_t((H - nBoxHeight) / 2);
            nStepSpeed = 100;
            // Builds the story copy anew each tick, which also resets the step counters.
            if (strInfo) nBystep(*strInfo, nBoxHeight, false, screenW(), nBoxTop, 0);
            break;
        case 3:
            nBoxTop = int16_t(H * 3 / 4);
            break;
        case 4:
            // draw adds 4 to nScroll per frame, so this limit is when the last line has left the
            // top. Ten lines with L = 28 and H = 480 need 760, or 190 frames.
            if (nScroll >= lines * L + H) {
                if (nAction == ACT_TALK) runAction(KEY_CONFIRM);
                nScroll = 0;
                nAnswer = ANSWER_YES;
                close();
                return;
            }
            break;
        case 5:
            if (nScroll < lines * L + H) {
                // draw moves this type by 1 per frame; a key or touch adds 4 more per tick to
                // hurry it along.
                if (key != 0 || packedTouch != 0) nScroll += 4;
            } else {
                nScroll = 0;
                const int action = nAction;
                nAnswer = ANSWER_YES;
                if (action == ACT_TALK) runAction(KEY_CONFIRM);
                close();
                return;
            }
            break;
        case 6:
        case 8:
            // Counts 0 to 100 as the clock of the fade. draw derives the opacity from it, so both
            // places must agree on the length.
            if (nSetColor < 100) {
                ++nSetColor;
            } else if (nAction == ACT_TALK) {
                nAnswer = ANSWER_YES;
                runAction(KEY_CONFIRM);
                nSetColor = 0;
                close();
                return;
            } else {
                // Without a talk action nothing would close a finished title.
                nSetColor = 0;
                nAnswer = ANSWER_YES;
                close();
                return;
            }
            break;
        case 11: {
            ++nPictureTicks;
            // nTextSound serves as the picture number here; picture 0 lasts 180 ticks.
            const int picture = games ? games->nTextSound : 0;
            const int length = (picture >= 0 && picture < 4) ? kPictureTicks[picture] : 0;
            if (nPictureTicks >= length) {
                // A picture number without a length ends at once.
                nPictureTicks = 0;
                continueTrigger(0, true);
                nAnswer = ANSWER_YES;
                close();
                return;
            }
            break;
        }
        default:
            break;
    }

    // An answer stays in nAnswer until the next setInfo, so input is ignored once one has been
    // given.
    if (nAnswer == 0) touchToKey(packedTouch, key);
    if (key != 0 && nAnswer == 0) {
        if (strOptionLines) {
            nSelected = uint8_t(Catdisp::runLRUD(nSelected, int(strOptionLines->size()), key, 6));
        } else if (disp && disp->nMenuCount > 0) {
            disp->nMenuCursor = Catdisp::runLRUD(disp->nMenuCursor, disp->nMenuCount + 1, key, 2);
        }
        if (key == KEY_BACK) {
            if (nType == 11) {
                // The delay of 8 ticks set below keeps one long touch from skipping several
                // pictures in a row. The script is moved on right here, and the return bypasses
                // runAction.
                if (!games || games->nTouchDelay == 0) {
                    if (disp) disp->skipSound(games ? games->nTextSound : 0);
                    nPictureTicks = 0;
                    if (games) games->nTouchDelay = 8;
                    continueTrigger(0, true);
                    nAnswer = ANSWER_YES;
                    close();
                }
                return;
            }
            nScroll = 0;
            // Back during a speech skips all of it: isTextSkipped also turns off the paging below.
            // Otherwise it means "no" where that button exists and "closed" where there are no
            // buttons. A box with just a "yes" button stays unanswered.
            if (games && games->isTextSpeech) {
                games->isTextSkipped = 1;
                nAnswer = ANSWER_YES;
            } else if ((nFlags & 7) == 0) {
                nAnswer = ANSWER_CLOSED;
            } else if (nFlags & DIALOG_NO) {
                nAnswer = ANSWER_NO;
            } else if (nFlags & DIALOG_NEXT_AREA) {
                nAnswer = ANSWER_CLOSED;
            }
            hideBlackScreen();
        } else if (key == KEY_CONFIRM) {
            if (nFlags & DIALOG_YES) nAnswer = ANSWER_YES;
            else if ((nFlags & 7) == 0 || (nFlags & DIALOG_NEXT_AREA)) nAnswer = ANSWER_CLOSED;
        } else if (key == KEY_NO) {
            if (nFlags & DIALOG_NO) nAnswer = ANSWER_NO;
        } else if (key == KEY_FIRE && (nFlags & 7) == 0) {
            nAnswer = ANSWER_CLOSED;
        }
        // Tests the whole flag byte, not just the button bits, so a box opened with the alert flag
        // is not answered this way.
        if (nAutoAnswer > 0 && nFlags == 0) nAnswer = ANSWER_YES;
        // The chosen row goes above the answer code: row 2 is stored as 2 << 8 with the code in
        // the low byte. Readers therefore mask with 0xFF before comparing.
        if (nAnswer != 0 && strOptionLines) nAnswer |= nSelected << 8;
        // Story text turns two lines at a time. With five lines the first two answers move
        // nStepLine to 2 and 4 and are cancelled; the third finds 4 + 2 < 5 false and goes
        // through. byStepDrawMessage is asked for two lines too, so the step and that count belong
        // together.
        if (nAnswer != 0 && nType == 1 && nStepLine + 2 < lines && !(games && games->isTextSkipped)) {
            nStepLine += 2;
            nAnswer = 0;
        }
        if (nAnswer != 0) runAction(key);
        if (games) {
            games->nRedrawFlags |= 1;
            // draw reads this word as its animation counter.
            ++games->statusRecord.words[0];
        }
        if (disp) ++disp->nFrameCount;
    }
    // Read after runAction on purpose: a closed box has no flags left, while an alert opened by
    // the action is seen at once.
    if (nFlags & DIALOG_ALERT) {
        if (games) games->nRedrawFlags = 127;
    }
    if (disp) disp->clearPointer();
    Catdisp::ClearPointerRect();
}

// Carries out the action chosen in setDialogInfo. In the usual pattern the box is closed before
// the effect, because the effect may open a new box that a later close would wipe out. Changes to
// diamonds or goods come before AutoSave so that the save includes them.
void Dialog::runAction(int key) {
    Games* const games = currentGame();
    // The low byte is the answer and the next byte the option row, as packed by doKey.
    const bool confirmed = (nAnswer & 0xFF) == ANSWER_YES;
    const int arg0 = nActionIntCount > 0 ? nActionInts[0] : 0;
    switch (nAction) {
        case ACT_SCRIPT_CHOICE:
            if (games) games->getSetStatus(STATUS_GAME, GS_SCRIPT, true);
            // The waiting script reads 1 as yes and 2 as anything else; the script word itself is
            // not advanced.
            continueTrigger(confirmed ? 1 : 2, false);
            close();
            break;
        case ACT_SCRIPT_PURCHASE: {
            GameShare* record = nActionPtrCount > 0 ? static_cast<GameShare*>(pActionPtrs[0]) : nullptr;
            // 2 stands for "not bought", whether the player refused or had too few diamonds. Only
            // a completed payment turns it into 1.
            int value = 2;
            close();
            if (confirmed && disp) {
                if (disp->nDiamond < arg0) {
                    // close has already run, so this alert survives, and it has no action of its
                    // own.
                    alert(GameText::txtInsufficientDiamonds, nullptr, 2);
                } else {
                    disp->reduceDiamond(arg0);
                    value = 1;
                }
            }
            if (games) games->getSetStatus(STATUS_GAME, GS_SCRIPT, true);
            if (record) record->nStep = value;
            break;
        }
        case ACT_CRAFT:
            if (!confirmed) {
                close();
                break;
            }
            // A busy crafting screen ignores the confirm; the box closes all the same.
            if (DialogPending::isCombiningBusy(games)) {
                close();
                break;
            }
            close();
            // Argument 0 is the price, 1 the recipe and 2 the piece. The balance is checked now,
            // not when the box was opened.
            if (disp && disp->nDiamond >= arg0) {
                disp->reduceDiamond(arg0);
                const int recipe = nActionIntCount > 1 ? nActionInts[1] : 0;
                const int piece = nActionIntCount > 2 ? nActionInts[2] : 0;
                DialogPending::giveCombiningResult(games, recipe, piece, nActionPtrCount > 0 ? pActionPtrs[0] : nullptr);
                if (games && games->player) games->player->addObj(recipe, 0, 1, true, 4);
                DialogPending::addToTempGoods(games, recipe);
                if (games) ++games->nDirectCraftCount;
                ++disp->nCraftCount;
                disp->playSound(kCraftSound);
                CommonAnimation::flashString(GameText::txtSuccessfulPurchase, false);
                disp->AutoSave();
            } else {
                CommonAnimation::flashString(GameText::txtInsufficientDiamonds, false);
            }
            break;
        case ACT_TALK: {
            // [scripts] a line of a script's text step: the text step moves on.
            GameShare* record = nActionPtrCount > 0 ? static_cast<GameShare*>(pActionPtrs[0]) : nullptr;
            close();
            // Step 8 hands the answered line to the script runner; other talk records get step 0
            // and move to their next word.
            if (record && record->nStep == 8 && games && games->gameShare) {
                games->gameShare->textLineAnswered(record);
                break;
            }
            // The talking NPC's line counter lives in the world object; until it
            // is built every answered line ends the talk.
            continueTrigger(0, true);
            break;
        }
        case ACT_SCRIPT_SELECTION: {
            // [scripts] the chosen option, from 1, becomes the record's value
            // and the per-choice words of kind 11 run.
            GameShare* record = nActionPtrCount > 0 ? static_cast<GameShare*>(pActionPtrs[0]) : nullptr;
            const int option = (nAnswer >> 8) & 0xFF;
            const bool chosen = (nAnswer & 0xFF) != ANSWER_NO && (nAnswer & 0xFF) != ANSWER_CLOSED;
            close();
            if (games) games->getSetStatus(STATUS_GAME, GS_SCRIPT, true);
            if (record) {
                // Counting from 1 leaves 0 free for "cancelled": row 2 is stored as 3.
                record->nValue = chosen ? option + 1 : 0;
                record->nStep = 5;
            }
            break;
        }
        case ACT_BACK_TO_MENU:
            if (confirmed && disp) {
                disp->backToMainMenu();
            } else {
                close();
            }
            break;
        case ACT_BAG_FULL:
            close();
            if (confirmed && disp && disp->nDiamond >= kBagPagePrice) {
                disp->reduceDiamond(kBagPagePrice);
                // The page count and the hero's capacity describe the same purchase, so they are
                // raised together and then saved.
                ++disp->nBagPages;
                if (games && games->player) games->player->nBagCapacity += kBagPageSlots;
                disp->AutoSave();
                CommonAnimation::flashString(GameText::txtBuySuccess, false);
            } else if (confirmed && disp) {
                CommonAnimation::flashString(GameText::txtInsufficientDiamonds, false);
            }
            break;
        case ACT_CLEAR_SLOT:
            close();
            if (confirmed && disp) {
                const int slot = disp->nDeleteSlot;
                // The size check covers a missing or shorter text table; the slot text is then an
                // empty string.
                const std::string empty = (games && int(games->strTextLines.size()) > kEmptySlotLine)
                                              ? games->strTextLines[kEmptySlotLine]
                                              : std::string();
                // The slot text has to be replaced before saveSetting writes it and before the
                // page is chosen again.
                if (slot >= 0 && slot < 3) RMSMg::nStrSave[slot] = empty;
                RMSMg::getInstance(games)->saveSetting();
                // The slot page again, or the hero page when no slot is left in use.
                disp->chooseSelectPage(true);
                if (disp->nSelectPage == 1) disp->nHeroChoice = 0;
            }
            break;
        case ACT_OPENING_PICTURE:
            break;  // type 11 answers on its own
        case ACT_PET_MAX_LEVEL: {
            close();
            const int price = DialogPending::petScreenPrice(games);
            const int pet = DialogPending::petScreenChosenPet(games);
            // A negative price or pet number from the pet screen means there is nothing to buy,
            // and pet < 60 bounds the index into petRecords.
            if (confirmed && disp && price >= 0 && pet >= 0 && pet < 60 && disp->nDiamond >= price) {
                disp->reduceDiamond(price);
                // The level is written before setPetMaxLevelData and the screen refresh, which are
                // both called for the same pet.
                disp->petRecords[pet].nLevel = 37;
                disp->setPetMaxLevelData(pet);
                DialogPending::petScreenRefresh(games, pet);
                disp->AutoSave();
            }
            break;
        }
        case ACT_ULTIMATE:
            close();
            if (confirmed && disp && disp->nDiamond >= kUltimatePrice) {
                disp->reduceDiamond(kUltimatePrice);
                disp->isDazhaoBought = 1;
                disp->AutoSave();
                CommonAnimation::flashString(GameText::txtSuccessfulPurchase, false);
            }
            break;
        case ACT_SCRIPT_QUESTION:
            // The answer stays in nAnswer for the script; the box must go or
            // the game would wait behind it for good.
        default:
            close();
            break;
    }
    (void)key;
}

// ---- drawing ----

void Dialog::drawMessage(GTW::Graphics* g, int x, int y, int, int height, const std::vector<std::string>& lines,
                         int first, short*, int colour, int outline, bool, int count) {
    if (!disp) return;
    const int L = std::max(1, lineHeight());
    const int rows = height / L;
    const int last = std::min(count, int(lines.size()));
    for (int i = 0; i < rows && first + i < last; ++i) {
        std::string clean;
        fitterString2(lines[size_t(first + i)], clean);
        disp->drawDString5(clean, x + 1, y + 1 + i * L, g, colour, outline, GTW::ANCHOR_TOP | GTW::ANCHOR_LEFT);
    }
}

// Draws one page of a story line: portrait, name plate and up to count lines starting at
// nStepLine, the page position that doKey moves.
void Dialog::byStepDrawMessage(GTW::Graphics* g, int, int y, short* portrait, int count, int) {
    Games* const games = currentGame();
    if (!disp || !B_strInfo) return;
    const int W = screenW(), H = screenH(), L = lineHeight();
    const int counter = games ? games->statusRecord.words[0] : 0;
    if (nType == 1 && portrait) {
        // Side 1 puts the portrait 100 pixels from the left edge, other values 100 from the right;
        // the name plate frame follows the same side.
        const int px = nSpeakerSide == 1 ? 100 : W - 100;
        disp->drawFrame(g, portrait, px, H - 100, counter / 2, -1, nullptr, 255, false, 1, 0, 0);
    }
    if (!strSpeaker.empty() && (nType == 1 || (nType == 2 && pPicture))) {
        const int frame = (nType == 2 || nSpeakerSide == 1) ? 3 : 2;
        disp->drawUI(g, disp->vecUI2, W / 2, H, frame, -1, nullptr, 255, 0);
        // The start value is the fallback if Fin_getFrame finds no position, as its result is not
        // checked.
        short at[2] = {short(W / 2), short(H)};
        disp->Fin_getFrame(nullptr, disp->vecUI2, W / 2, H, frame, 0, at);
        disp->drawDString5(strSpeaker, at[0], at[1], g, 0xFFFFFF, 0x512706,
                           GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER);
    }
    // The text goes to the items layer with a larger font size. Both target and size are put back
    // at the end, or later drawing with this Graphics would inherit them.
    eng::Node* previous = g->drawTarget;
    if (eng::Node* items = getSceneLayer(LAYER_ITEMS)) g->drawTarget = items;
    g->setGsize(30);
    const std::vector<std::string>& story = *B_strInfo;
    for (int i = 0; i < count && nStepLine + i < int(story.size()); ++i) {
        std::string clean;
        fitterString2(story[size_t(nStepLine + i)], clean);
        g->drawString(clean, W / 2 - 350, y + 10 + i * (L + 20), 0x000000, GTW::ANCHOR_TOP | GTW::ANCHOR_LEFT, 255);
    }
    g->resetGsize();
    g->drawTarget = previous;
}

// Paints the box by type, then the options, hints and buttons on top. It is not free of side
// effects: types 4 and 5 move nScroll here, so their speed follows the number of draw calls.
void Dialog::draw(GTW::Graphics* g) {
    Games* const games = currentGame();
    if (!strInfo || !disp || !g) return;
    const int W = screenW(), H = screenH(), L = lineHeight();
    const int cx = W / 2, cy = H / 2;
    const int n = lineCount();
    const int counter = games ? games->statusRecord.words[0] : 0;
    const int centred = GTW::ANCHOR_HCENTER | GTW::ANCHOR_VCENTER;
    switch (nType) {
        case 0: {
            short at[2] = {short(cx), short(cy)};
            // A menu uses light text with a dark outline and just parts 0 and 1 of the frame; a
            // plain box swaps the two colours.
            if (strOptionLines) {
                disp->drawUI(g, disp->vecUI31, cx, cy, 5, 0, nullptr, 255, 0);
                disp->drawUI(g, disp->vecUI31, cx, cy, 5, 1, nullptr, 255, 0);
                disp->Fin_getFrame(nullptr, disp->vecUI31, cx, cy, 5, 1, at);
                drawMessage(g, at[0] - 120, at[1] - 50, 600, nTextHeight, *strInfo, disp->nMenuCursor, nullptr,
                            0xFFFFFF, 0x512706, false, n);
            } else {
                disp->drawUI(g, disp->vecUI31, cx, cy, 5, -1, nullptr, 255, 0);
                disp->Fin_getFrame(nullptr, disp->vecUI31, cx, cy, 5, 1, at);
                drawMessage(g, at[0] - 120, at[1] - 50, 600, nTextHeight, *strInfo, disp->nMenuCursor, nullptr,
                            0x512706, 0xFFFFFF, false, n);
            }
            break;
        }
        case 1:
            g->fillrect(0, 0, W, H, 0x000000, 100);
            if (nStepSpeed == 100) byStepDrawMessage(g, 0, nBoxTop + L / 2 + 4, pPicture, 2, 0);
            break;
        case 2: {
            disp->drawUI(g, disp->vecUI31, cx, cy, 5, 0, nullptr, 255, 0);
            disp->drawUI(g, disp->vecUI31, cx, cy, 5, 1, nullptr, 255, 0);
            short at[2] = {short(cx), short(cy)};
            disp->Fin_getFrame(nullptr, disp->vecUI31, cx, cy, 5, 1, at);
            drawMessage(g, at[0] - 120, at[1] - 50, 600, nTextHeight, *strInfo, disp->nMenuCursor, nullptr, 0x512706,
                        0xFFFFFF, false, n);
            break;
        }
        case 3: {
            RMSMg* rms = RMSMg::getInstance(games);
            // Only the first line is shown, and only while getResult is false.
            if (!(rms && rms->getResult()) && n > 0)
                g->drawString((*strInfo)[0], cx, H - H / 4, 0xFFFFFF, centred, 255);
            break;
        }
        case 4:
            g->fillrect(0, 0, disp->nWindowWidth, disp->nWindowHeight, 0x000000, 75);
            for (int i = 0; i < n && i < 30; ++i)
                g->drawString((*strInfo)[size_t(i)], cx, H - nScroll + i * L, 0xFFFFFF, centred, 255);
            nScroll += 4;
            break;
        case 5:
            for (int i = 0; i < n && i < 30; ++i) {
                // Starts 60 pixels below the screen, and lines vanish once they rise to 120 or
                // higher.
                const int y = H + 60 - nScroll + i * (L + 5);
                if (y > 120) disp->drawDString((*strInfo)[size_t(i)], cx, y, g, 0xFFFFFF, 0x000000, centred);
            }
            ++nScroll;
            break;
        case 6:
        case 8: {
            if (nType == 6) g->fillrect(0, 0, W, H, 0x000000, 255);
            // Opacity grows by 6 per tick and is full from tick 43. After 50 it follows 600 - 6 *
            // tick: still 255 at 51, then 252 at 58 and 0 at 100, where doKey ends the title.
            int alpha = std::min(255, 6 * nSetColor);
            if (nSetColor > 50) alpha = std::max(0, std::min(255, 600 - 6 * nSetColor));
            for (int i = 0; i < n; ++i)
                g->drawString((*strInfo)[size_t(i)], cx, H / 2 - n * 35 + i * 35, 0xFFFFFF, centred, alpha);
            break;
        }
        case 11:
            disp->drawUI(g, disp->vecUI31, W, 0, 4, 0, nullptr, 255, 0);
            break;
        default:
            break;
    }
    if (strOptionLines) {
        // Same start and row height as in touchToKey. Rows that would cross the bottom of the box
        // are left out.
        const int top = nBoxTop + 3 * L - 25;
        for (size_t i = 0; i < strOptionLines->size(); ++i) {
            const int y = top + int(i) * nOptionRowHeight;
            if (y + nOptionRowHeight > nBoxTop + nBoxHeight) break;
            g->drawString((*strOptionLines)[i], cx, y, 0xFFFFFF, GTW::ANCHOR_TOP | GTW::ANCHOR_LEFT, 255);
            disp->drawUI(g, disp->vecUI1, cx - 40, y + L / 2, 4, 18, nullptr, 255, 0);
        }
    }
    if ((nFlags & 7) == 0) {
        if (nType == 1) {
            // The counter divided by 2 cycles through frames 0 to 3, so each lasts two counts.
            disp->drawUI(g, disp->vecUI31, cx, H, (counter / 2) % 4, -1, nullptr, 255, 0);
            disp->drawUI(g, disp->vecUI31, W, 0, 4, 0, nullptr, 255, 0);
        } else if (nType == 0 || nType == 2) {
            // The remainder shifts the marker by 0 to 2 pixels to make it bob.
            disp->drawUI(g, disp->vecUI1, W - 42, nBoxTop + nBoxHeight / 2 - 10 + (counter / 2) % 3, 10, 0, nullptr,
                         255, 0);
        }
    }
    if (nType == 4 || nType == 5 || nType == 6)
        disp->drawUI(g, disp->vecUI1, W - 60, H - 60, 4, 10, nullptr, 255, 0);
    // These are the two parts whose positions touchToKey looks up for its yes and no areas.
    if ((nFlags & DIALOG_NO) && !strOptionLines && nType != 3) {
        disp->drawUI(g, disp->vecUI31, cx, cy, 5, 2, nullptr, 255, 0);
        disp->drawUI(g, disp->vecUI31, cx, cy, 5, 3, nullptr, 255, 0);
    }
}
