// A new game started from the menu meets the first stage's opening: the
// banner plays, then the move lesson holds the input until the player has
// tapped through its picture and touched the joystick.
#include "GameFixture.h"

#include <vector>

#include "engine/Display.h"
#include "objects/XPlayer.h"
#include "support/Golden.h"

namespace {

// The opening of the first stage's start script: the banner (screen
// animation set 62, one extra tick a frame), then the move lesson (guide 18).
const int32_t kOpening[] = {
    static_cast<int32_t>((12u << 28) | (4u << 20) | (7u << 17) | (62u << 10) | (8u << 5) | 1u),
    static_cast<int32_t>((12u << 28) | (4u << 20) | (2u << 17) | (18u << 10)),
};

class MoveLesson : public GameFixture {
protected:
    void TearDown() override {
        if (disp && disp->games && disp->games->scriptWords == scripts) {
            disp->games->scriptWords = savedScripts;
            disp->games->nScriptCount = savedCount;
        }
        delete[] scripts;
        delete[] opening;
        GameFixture::TearDown();
    }

    // The map's start script (index 1) holds the opening words.
    void giveTheStageItsOpening(Games* g) {
        savedScripts = g->scriptWords;
        savedCount = g->nScriptCount;
        opening = new int32_t[2]{kOpening[0], kOpening[1]};
        scripts = new int32_t*[2]{savedScripts && savedCount > 0 ? savedScripts[0] : nullptr, opening};
        g->scriptWords = scripts;
        g->nScriptCount = 2;
    }

    int32_t** savedScripts = nullptr;
    int savedCount = 0;
    int32_t** scripts = nullptr;
    int32_t* opening = nullptr;
};

TEST_F(MoveLesson, BannerThenTheMoveLessonUntilTheJoystickIsTouched) {
    toMenu();
    engine.step(10);
    tap(850, 490);  // start: all slots empty, the hero page opens
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_SELECT_PLAYER);
    engine.step(20);
    tap(677, 415);  // the first hero
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 200));
    Games* g = disp->games;
    ASSERT_NE(g->player, nullptr);
    giveTheStageItsOpening(g);
    g->setStatus(GS_MAP_START);

    ASSERT_TRUE(stepUntil([] { return disp->isUiAnimeOn != 0; }, 10));
    engine.step(12);
    expectMatchesGolden(engine.screenshot(), "guide_banner");
    ASSERT_TRUE(stepUntil([] { return disp->games->player->isGuideMove != 0; }, 120)) << "the banner ends";
    EXPECT_EQ(g->isGuideInputLock, 1);

    // The game ticks every other frame: 40 ticks of delay.
    engine.step(78);
    EXPECT_EQ(g->player->nGuideDelay, 1);
    engine.step(2);
    EXPECT_EQ(g->player->nGuideDelay, 0);
    engine.step(2);  // the next paint shows the tap prompt
    expectMatchesGolden(engine.screenshot(), "guide_move_step0");
    tap(570, 320);  // anywhere: the picture goes
    ASSERT_EQ(g->player->nGuideStep, 1);
    engine.step(4);
    expectMatchesGolden(engine.screenshot(), "guide_move_step1");

    tap(500, 320);  // outside the joystick's hot spot
    EXPECT_EQ(g->player->isGuideMove, 1);
    tap(150, 640 - 150);  // the joystick
    EXPECT_EQ(g->player->isGuideMove, 0);
    EXPECT_EQ(g->isGuideInputLock, 0);
    EXPECT_EQ(disp->imgMoveGuide, nullptr);
    engine.step(10);
    EXPECT_EQ(g->getStatus(), GS_PLAY) << "play resumes";
}

}  // namespace
