// The base of every screen. Least form until the screens are built: the
// static screen-family values the world, the guide and the front end set,
// and the close operation.
#pragma once

#include <cstdint>
#include <string>

class Games;
namespace GTW {
class Graphics;
}

class GameUI {
public:
    explicit GameUI(Games* game) : game(game) {}
    virtual ~GameUI() = default;
    GameUI(const GameUI&) = delete;
    GameUI& operator=(const GameUI&) = delete;

    // Closes the open screen: restores Catdisp::nGameReturnStatus, clears
    // keys, pointer and both touch slots.
    static void ExitGameUI();

    // ---- front end: soft-key captions (least form, body in GameUIDrawCommand.cpp) ----
    // Text size 30; the left text at (x, y - 2) anchored bottom-left, the
    // right one at (width - x, y - 2) anchored bottom-right; empty texts skipped.
    static void drawCommand(GTW::Graphics* g, const char* left, const char* right, int x, int y, int colour,
                            int width);
    // ---- end front end ----

    // ---- guide: number texts in the sprite-digit font (least form until the screens are built) ----
    static void drawAttribute(GTW::Graphics* g, int x, int y, const std::string& text, int style, int step);
    // ---- end guide ----

    Games* game = nullptr;
    uint8_t isFadeIn = 0;   // starts the fade-in
    int nFadeAlpha = 0;

    static uint8_t nDrawClass;    // screen family being drawn, 255 = none
    static uint8_t nUIStatus;
    static uint8_t nUILayer;
    static uint8_t nUIOldStatus;
    static uint8_t isJieRenWu;    // the task screen is open
};
