// Stage select screen. Until it is built: the opening, the fade-in and the
// close button of every screen (ScreenStub), with the inits its openers call
// and the stage values other parts read.
#pragma once

#include <cstdint>

#include "screens/GameUI.h"

namespace eng {
class Node;
}

class UI_SelectStage : public GameUI {
public:
    // The one screen object, made on first use and never freed.
    static UI_SelectStage* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    void initStage() { nViewMode = 0; }
    void initElliteStage() { nViewMode = 1; }
    void initDirectStage(int stage, int mode) {
        nSelectedStage = stage;
        nViewMode = mode;
    }

    int nSelectedStage = 0;  // 0-79: the stage last chosen or entered
    int nViewMode = 0;       // 0 normal, 1 elite

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

    // ---- guide: the hero preview the first result's collect takes away (least form) ----
    eng::Node* pPreview = nullptr;  // on LAYER_PANEL
    // ---- end guide ----

private:
    explicit UI_SelectStage(Games* game) : GameUI(game) {}
};
