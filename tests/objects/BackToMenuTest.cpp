// "Back to main menu?" answered yes, from play on the first map, from a screen
// and from the town: the game is saved, the menu comes back at the window's
// resolution and answers where it draws, the world layers start over, and the
// next game draws only its own map.
#include "GameFixture.h"

#include <functional>

#include "engine/Display.h"
#include "support/Golden.h"
#include "gtw/InputStream.h"
#include "gtw/OutputStream.h"
#include "gtw/Vector.h"
#include "gtw/SaveFiles.h"
#include "objects/XPlayer.h"
#include "save/GameSaveRecord.h"
#include "screens/GameUI.h"
#include "world/GamesData.h"

namespace {

// Pixels of the demo hero's blue body.
int heroPixels(const eng::Bitmap& b) {
    int n = 0;
    for (size_t i = 0; i + 3 < b.rgba.size(); i += 4)
        if (b.rgba[i + 2] > 220 && b.rgba[i] < 90 && b.rgba[i + 1] < 140) ++n;
    return n;
}

class BackToMenu : public GameFixture {
protected:
    // Centre, in output pixels, of the drawn pixels of one colour; false when none.
    static bool centreOf(const eng::Bitmap& b, uint32_t rgb, float& x, float& y) {
        long sx = 0, sy = 0, n = 0;
        for (int j = 0; j < b.height; ++j)
            for (int i = 0; i < b.width; ++i) {
                const uint8_t* p = &b.rgba[(static_cast<size_t>(j) * b.width + i) * 4];
                if (((uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]) == rgb) sx += i, sy += j, ++n;
            }
        if (n < 100) return false;
        x = float(sx) / n;
        y = float(sy) / n;
        return true;
    }
    void tapPixels(float x, float y) {
        engine.press(x, y);
        engine.step(6);
        engine.release(x, y);
        engine.step(8);
    }
    static int children(int subLayer) {
        eng::Node* n = getWorldSubLayer(subLayer);
        return n ? static_cast<int>(n->getChildren().size()) : -1;
    }
    // A saved slot read back from its file.
    static bool readSlot(int slot, GameSaveRecord& out) {
        const std::string name = "gameSave" + std::to_string(slot);
        const int bytes = saveFileBytesOnDisk(name.c_str());
        GTW::InputStream in;
        if (bytes <= 0 || !in.openinputStream(name.c_str())) return false;
        const bool ok = out.read(in, bytes);
        in.closeinputStream();
        return ok;
    }

    // Asks the question in the running game, taps the drawn yes button and checks the menu it leaves to.
    void leaveThroughTheQuestion(const char* where) {
        SCOPED_TRACE(where);
        Games* g = disp->games;
        disp->isNoSave = 0;  // saving allowed
        g->nSaveSlot = 0;
        g->player->nSouls = 4242;  // gained since the last save
        GamesData::bFlyCrossMap = 1;
        g->isUIOpen = 1;
        disp->isStatusDone = 1;
        disp->nStageMode = 2;
        g->quitGame();
        engine.step(2);
        float x = 0, y = 0;
        ASSERT_TRUE(centreOf(engine.screenshot(), 0x33AA44, x, y)) << "the yes button is not drawn";
        tapPixels(x, y);
        ASSERT_EQ(disp->nCanvasStatus, CANVAS_MENU) << "the yes button did not answer where it is drawn";

        GameSaveRecord saved;
        ASSERT_TRUE(readSlot(1, saved)) << "the game was not saved";
        EXPECT_EQ(saved.nSouls, 4242);

        const eng::Size design = eng::Display::getInstance()->designResolution();
        EXPECT_EQ(design.width, disp->nWindowWidth);
        EXPECT_EQ(design.height, disp->nWindowHeight);
        EXPECT_EQ(disp->nScreenWidth, disp->nWindowWidth);
        EXPECT_EQ(disp->nScreenHeight, disp->nWindowHeight);

        for (int tag = 1; tag <= 8; ++tag)
            if (tag != 3 && tag != 4) EXPECT_EQ(children(tag), 0) << "sub-layer " << tag;
        EXPECT_EQ(children(3), 2);
        EXPECT_NE(getSceneLayer(LAYER_MAP_OVERLAY), nullptr);
        ASSERT_NE(getSceneLayer(LAYER_SCREEN_EFFECT), nullptr);
        EXPECT_NE(getSceneLayer(LAYER_SCREEN_EFFECT)->getChildByTag(TAG_BLACK_LAYER), nullptr);
        EXPECT_EQ(children(4), 1);
        EXPECT_NE(getWorldSubLayer(4)->getChildByTag(TAG_MAP_OVERLAY), nullptr);

        EXPECT_EQ(GamesData::bFlyCrossMap, 0);
        EXPECT_EQ(g->isUIOpen, 0);
        EXPECT_EQ(disp->isStatusDone, 0);
        EXPECT_EQ(disp->nStageMode, 0);
        EXPECT_EQ(disp->nMenuCursor, 0);
        EXPECT_EQ(GameUI::nDrawClass, 255);
        EXPECT_EQ(g->nCurMap, -1);
        EXPECT_FALSE(Dialog::getInstance(g)->isOpen());

        // The menu answers where it draws: its start button opens the slot page.
        disp->nMenuSubStatus = 0;
        engine.step(10);
        tapDesign(850, 490);
        ASSERT_EQ(disp->nCanvasStatus, CANVAS_SELECT_PLAYER);
    }

    // The next game: a new one on the first map, with no sprite of the old map left.
    void nextGameDrawsOnlyItsOwnMap(int firstMap, int firstGameChildren) {
        disp->nCanvasStatus = CANVAS_MENU;
        startLoad(1);
        ticksOfLoad();
        ASSERT_EQ(disp->nCanvasStatus, CANVAS_GAME);
        ASSERT_EQ(disp->games->nCurMap, firstMap);
        EXPECT_EQ(children(3), firstGameChildren);
    }

    void toTown() {
        startLoadToTown();
        ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 200));
        ASSERT_EQ(disp->games->nCurMap, 2);
        engine.step(5);
    }
};

TEST_F(BackToMenu, FromPlay) {
    newGameOnFirstMap();
    const int firstMap = disp->games->nCurMap, firstGame = children(3);
    engine.step(5);
    leaveThroughTheQuestion("play");
    nextGameDrawsOnlyItsOwnMap(firstMap, firstGame);
}

TEST_F(BackToMenu, FromAScreen) {
    newGameOnFirstMap();
    const int firstMap = disp->games->nCurMap, firstGame = children(3);
    Games* g = disp->games;
    // A screen runs at the screens' resolution.
    g->setUIScale();
    ASSERT_NE(eng::Display::getInstance()->designResolution().width, disp->nWindowWidth);
    engine.step(5);
    leaveThroughTheQuestion("screen");
    nextGameDrawsOnlyItsOwnMap(firstMap, firstGame);
}

TEST_F(BackToMenu, FromTheTown) {
    newGameOnFirstMap();
    const int firstMap = disp->games->nCurMap, firstGame = children(3);
    toTown();
    leaveThroughTheQuestion("town");
    nextGameDrawsOnlyItsOwnMap(firstMap, firstGame);
}

// A new game reads the warehouse file into its list; the list's records end
// with the game (the sanitizer build reports them otherwise).
TEST_F(BackToMenu, AWarehouseFileIsReadByANewGameAndFreedWithIt) {
    toMenu();
    GTW::OutputStream out;
    out.openoutputStream("gameWarehouse");
    out.writeShort(1);
    out.writeShort(2);
    out.writeShort(40);
    out.writeShort(3);
    ASSERT_EQ(out.closeoutputStream(), 1);
    startLoad(1);
    ticksOfLoad();
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_GAME);
    ASSERT_EQ(disp->games->vecWarehouse->size(), 1);
    EXPECT_EQ(static_cast<int16_t*>(disp->games->vecWarehouse->elementAt(0))[1], 3);
}

// The slot saved on leaving the town resumes there through the slot page; leaving
// that game again frees what the load made.
TEST_F(BackToMenu, ASavedTownResumesFromTheSlotPageAndLeavesAgain) {
    newGameOnFirstMap();
    toTown();
    leaveThroughTheQuestion("town");
    // The demo text table has no slot labels: name the slot as a used one.
    useSlot(0, disp->games->nHeroIndex, 1);
    tapDesign(47, 45);  // back from the hero page to the slot page
    ASSERT_EQ(disp->nSelectPage, 0);
    engine.step(10);
    tapDesign(227, 195);
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_LOADING);
    ASSERT_EQ(disp->nLoadType, 2);
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 300));
    ASSERT_EQ(disp->games->nCurMap, 2);
    EXPECT_EQ(disp->games->player->nSouls, 4242);
    engine.step(100);
    // The resumed town shows the hero where the load put him, the camera on him.
    const eng::Bitmap town = engine.screenshot();
    EXPECT_GT(heroPixels(town), 1000) << "no hero in view";
    expectMatchesGolden(town, "objects_town_after_slot");
    leaveThroughTheQuestion("the resumed town");
}

}  // namespace
