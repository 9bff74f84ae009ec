/*
 * Drives the shared Dialog the way the game does: pending() sets the action to carry out, an
 * opener such as ask, alert or select shows the box, and doKey delivers a key or a packed touch.
 * Results are then read from nAnswer, from isOpen and from what the action changed in the canvas,
 * the game or a talk record. Button tests first draw the box and look for its colours in the
 * screenshot, so touches land where a player would see the button.
 */
#include "dialog/Dialog.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "canvas/TouchInput.h"
#include "engine/Layer.h"
#include "objects/XPlayer.h"
#include "present/PresentFixture.h"
#include "save/RMSMg.h"
#include "support/Golden.h"
#include "world/GameShare.h"

namespace {

// Bounding box of the pixels near a colour inside a search region; empty
// (w 0) when none.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    int cx() const { return x + w / 2; }
    int cy() const { return y + h / 2; }
};

// Scans the part of the region that lies inside the bitmap, with x1 and y1 excluded. A pixel
// matches when its red, green and blue differences add up to 40 or less; alpha is ignored. Matches
// in columns 10 to 19 give x 10, w 10 and cx() 15.
Box findColour(const eng::Bitmap& b, uint32_t rgb, int x0, int y0, int x1, int y1) {
    int left = x1, top = y1, right = -1, bottom = -1;
    for (int y = std::max(0, y0); y < std::min(b.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(b.width, x1); ++x) {
            const uint8_t* p = &b.rgba[(size_t(y) * b.width + x) * 4];
            const int d = std::abs(p[0] - int(rgb >> 16 & 0xFF)) + std::abs(p[1] - int(rgb >> 8 & 0xFF)) +
                          std::abs(p[2] - int(rgb & 0xFF));
            if (d > 40) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    // right is still -1 only when no pixel matched, and the empty box then fails the callers'
    // width checks.
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

class DialogBox : public PresentFixture {
protected:
    void SetUp() override {
        PresentFixture::SetUp();
        // The dialog outlives every test's game: it must act on the canvas's.
        dialog = Dialog::getInstance(nullptr);
        dialog->resetDialog();
    }
    void TearDown() override {
        // Reset while the canvas and the game still exist, since the base TearDown destroys both.
        dialog->resetDialog();
        PresentFixture::TearDown();
    }
    // Sets the action for the box opened next. A record is handed over by pointer and changed when
    // the dialog acts, so it must outlive the answer.
    void pending(int action, std::vector<int> ints = {}, void* record = nullptr) {
        void* ptrs[1] = {record};
        dialog->setDialogInfo(nullptr, ints.data(), int(ints.size()), nullptr, 0, ptrs, record ? 1 : 0, action);
    }
    // The box, its buttons and marks come from screen set 31.
    void loadBoxSet() { ASSERT_EQ(disp->resLoadUI(31, disp->vecUI31, true), 1); }
    // The open box drawn alone on the screen.
    eng::Bitmap drawn() {
        eng::Layer* target = eng::Layer::create();
        scene->addChild(target);
        engine.step(1);
        GTW::g->drawTarget = target;
        dialog->draw(GTW::g);
        engine.step(1);
        eng::Bitmap shot = engine.screenshot();
        // Later drawing must go back to the fixture's layer before the temporary one is removed
        // from the scene.
        GTW::g->drawTarget = layer;
        target->removeFromParent();
        return shot;
    }
    // A touch travels as key 0 with the packed position in the second argument, while real keys
    // pass 0 there.
    void touch(int x, int y) { dialog->doKey(0, packTouch(x, y)); }
    Dialog* dialog = nullptr;
};

TEST_F(DialogBox, AnswersByFlagsAndKey) {
    struct Case {
        const char* how;
        int key;
        int answer;
    };
    // An alert reports the same answer for both keys; a question tells confirm from back.
    const Case cases[] = {{"alert", KEY_CONFIRM, ANSWER_CLOSED}, {"alert", KEY_BACK, ANSWER_CLOSED},
                          {"ask", KEY_CONFIRM, ANSWER_YES},      {"ask", KEY_BACK, ANSWER_NO}};
    for (const Case& c : cases) {
        // Action 2 leaves the answer where the script reads it and closes the box.
        pending(2);
        if (std::string(c.how) == "alert") dialog->alert("Fail", nullptr, 0);
        else dialog->ask("Confirm?", 0);
        ASSERT_TRUE(dialog->isOpen());
        dialog->doKey(c.key, 0);
        EXPECT_EQ(dialog->nAnswer, c.answer) << c.how << " " << c.key;
        EXPECT_FALSE(dialog->isOpen()) << c.how << " " << c.key;
    }
}

// Openers return at once with -1 or false. The real answer appears in nAnswer after a later doKey.
TEST_F(DialogBox, OpenersAnswerNothingThemselves) {
    EXPECT_EQ(dialog->select("Pick", {"a", "b"}, true), -1);
    EXPECT_FALSE(dialog->ask("Confirm?", 0));
}

TEST_F(DialogBox, SelectionAddsTheOptionIndex) {
    pending(35);
    dialog->select("Pick one", {"first", "second", "third"}, true);
    dialog->doKey(KEY_JOY_DOWN, 0);
    dialog->doKey(KEY_JOY_DOWN, 0);
    dialog->doKey(KEY_CONFIRM, 0);
    // The option index sits above the low eight bits: two steps down from option 0 reach 2, and 2
    // << 8 adds 512 to ANSWER_YES.
    EXPECT_EQ(dialog->nAnswer, ANSWER_YES | (2 << 8));
    EXPECT_FALSE(dialog->isOpen());
}

TEST_F(DialogBox, BoxTallerThanTheScreenIsCutAndScrolls) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "$";
    pending(0);
    dialog->ask(text, 0);
    const int L = disp->nLineHeight;
    EXPECT_EQ(dialog->nBoxHeight, kH - 24);
    // 41 lines (the last one empty) and the button row, plus half a line for the buttons.
    const int full = 42 * (L + 3) + L / 2;
    // Scroll steps are the hidden height in lines plus two. With a line height of 20, full is 42 *
    // 23 + 10 = 976, the overflow is 976 - 616 = 360, and the count is 18 + 2 = 20.
    EXPECT_EQ(disp->nMenuCount, (full - kH + 24) / L + 2);
    // In a cut box the down key moves the scroll position and gives no answer.
    dialog->doKey(KEY_JOY_DOWN, 0);
    EXPECT_EQ(disp->nMenuCursor, 1);
    EXPECT_TRUE(dialog->isOpen());
}

TEST_F(DialogBox, ActionArgumentsAreCappedAtTen) {
    std::vector<int> many(25, 7);
    pending(0, many);
    EXPECT_EQ(dialog->nActionIntCount, 10);
}

// One purchase attempt: the diamonds held before confirming, those left afterwards, and whether
// the goods were handed over.
struct Purchase {
    int action;
    int diamonds;
    int left;
    bool bought;
};

TEST_F(DialogBox, PurchaseBoundaries) {
    game->player = new XPlayer();
    // Each price is tried one diamond short and exactly met: action 36 costs 20 and action 42
    // costs 60. A refused purchase must leave the diamonds untouched.
    const Purchase cases[] = {
        {36, 19, 19, false}, {36, 20, 0, true}, {42, 59, 59, false}, {42, 60, 0, true},
    };
    // The direct craft (action 13) needs the recipe table: its boundary is in the crafting tests.
    for (const Purchase& c : cases) {
        // A successful row changes this state, so it is set afresh before each attempt.
        disp->nDiamond = c.diamonds;
        disp->nBagPages = 1;
        disp->isDazhaoBought = 0;
        disp->nCraftCount = 0;
        game->player->nBagCapacity = 16;
        pending(c.action, {30, 1, 2, 10});
        dialog->ask("Buy?", 0);
        dialog->doKey(KEY_CONFIRM, 0);
        EXPECT_FALSE(dialog->isOpen()) << c.action;
        EXPECT_EQ(disp->nDiamond, c.left) << c.action << " with " << c.diamonds;
        if (c.action == 36) {
            // One bag page adds 16 places, so capacity and page count must rise together.
            EXPECT_EQ(game->player->nBagCapacity, c.bought ? 32 : 16);
            EXPECT_EQ(disp->nBagPages, c.bought ? 2 : 1);
        } else {
            EXPECT_EQ(disp->isDazhaoBought, c.bought ? 1 : 0);
        }
    }
    // The test created the player, so it deletes it and clears the pointer before the game is
    // destroyed in TearDown.
    delete game->player;
    game->player = nullptr;
}

TEST(DialogMarks, FitterString2) {
    std::string out;
    // The pair &1 and the bar disappear, while the last & stays because nothing follows it. In
    // "&x" below, the mark goes but the letter is kept.
    fitterString2("a&1b|c&", out);
    EXPECT_EQ(out, "abc&");
    out.clear();
    fitterString2("&x", out);
    EXPECT_EQ(out, "x");
}

TEST_F(DialogBox, GoldenQuestionWithChineseText) {
    loadBoxSet();
    pending(0);
    // The text holds no $ break, so the golden image also pins how one unbroken run of Chinese is
    // laid out.
    dialog->ask("选择此存档进入游戏后，保存记录将覆盖原有存档", 0);
    expectMatchesGolden(drawn(), "present_dialog_question");
}

// These must stay more than 40 apart for findColour to tell them apart. Red and gold are the
// closest, at 0 + 102 + 17 = 119.
constexpr uint32_t kYesGreen = 0x33AA44, kNoRed = 0xCC3333, kMarkGold = 0xCC9944, kWhiteRgb = 0xFFFFFF;

TEST_F(DialogBox, QuestionButtonsAnswerWhereTheyAreSeen) {
    loadBoxSet();
    struct Case {
        const char* button;
        uint32_t colour;
        int answer;
    };
    for (const Case& c : {Case{"yes", kYesGreen, ANSWER_YES}, Case{"no", kNoRed, ANSWER_NO}}) {
        pending(2);
        dialog->ask("Delete Data?", 0);
        const Box face = findColour(drawn(), c.colour, 0, kH / 2, kW, kH);
        ASSERT_GT(face.w, 60) << c.button << " button not drawn";
        // Just beside the button nothing answers, on it the button does.
        touch(face.x - 4, face.cy());
        touch(face.x + face.w + 4, face.cy());
        // In the second round this also shows that opening a new question clears the answer left
        // by the first.
        EXPECT_EQ(dialog->nAnswer, 0) << c.button;
        ASSERT_TRUE(dialog->isOpen()) << c.button;
        touch(face.cx(), face.cy());
        EXPECT_EQ(dialog->nAnswer, c.answer) << c.button;
        EXPECT_FALSE(dialog->isOpen()) << c.button;
    }
}

TEST_F(DialogBox, LongStoryPagesTwoLinesPerConfirm) {
    loadBoxSet();
    GameShare record(0, TK_TALK, 0, nullptr);
    // Starting from 3 makes the single step to 4 at the story's end visible.
    record.nPc = 3;
    pending(21, {1, 1}, &record);
    dialog->alert("one$two$three$four$five", nullptr, 1);
    ASSERT_EQ(Dialog::lineCount(), 5);
    // The continue mark at the bottom centre is the story's "next" button.
    const Box mark = findColour(drawn(), kMarkGold, kW / 3, kH - 80, kW * 2 / 3, kH);
    ASSERT_GT(mark.w, 10) << "continue mark not drawn";
    for (int firstLine : {2, 4}) {
        touch(mark.cx(), mark.cy());
        ASSERT_TRUE(dialog->isOpen());
        EXPECT_EQ(dialog->nStepLine, firstLine);
        EXPECT_EQ(dialog->nAnswer, 0);
        EXPECT_EQ(record.nPc, 3) << "the talk must not go on before the last page";
    }
    // A key does not page a story: only its buttons do.
    dialog->doKey(KEY_CONFIRM, 0);
    EXPECT_TRUE(dialog->isOpen());
    touch(mark.cx(), mark.cy());
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(record.nPc, 4);
}

TEST_F(DialogBox, SkipButtonEndsAStoryTheScriptWaitsFor) {
    loadBoxSet();
    GameShare record(0, TK_TALK, 0, nullptr);
    pending(21, {1, 1}, &record);
    game->isTextSpeech = 1;
    dialog->alert("one$two$three$four$five", nullptr, 1);
    const Box skip = findColour(drawn(), kWhiteRgb, kW * 3 / 4, 0, kW, kH / 4);
    ASSERT_GT(skip.w, 20) << "skip button not drawn";
    // One touch ends the story from its first page, where paging through would take three, and the
    // talk record still moves on.
    touch(skip.cx(), skip.cy());
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(game->isTextSkipped, 1);
    EXPECT_EQ(record.nPc, 1);
}

TEST_F(DialogBox, ActsOnTheCanvasGameAfterARestart) {
    // Hands the dialog the old game on purpose. After the swap below it must follow disp->games
    // and leave this one unchanged.
    Dialog::getInstance(game.get());
    auto restarted = std::make_unique<Games>(disp, 4);
    disp->games = restarted.get();
    restarted->isTextSpeech = 1;
    pending(0);
    dialog->ask("Confirm?", 0);
    EXPECT_EQ(restarted->isTextSpeech, 0);
    dialog->doKey(KEY_CONFIRM, 0);
    EXPECT_EQ(restarted->statusRecord.words[0], 1);
    EXPECT_EQ(game->statusRecord.words[0], 0);
    // The restarted game dies at the end of this scope, so the canvas must point to the fixture's
    // game again before TearDown resets the dialog.
    disp->games = game.get();
}

TEST_F(DialogBox, DeletingASlotRefreshesTheSlotPage) {
    // Line 81 of the game's text lines marks an empty slot.
    game->strTextLines.resize(90);
    game->strTextLines[81] = "Empty";
    const std::string empty = "Empty", used = "Level 12";
    struct Case {
        // inUse describes the slots before the deletion; page, slot and voice are what the slot
        // page must show and play afterwards.
        const char* what;
        bool inUse[3];
        int deleted;
        int page, slot;
        bool voice;
    };
    const Case cases[] = {
        {"slot 0 still in use", {true, true, false}, 1, 0, 1, false},
        {"only slot 1 left", {true, true, false}, 0, 0, 1, false},
        {"only slot 2 left", {true, false, true}, 0, 0, 1, false},
        {"nothing left", {true, false, false}, 0, 1, 0, true},
    };
    disp->isSoundOn = 1;
    disp->loadCharSound();  // as the slot page has them
    for (const Case& c : cases) {
        for (int s = 0; s < 3; ++s) RMSMg::nStrSave[s] = c.inUse[s] ? used : empty;
        disp->nCanvasStatus = CANVAS_SELECT_PLAYER;
        disp->nSelectPage = 0;
        disp->nSaveSlot = c.deleted;
        disp->nDeleteSlot = c.deleted;
        // Starts at 1 so that the reset to 0 can be seen when the last save is deleted and page 1
        // opens.
        disp->nHeroChoice = 1;
        // Sounds recorded in an earlier row must not count as this row's voice.
        engine.audio()->clearCalls();
        pending(37);
        dialog->ask("Delete Data?", 0);
        dialog->doKey(KEY_CONFIRM, 0);
        EXPECT_FALSE(dialog->isOpen()) << c.what;
        EXPECT_EQ(RMSMg::nStrSave[c.deleted], empty) << c.what;
        EXPECT_EQ(disp->nSelectPage, c.page) << c.what;
        EXPECT_EQ(disp->nSaveSlot, c.slot) << c.what;
        EXPECT_EQ(disp->nCanvasStatus, CANVAS_SELECT_PLAYER) << c.what;
        if (c.page == 1) {
            EXPECT_EQ(disp->nHeroChoice, 0) << c.what;
        }
        bool voice = false;
        for (const std::string& call : engine.audio()->calls())
            voice = voice || call.find("char_") != std::string::npos;
        EXPECT_EQ(voice, c.voice) << c.what;
    }
    // Refused, nothing changes.
    RMSMg::nStrSave[0] = used;
    disp->nDeleteSlot = 0;
    pending(37);
    dialog->ask("Delete Data?", 0);
    dialog->doKey(KEY_BACK, 0);
    EXPECT_EQ(RMSMg::nStrSave[0], used);
    // The slot labels are static and would otherwise carry over into later tests.
    for (std::string& label : RMSMg::nStrSave) label.clear();
}

}  // namespace
