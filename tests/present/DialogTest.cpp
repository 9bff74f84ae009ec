#include "dialog/Dialog.h"

#include <string>
#include <vector>

#include "canvas/TouchInput.h"
#include "objects/XPlayer.h"
#include "present/PresentFixture.h"
#include "support/Golden.h"

namespace {

class DialogBox : public PresentFixture {
protected:
    void SetUp() override {
        PresentFixture::SetUp();
        dialog = Dialog::getInstance(game.get());
        dialog->game = game.get();
        dialog->canvas = disp;
        dialog->resetDialog();
    }
    void TearDown() override {
        dialog->resetDialog();
        PresentFixture::TearDown();
    }
    void pending(int action, std::vector<int> ints = {}) {
        dialog->setDialogInfo(nullptr, ints.data(), int(ints.size()), nullptr, 0, nullptr, 0, action);
    }
    Dialog* dialog = nullptr;
};

TEST_F(DialogBox, AnswersByFlagsAndKey) {
    struct Case {
        const char* how;
        int key;
        int answer;
    };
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
    EXPECT_EQ(disp->nMenuCount, (full - kH + 24) / L + 2);
    dialog->doKey(KEY_JOY_DOWN, 0);
    EXPECT_EQ(disp->nMenuCursor, 1);
    EXPECT_TRUE(dialog->isOpen());
}

TEST_F(DialogBox, ActionArgumentsAreCappedAtTen) {
    std::vector<int> many(25, 7);
    pending(0, many);
    EXPECT_EQ(dialog->nActionIntCount, 10);
}

struct Purchase {
    int action;
    int diamonds;
    int left;
    bool bought;
};

TEST_F(DialogBox, PurchaseBoundaries) {
    game->player = new XPlayer();
    const Purchase cases[] = {
        {36, 19, 19, false}, {36, 20, 0, true}, {42, 59, 59, false}, {42, 60, 0, true},
        {13, 30, 0, true},   {13, 29, 29, false},
    };
    for (const Purchase& c : cases) {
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
            EXPECT_EQ(game->player->nBagCapacity, c.bought ? 32 : 16);
            EXPECT_EQ(disp->nBagPages, c.bought ? 2 : 1);
        } else if (c.action == 42) {
            EXPECT_EQ(disp->isDazhaoBought, c.bought ? 1 : 0);
        } else {
            EXPECT_EQ(disp->nCraftCount, c.bought ? 1 : 0);
        }
    }
    delete game->player;
    game->player = nullptr;
}

TEST(DialogMarks, FitterString2) {
    std::string out;
    fitterString2("a&1b|c&", out);
    EXPECT_EQ(out, "abc&");
    out.clear();
    fitterString2("&x", out);
    EXPECT_EQ(out, "x");
}

TEST_F(DialogBox, GoldenQuestionWithChineseText) {
    pending(0);
    dialog->ask("选择此存档进入游戏后，保存记录将覆盖原有存档", 0);
    engine.step(1);
    GTW::g->drawTarget = scene;
    dialog->draw(GTW::g);
    engine.step(1);
    expectMatchesGolden(engine.screenshot(), "present_dialog_question");
}

}  // namespace
