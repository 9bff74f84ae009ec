// The demo played headless as a person meets it, with a file layer and an audio
// device that note every file the game asks for: from the logo through the
// menu, a new game's first map, the town, every screen, leaving through the
// question and resuming the saved slot's town. Every name asked for must be
// in the asset root, but for the few that only the original data holds.
#include "GameFixture.h"

#include <filesystem>
#include <set>

#include "engine/Display.h"
#include "engine/FileUtils.h"
#include "objects/XPlayer.h"

namespace {

// Names the game asks for that only the original data could hold.
// (None so far: the demo pack answers every name the built game asks for.)
const std::set<std::string> kOnlyInTheOriginalData = {};

class AskedForFiles : public GameFixture {
protected:
    // Noted from before the game starts, so that its start-up files count too.
    AskedForFiles() : GameFixture(HeadlessOptions{kW, kH, true}) {
        eng::FileUtils::getInstance()->setLookupRecorder([this](const std::string& name, bool found) {
            if (found) this->found.insert(name);
            else missing.insert(name);
        });
    }
    void TearDown() override {
        eng::FileUtils::getInstance()->setLookupRecorder(nullptr);
        GameFixture::TearDown();
    }
    std::set<std::string> found, missing;
};

TEST_F(AskedForFiles, EveryFileThePlayedDemoAsksForIsInThePack) {
    // Logo, then the menu as it comes up by itself.
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_MENU && disp->nMenuSubStatus == 0; }, 2000));
    engine.step(10);
    tapDesign(850, 490);  // start: the hero page
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_SELECT_PLAYER);
    engine.step(20);
    tapDesign(677, 415);  // confirm the first hero
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 400));
    Games* g = disp->games;
    g->reflashNpcs();
    engine.step(30);

    // The town, and every screen over it.
    startLoadToTown();
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 400));
    engine.step(10);
    for (int screen : {GS_UI_STATUS, GS_UI_GOODS, GS_UI_SKILL, GS_UI_PET, GS_UI_COMBINING, GS_UI_SYSTEM,
                       GS_UI_WAREHOUSE, GS_UI_SELECT_STAGE, GS_UI_STAGE_CLEAR, GS_UI_IAP, GS_UI_HUODONG,
                       GS_UI_GAMBLE, GS_UI_PAUSE, GS_UI_TALENT, GS_UI_ENDLESS_MODE, GS_UI_STAGE_CLEAR_RANDOM,
                       GS_UI_ENCHANT, GS_UI_RANKING, GS_UI_TASK}) {
        g->setUIScale();
        g->setStatus(screen);
        engine.step(4);
        g->setStatus(GS_PLAY);
        engine.step(2);
    }

    // Saved and left through the question, then the slot resumed.
    disp->isNoSave = 0;
    g->nSaveSlot = 0;
    g->quitGame();
    engine.step(2);
    disp->backToMainMenu();  // the yes answer (tapped in BackToMenuTest)
    ASSERT_EQ(disp->nCanvasStatus, CANVAS_MENU);
    useSlot(0, g->nHeroIndex, 1);
    disp->nSaveSlot = 0;
    startLoad(2);
    ASSERT_TRUE(stepUntil([] { return disp->nCanvasStatus == CANVAS_GAME; }, 400));
    engine.step(30);

    // The audio device is handed full paths of files that were found.
    ASSERT_NE(engine.audio(), nullptr);
    for (const std::string& call : engine.audio()->calls()) {
        const size_t space = call.find(' ');
        if (space == std::string::npos) continue;
        std::string path = call.substr(space + 1);
        path = path.substr(0, path.find(' '));
        if (path.empty() || path[0] != '/') continue;
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << call;
    }
    EXPECT_FALSE(found.empty());
    for (const std::string& name : missing) {
        if (kOnlyInTheOriginalData.count(name)) continue;
        // A picture asked for as .png is taken as .jpg when that is what the pack has.
        const size_t dot = name.rfind('.');
        if (dot != std::string::npos && name.compare(dot, 4, ".png") == 0 && found.count(name.substr(0, dot) + ".jpg"))
            continue;
        ADD_FAILURE() << "asked for but not in the pack: " << name;
    }
}

}  // namespace
