// Stage select screen. Until it is built: the opening, the fade-in and the
// close button of every screen (ScreenStub), with the inits its openers
// call, the start of a stage and the values other parts read.
#pragma once

#include <cstdint>

#include "screens/GameUI.h"

class XObj;

class UI_SelectStage : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_SelectStage* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    void initStage() { nViewMode = nEnterMode = 0; }
    void initElliteStage() { nViewMode = nEnterMode = 1; }
    void initDirectStage(int stage, int mode) {
        nSelectedStage = stage;
        nViewMode = nEnterMode = mode;
    }
    // Starts a story stage in a mode (0 normal, 1 elite): the hero refreshed,
    // the map entry from the stage table, the staged load of a map change.
    void enterStage(int stage, int mode);

    // The display-only pet object, made for the running game on first use.
    XObj* previewFor(Games* game);
    // The preview's sprite starts its action 1 from its first frame.
    void startPreviewAction();
    // The preview's sprite leaves the panel layer.
    void removePreview();

    int nSelectedStage = 0;  // 0-79: the stage last chosen or entered
    int nViewMode = 0;       // 0 normal, 1 elite
    int nEnterMode = 0;      // the mode the start button passes
    uint8_t isUnlockAnim = 0;   // the next opening plays the unlock of a new stage
    XObj* stagePreview = nullptr;   // owned, never deleted

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;


private:
    explicit UI_SelectStage(Games* game) : GameUI(game) {}
};
