// Titles screen: the achievement titles, five a page, with whether each was
// awarded. Nothing in the game opens it.
#pragma once

#include "screens/GameUI.h"

class UI_Title : public GameUI {
public:
    static constexpr int kTitles = 16;
    static constexpr int kPerPage = 5;

    static UI_Title* getInstance(Games* game);
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    void initTitle();
    void runCode(int code);

    int nPage = 0, nSelect = 0, nLastPage = 7;

private:
    explicit UI_Title(Games* game) : GameUI(game) {}
};
