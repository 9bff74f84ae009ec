/*
 * Feeds touches, drags and keys to the display and reads back what the game loop would see through
 * getPointer, getKey and handleDrag. The game status decides how a touch is kept: outside play it
 * is queued for reading, even after a short tap, while in play the first two fingers have slots of
 * their own. The other tests cover the helpers that map a point to a rectangle or grid cell and
 * move a cursor.
 */
#include "canvas/TouchInput.h"
#include "present/PresentFixture.h"

namespace {

class Touch : public PresentFixture {};

TEST_F(Touch, FirstRectangleHoldingThePointWinsEdgesIncluded) {
    Catdisp::ClearPointerRect();
    disp->setPointerRect(0, 100, 50, 40, 20, 7);   // x 100..140
    disp->setPointerRect(1, 140, 50, 40, 20, -6);  // x 140..180
    disp->setPointerRect(40, 0, 0, 2000, 2000, 99);  // out of range: ignored
    struct Case {
        int x, y, id;
    };
    // Both rectangles hold x 140, and the one in the lower slot wins. In y they reach from 50 to
    // 70, so 71 misses.
    const Case cases[] = {{100, 50, 7}, {140, 60, 7}, {141, 60, -6}, {180, 70, -6},
                          {181, 70, 0}, {99, 60, 0},  {120, 71, 0}};
    for (const Case& c : cases) EXPECT_EQ(disp->PointerArea(c.x, c.y), c.id) << c.x << "," << c.y;
    Catdisp::ClearPointerRect();
    EXPECT_EQ(disp->PointerArea(120, 60), 0);
}

TEST_F(Touch, GridCellsStartAtTheOffsets) {
    EXPECT_EQ(disp->getPointerNum(10, 20, 2, 3, 0, 0, 50, 40, 10, 20), 0);
    EXPECT_EQ(disp->getPointerNum(61, 20, 2, 3, 0, 0, 50, 40, 10, 20), 1);
    // Cells are 50 by 40 and start at (10, 20), three to a row. For (11, 61) the column is 1 / 50
    // = 0 and the row 41 / 40 = 1, so the cell is 1 * 3 + 0 = 3.
    EXPECT_EQ(disp->getPointerNum(11, 61, 2, 3, 0, 0, 50, 40, 10, 20), 3);
    EXPECT_EQ(disp->getPointerNum(9, 20, 2, 3, 0, 0, 50, 40, 10, 20), -1);
}

TEST_F(Touch, CursorStepsAndWraps) {
    // The third argument is the key and the last one holds bits: with 2 alone the cursor stops at
    // either end, and adding 4 makes it wrap.
    EXPECT_EQ(Catdisp::runLRUD(0, 5, -1, 2), 0);
    EXPECT_EQ(Catdisp::runLRUD(0, 5, -1, 6), 4);
    EXPECT_EQ(Catdisp::runLRUD(4, 5, 108, 2), 4);
    EXPECT_EQ(Catdisp::runLRUD(4, 5, 108, 6), 0);
    EXPECT_EQ(Catdisp::runLRUD(2, 5, 106, 2), 2);  // left/right not enabled
    EXPECT_EQ(Catdisp::runLRUD(2, 5, 106, 1), 3);
}

TEST_F(Touch, PackedTouchSurvivesLetterboxBars) {
    EXPECT_EQ(packTouch(0, 0), 0);
    const int p = packTouch(300, -12);  // a touch in the bar above the design area
    EXPECT_EQ(touchX(p), 300);
    // A negative y must not spill into the x half of the packed value, nor x come back in place of
    // y.
    EXPECT_NE(touchY(p), 300);
    EXPECT_EQ(touchX(packTouch(-5, 40)), -5);
    EXPECT_EQ(touchY(packTouch(-5, 40)), 40);
}

TEST_F(Touch, ShortTapOutsidePlayIsDeliveredOnce) {
    setStatus(GS_UI_GOODS);
    disp->pointerPressed(200, 100);
    disp->pointerReleased(200, 100);
    EXPECT_EQ(disp->getPointer(), packTouch(200, 100));
    EXPECT_EQ(disp->getPointer(), 0);
}

TEST_F(Touch, HeldFingerOutsidePlayRepeatsUntilCleared) {
    setStatus(GS_UI_GOODS);
    disp->pointerPressed(30, 40);
    EXPECT_EQ(disp->getPointer(), packTouch(30, 40));
    EXPECT_EQ(disp->getPointer(), packTouch(30, 40));
    // The finger is still down here, so clearing drops a held touch without waiting for its
    // release.
    disp->clearPointer();
    EXPECT_EQ(disp->getPointer(), 0);
}

TEST_F(Touch, NewestTouchOutsidePlayAndOlderBackOnRelease) {
    setStatus(GS_UI_GOODS);
    disp->pointerPressed(10, 10);
    disp->pointerPressed(50, 60);
    EXPECT_EQ(disp->getPointer(), packTouch(50, 60));
    disp->pointerReleased(50, 60);
    EXPECT_EQ(disp->getPointer(), packTouch(10, 10));
}

TEST_F(Touch, TapInPlayYieldsNothingAfterRelease) {
    setStatus(GS_PLAY);
    disp->pointerPressed(200, 100);
    disp->pointerReleased(200, 100);
    EXPECT_EQ(disp->getPointer(), 0);
}

TEST_F(Touch, SecondFingerInPlay) {
    setStatus(GS_PLAY);
    disp->pointerPressed(100, 500);   // joystick
    disp->pointerPressed(1000, 500);  // a button
    EXPECT_EQ(disp->nTouchCount, 2);
    disp->pointerDragged(1010, 505);  // first move after the second finger: recorded as the second
    EXPECT_EQ(disp->nDragSlot, 2);
    disp->pointerDragged(1020, 505);  // later moves change nothing
    EXPECT_EQ(disp->nTouchX2, 1010);
    // The release is matched by distance, as a finger rarely lifts exactly where it landed. Slot 1
    // goes, and the second finger moves from slot 2 into it with its recorded x of 1010.
    disp->pointerReleased(101, 502);  // the joystick finger lifts (within 4 px of slot 1)
    EXPECT_EQ(disp->nTouchCount, 1);
    EXPECT_EQ(disp->nTouchX, 1010);
    EXPECT_EQ(disp->nTouchX2, 0);
}

TEST_F(Touch, SwipeRecordHoldsAtMostTwentySamples) {
    disp->nCanvasStatus = CANVAS_SELECT_PLAYER;
    disp->pointerPressed(10, 10);
    for (int i = 0; i < 30; ++i) disp->pointerDragged(10 + i, 10);
    EXPECT_EQ(disp->nSwipeCount, 20);
    EXPECT_EQ(disp->handleDrag(), KEY_RIGHT);
    // Reading the swipe also empties the record, so one swipe is answered once.
    EXPECT_EQ(disp->nSwipeCount, 0);
}

TEST_F(Touch, KeysAreRemappedAndAnsweredOnceMoreAfterRelease) {
    // The old table came from new[], so it is freed before its pointer is overwritten. The new one
    // holds pairs of a raw key and the key it becomes.
    delete[] disp->nKeyRemap;
    disp->nKeyRemap = new int8_t[4]{50, -6, 50, -7};  // the first matching pair wins
    disp->keyPressed(50);
    EXPECT_EQ(disp->getKey(), KEY_CONFIRM);
    EXPECT_EQ(disp->getKey(), KEY_CONFIRM);  // still held
    disp->keyReleased(KEY_CONFIRM);
    EXPECT_EQ(disp->getKey(), KEY_CONFIRM);
    EXPECT_EQ(disp->getKey(), 0);
    disp->keyPressed(7);  // no pair: unchanged
    EXPECT_EQ(disp->getKey(), 7);
}

TEST_F(Touch, AnyKeyLeavesThePausePictureThroughTheResumeRoutine) {
    disp->nPauseOldStatus = CANVAS_SELECT_PLAYER;
    disp->nCanvasStatus = 102;
    disp->isPaused = 1;
    // Both a touch and a key are waiting, to show that leaving the pause discards the two of them.
    disp->pointerPressed(30, 40);
    disp->keyPressed(KEY_BACK);
    EXPECT_EQ(disp->nCanvasStatus, CANVAS_SELECT_PLAYER);
    EXPECT_EQ(disp->isPaused, 0);
    EXPECT_EQ(disp->getKey(), 0);  // the key and the touch are used up
    EXPECT_EQ(disp->getPointer(), 0);
}

}  // namespace
