#pragma once
// The stage select screen. Least form until the screens are built: the one
// object made on first use, with the two values other parts read.
#include <cstdint>

class Games;
namespace eng {
class Node;
}
namespace GTW {
class Graphics;
}

class UI_SelectStage {
public:
    static UI_SelectStage* getInstance(Games* game);

    int nSelectedStage = 0;  // 0-79: the stage last chosen or entered
    int nViewMode = 0;       // 0 normal, 1 elite

    // ---- world: input and drawing called by the running game (world engineer) ----
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    int nDoKeyCalls = 0;
    // ---- end world ----

    // ---- guide: what the tutorial guide calls (least forms until the screen is built) ----
    void initStage();
    eng::Node* pPreview = nullptr;  // hero preview on LAYER_PANEL
    uint8_t isFadeIn = 0;
    int nFadeAlpha = 0;
    // ---- end guide ----

private:
    UI_SelectStage() = default;
};
