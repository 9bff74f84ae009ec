// The bag screen's actions: equipping, selling, refining, bag pages, back.
#include "canvas/TouchInput.h"
#include "dialog/Dialog.h"
#include "screens/ItemFixture.h"
#include "screens/ScreenLayout.h"
#include "screens/UI_Goods.h"

namespace {

// Drives the bag screen through the same command codes the game sends, over the hero and goods
// supplied by ItemFixture. Changes made directly to the hero reach the screen's lists through
// reopen().
class BagScreen : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        bag = UI_Goods::getInstance(game.get());
        bag->games = game.get();
        bag->catdisp = canvas.get();
        game->setStatus(GS_UI_GOODS);
        // A static shared by all tests, and one of them sets it to 1, so it is put back before the
        // bag is built.
        GameUI::nUILayer = 0;
        bag->nBagPage = 0;
        bag->initGoods();
        bag->isFadeIn = 0;
    }
    // A command as the screen gets it; pressed buttons take their second tick.
    void press(int code) {
        // A button with a pressed look leaves its code in nPendingCode and acts on a later tick.
        // Clearing the tick count and the pressed flag ends that wait, and the second call does
        // the work. Codes that act at once are not sent twice.
        bag->doKey(code, GS_UI_GOODS, 0);
        if (bag->nPendingCode == code) {
            bag->nPressTicks = 0;
            bag->isPressed = 0;
            bag->doKey(code, GS_UI_GOODS, 0);
        }
    }
    // Needed after a piece or a stack is placed directly, since the screen lists its goods in
    // initGoods.
    void reopen() {
        bag->initGoods();
        bag->isFadeIn = 0;
    }
    // Selects bag cell c of the shown page.
    void select(int c) { press(610 + c); }
    UI_Goods* bag = nullptr;
};

// The bag holds a sword, yet the worn slot has the selection, so the equip command is refused and
// the sword stays in the bag.
TEST_F(BagScreen, OpeningSelectsTheWeaponSlot) {
    addPiece(EQ_SWORD);
    reopen();
    EXPECT_EQ(bag->nWornSel, 0);
    press(630);
    EXPECT_EQ(CommonAnimation::lastString, "it is already equiped");
    EXPECT_EQ(hero->vecBag->size(), 1);
}

TEST_F(BagScreen, EquipIntoAnEmptySlotTakesThePieceOutOfTheBag) {
    addPiece(EQ_SWORD);
    reopen();
    const int attack = hero->stats[3];
    select(0);
    press(630);
    // Worn slots store the item row plus one, which leaves 0 free to mean an empty slot.
    EXPECT_EQ(hero->equipSlots[0][0], EQ_SWORD + 1);
    EXPECT_EQ(hero->stats[3], attack + 100);
    EXPECT_EQ(hero->vecBag->size(), 0) << "no empty record is left behind";
    EXPECT_EQ(hero->nBagUsed, 0);
    EXPECT_EQ(CommonAnimation::lastString, "equipedSword");
}

// The goods stack is listed after the two pieces, which makes it cell 2.
TEST_F(BagScreen, EquipRefusals) {
    hero->attrs[27] = 10;
    addPiece(EQ_HIGH);
    addPiece(EQ_OTHER);
    goodsSlot(0)[1] = 2;
    goodsSlot(0)[2] = 3;
    goodsSlot(0)[3] = 20;
    reopen();
    struct Case {
        int cell;
        const char* toast;
    };
    for (const Case& c : {Case{0, "Level not enough equip"}, Case{1, "Cannot equip on this character"},
                          Case{2, "it can't be equiped！"}}) {
        // Cleared for each case so that an earlier message cannot satisfy the next check.
        CommonAnimation::lastString.clear();
        select(c.cell);
        press(630);
        EXPECT_EQ(CommonAnimation::lastString, c.toast) << c.cell;
    }
    EXPECT_EQ(hero->vecBag->size(), 2);
}

// Five herbs bring 15 gold, 3 apiece, and the mail brings 125. In the second half 99999990 + 125
// would pass the limit, so the total stops at 99999999.
TEST_F(BagScreen, SellingPaysATenthPerPieceAndHoldsTheGoldCap) {
    int16_t* herb = goodsSlot(0);
    herb[0] = static_cast<int16_t>(hero->nSpecialItemCount);
    herb[1] = 2;
    herb[2] = 5;
    herb[3] = 20;
    // Set by hand because the stack is written straight into its slot; both sales together must
    // bring the count back to 0.
    hero->nBagUsed = 1;
    addPiece(EQ_SET_MAIL);
    reopen();
    canvas->nGold = 0;
    select(1);   // the goods stack follows the bag pieces
    press(632);
    EXPECT_EQ(canvas->nGold, 15);
    EXPECT_EQ(herb[2], 0);
    EXPECT_EQ(CommonAnimation::lastString, "Sold success, get 15Gold");
    select(0);
    press(632);
    EXPECT_EQ(canvas->nGold, 15 + 125);
    EXPECT_EQ(hero->vecBag->size(), 0);
    EXPECT_EQ(hero->nBagUsed, 0);

    addPiece(EQ_SET_MAIL);
    reopen();
    canvas->nGold = 99999990;
    select(0);
    press(632);
    EXPECT_EQ(canvas->nGold, 99999999);
}

// No cell is chosen first: a freshly opened screen has a worn slot selected.
TEST_F(BagScreen, SellingAWornPieceIsRefused) {
    press(632);
    EXPECT_EQ(CommonAnimation::lastString, "you can't sold it！");
}

TEST_F(BagScreen, RefineChancesByLevel) {
    struct Case {
        int level, gold, diamond;
    };
    // Gold loses its certainty by level 10, while diamonds still give 100 at level 15 and fall to
    // 20 at level 19.
    for (const Case& c : {Case{0, 100, 100}, Case{10, 50, 100}, Case{15, 25, 100}, Case{19, 5, 20}}) {
        hero->equipSlots[0][0] = EQ_SWORD + 1;
        hero->equipSlots[0][8] = static_cast<int16_t>(c.level);
        bag->nWornSel = 0;
        press(631);
        // These four checks are fatal because the rates mean something only while the panel is
        // open on worn slot 0 at the intended level.
        ASSERT_EQ(bag->nSubState, UI_Goods::kSubRefine);
        ASSERT_EQ(bag->nUIStatus, 0);
        ASSERT_EQ(bag->nWornIndex, 0);
        ASSERT_EQ(hero->equipSlots[0][8], c.level);
        EXPECT_EQ(bag->nRefineRateGold, c.gold) << c.level;
        EXPECT_EQ(bag->nRefineRateDiamond, c.diamond) << c.level;
        // Back closes the panel, so the next case opens it afresh and the chances are worked out
        // for the new level.
        press(-7);
    }
}

// One step costs 100 gold, from 250 to 150, adds 7 attack at once because the sword is worn, and
// counts towards a daily task. A failed payment leaves the level alone.
TEST_F(BagScreen, RefiningTheWornWeapon) {
    hero->equipSlots[0][0] = EQ_SWORD + 1;
    hero->equipSlots[0][3] = 1;
    canvas->nGold = 250;
    canvas->nDiamond = 0;
    const int attack = hero->stats[3];
    press(631);
    press(650);   // level 0 with gold always succeeds
    EXPECT_EQ(hero->equipSlots[0][8], 1);
    EXPECT_EQ(hero->stats[3], attack + 7);
    EXPECT_EQ(canvas->nGold, 150);
    EXPECT_EQ(canvas->nDailyTaskCount[1], 1);
    press(651);
    EXPECT_EQ(CommonAnimation::lastString, "Insufficient Diamonds");
    EXPECT_EQ(hero->equipSlots[0][8], 1);

    hero->equipSlots[0][8] = 20;
    // The level was changed behind the open panel, so its figures have to be worked out again.
    bag->setQiangHuaInfo();
    canvas->nGold = 1000;
    // Sent once and not through press(), to look at the state right after a single command.
    bag->doKey(650, GS_UI_GOODS, 0);
    EXPECT_EQ(bag->nPendingCode, -1) << "no pressed look at the highest level";
    EXPECT_EQ(canvas->nGold, 1000);
    EXPECT_EQ(CommonAnimation::lastString, "already enhanced max level, can't enhance anymore！");
}

// The piece gains its level, but the hero's attack must not move because the piece is not worn.
TEST_F(BagScreen, RefiningABagPieceChangesNoStat) {
    addPiece(EQ_SWORD);
    reopen();
    canvas->nGold = 100;
    const int attack = hero->stats[3];
    select(0);
    press(631);
    press(650);
    EXPECT_EQ(bagAt(0)[8], 1);
    EXPECT_EQ(hero->stats[3], attack);
}

TEST_F(BagScreen, AnEmptyWornSlotHasNoRefinePanel) {
    hero->equipSlots[0][0] = 0;
    press(631);
    EXPECT_EQ(bag->nSubState, UI_Goods::kSubMain);
    EXPECT_EQ(canvas->nDailyTaskCount[1], 0);
}

// Pages hold 16 cells, so a capacity of 48 opens three and 643 asks for the fourth. Confirming
// with 19 diamonds changes nothing; with 20 it spends them all and raises the capacity to 64. The
// last press can then switch to page index 3.
TEST_F(BagScreen, LockedPageAsksForDiamondsAndTheAnswerOpensIt) {
    hero->nBagCapacity = 48;
    reopen();
    EXPECT_EQ(canvas->nBagPages, 3);
    press(643);
    EXPECT_EQ(CommonAnimation::lastString, "Not open yet");
    Dialog* d = Dialog::getInstance(game.get());
    ASSERT_TRUE(d->isOpen());
    EXPECT_EQ(d->nAction, 36);
    canvas->nDiamond = 19;
    d->doKey(KEY_CONFIRM, 0);
    EXPECT_EQ(CommonAnimation::lastString, "Insufficient Diamonds");
    EXPECT_EQ(hero->nBagCapacity, 48);
    press(643);
    canvas->nDiamond = 20;
    Dialog::getInstance(game.get())->doKey(KEY_CONFIRM, 0);
    EXPECT_EQ(hero->nBagCapacity, 64);
    EXPECT_EQ(canvas->nBagPages, 4);
    EXPECT_EQ(canvas->nDiamond, 0);
    press(643);
    EXPECT_EQ(bag->nBagPage, 3);
    EXPECT_EQ(bag->nCellSel, 0);
}

TEST_F(BagScreen, BackLeavesThePanelsThenTheScreen) {
    press(600);   // the selected weapon slot again: its details
    EXPECT_EQ(bag->nSubState, UI_Goods::kSubDetails);
    press(-7);
    EXPECT_EQ(bag->nSubState, UI_Goods::kSubMain);
    // Set before the second back, which leaves for the status stored here.
    canvas->nGameReturnStatus = GS_PLAY;
    press(-7);
    EXPECT_EQ(game->getStatus(), GS_PLAY);
}

// There is no reopen() after adding the sword, so finding it in tempGoods shows that the back
// command rebuilt the list.
TEST_F(BagScreen, BackOnTheSubLayerRebuildsTheBagAndStays) {
    addPiece(EQ_SWORD);
    GameUI::nUILayer = 1;
    press(-7);
    EXPECT_EQ(game->getStatus(), GS_UI_GOODS);
    EXPECT_EQ(GameUI::nUILayer, 0);
    EXPECT_EQ(GameUI::listSize(bag->tempGoods), 1);
}

// Two pieces of the set are worn, enough for the two-piece bonus but not for the six-piece one,
// and each text has its own colour.
TEST_F(BagScreen, DetailsShowTheSetTexts) {
    hero->equipSlots[1][0] = EQ_SET_HELM + 1;
    hero->equipSlots[2][0] = EQ_SET_MAIL + 1;
    bag->getSuitInfo(EQ_SET_HELM, 1);
    EXPECT_EQ(bag->strSet2Lines[0], "2sets:ATK + 50(Active)");
    EXPECT_EQ(bag->nSet2Colour, 0x6EC941);
    EXPECT_EQ(bag->strSet6Lines[0], "6sets:HP + 900(Not active)");
    EXPECT_EQ(bag->nSet6Colour, 0x5F321D);
}

// The guide moves on from step 3 to 4 even with nothing to equip, so the player is not held up by
// an empty bag.
TEST_F(BagScreen, TheEquipGuideOnAnEmptyBagEquipsNothing) {
    hero->isGuideEquip = 1;
    hero->nGuideStep = 3;
    const ScreenPoint p = layout::anchor(17, 3);
    ASSERT_TRUE(p.ok);
    const int16_t weapon = hero->equipSlots[0][0];
    // The command code is 0 here; the tap is passed as a packed position.
    bag->doKey(0, GS_UI_GOODS, packTouch(p.x, p.y));
    EXPECT_EQ(hero->nGuideStep, 4);
    EXPECT_EQ(hero->equipSlots[0][0], weapon);
    EXPECT_EQ(hero->vecBag->size(), 0);
}

}  // namespace

namespace {

TEST_F(BagScreen, ItemActionsOfTheSelection) {
    hero->equipSlots[0][0] = EQ_SWORD + 1;
    // 0 makes the buttons follow the worn slot, and 1, set further down, makes them follow the
    // selected bag cell.
    GameUI::nUIStatus = 0;
    bag->nWornIndex = 0;
    bag->checkButtonType();
    EXPECT_EQ(bag->isButtonOn[6], 1);    // enchanting, weapon only
    EXPECT_EQ(bag->isButtonOn[10], 1);   // description, always
    EXPECT_EQ(bag->isButtonOn[0], 0);
    goodsSlot(0)[1] = 2;
    goodsSlot(0)[2] = 1;
    goodsSlot(0)[3] = 9;
    reopen();
    GameUI::nUIStatus = 1;
    bag->nSelectIndex = 0;
    bag->checkButtonType();
    // The list holds button numbers in display order, without gaps for those that are off.
    EXPECT_EQ(bag->buttonList[0], 2);    // use
    EXPECT_EQ(bag->buttonList[1], 10);
    EXPECT_EQ(bag->buttonList[2], 11);   // discard
}

}  // namespace
