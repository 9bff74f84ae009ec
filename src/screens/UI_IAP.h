// Suit store: the six pieces of seven equipment suits for diamonds, one suit
// a page, with its set effects and the hero wearing it.
#pragma once

#include <cstdint>
#include <string>

#include "screens/GameUI.h"

// One piece of the catalogue, from its equipment row.
struct SuitPiece {
    int row = 0;
    std::string name;
    int value = 0;   // main value: attack for the weapon, defence for pieces 1-4, HP for piece 5
    int icon = 0;
    int price = 0;   // diamonds
    int look = 0;
};

class UI_IAP : public GameUI {
public:
    static constexpr int kSuits = 7, kPieces = 6;

    // The one screen object, made on first use and never freed.
    static UI_IAP* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);

    // The catalogue for the current hero class.
    void initIapData();
    // Page 1, the suits, from suit 0.
    void initIapType(int type);
    // Suit s on the hero preview, with its name and set texts.
    void initSuitInfo(int suit);
    // First equipment row of suit s for a hero class.
    static int firstRow(int heroClass, int suit);
    // Piece i of the shown suit; true when bought.
    bool buyPiece(int piece);
    // Paging by -1 or +1, held to suits 0-6.
    void page(int delta);

    int nIapType = 0;   // page of the store
    SuitPiece suitPieces[kSuits][kPieces];
    int nSuitIndex = 0;
    std::string strSuitName, strSet2Text, strSet6Text;

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_IAP(Games* game) : GameUI(game) {}
    void back();
    void drawHeroPreview(GTW::Graphics* g, int x, int y);
};
