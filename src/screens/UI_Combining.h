// Crafting screen: six suit tabs of six pieces; a recipe names up to three
// requirements, a gold and a diamond price. With every requirement held a
// craft always succeeds; without, the piece can be crafted directly for
// diamonds. Each material lists the six stages where it drops.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "screens/GameUI.h"

// One piece of the shown suit.
struct CraftPiece {
    int product = 0;          // equipment row of the product (recipe column 1)
    int icon = 0;             // equipment column 22
    int needId[3] = {0, 0, 0};
    int needCount[3] = {0, 0, 0};
    int gold = 0;             // recipe column 13
    int diamonds = 0;         // recipe column 15
    uint8_t isOwned = 0;
    uint8_t isReady = 0;      // every requirement held
};

class UI_Combining : public GameUI {
public:
    static constexpr int kSuits = 6;
    static constexpr int kPiecesPerSuit = 6;

    // The one screen object, made on first use and never freed.
    static UI_Combining* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    void initCombine();

    // ---- item services: the suit tab the crafting screen shows ----
    int nSuitView = 0;
    // ---- end item services ----

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

    // ---- hero: what the forge red dot asks of the crafting screen ----
    // Rebuilds the recipe state of suit tab `tab` (mode 1 keeps the hero's look).
    void initSuitInfo(int tab, int mode);
    // Piece i (0-5) of the rebuilt tab is not owned and has all its materials.
    bool isSuitPieceReady(int piece) const;
    // ---- end hero ----

    // ---- guide: what the tutorial guide reads ----
    int nPieceIcon = 0;   // icon piece (frame 9 of UI set 2) of the current suit piece
    // ---- end guide ----

    // Recipe row of piece p of suit s for hero `hero` (0 or 1).
    static int recipeRow(int suit, int piece, int hero);
    // A bag with at least two free slots can take a craft.
    static bool hasBagRoom(int used, int capacity);
    // Requirement `m` (kind, id, count as NeedItemAmount gives it) is held.
    bool requirementMet(const MaterialRecord& m) const;
    int heldCount(const MaterialRecord& m) const;
    std::string getNeedItemName(int kind, int id) const;
    std::string getItemName(int row, int flag = 0) const;
    std::string getStageName(int stage) const;
    void judgeDrawBiaoqian();
    void getSuitName(int suit);
    void getSuitInfo(int suit);
    void initEqpInof(int piece);
    // The craft of recipe nSelectIndex: 1 made, 0 asked the direct-craft question.
    int combine(int mode, int make, int rate);
    void MadeArming(const std::array<MaterialRecord, 3>& needs, int listArg, int pos, int mode, int rate);
    // The direct craft confirmed in the dialog (price, worn-slot index, recipe row, experience).
    void directCraft(int price, int wornIndex, int recipe, int experience);
    void copyCombineInfo();
    // Code 804: crafts the selected piece of the shown suit; true when the
    // bag expansion was asked instead.
    bool craftSelected();
    // Position of recipe `recipe` in tempGoods, -1 when it has no product.
    int productIndex(int recipe) const;

    int& nSuitTab = nSuitView;
    int nPieceSel = 0;
    CraftPiece pieceInfo[kPiecesPerSuit];
    uint8_t isSuitReady[kSuits] = {};
    std::string strSuitTitle;
    std::string strSuit2Lines[3], strSuit6Lines[3];
    int nSuit2Lines = 0, nSuit6Lines = 0;
    std::string strPieceName;
    int nPieceColour = 0;
    std::string strPieceLines[5], strExtraLines[5];
    int nPieceLines = 0, nExtraLines = 0;
    std::string strMaterialName[3];
    int nMaterialIcon[3] = {0, 0, 0}, nMaterialHeld[3] = {0, 0, 0};
    uint8_t isSourceShown = 0;
    int sourceStage[6] = {};
    std::string strSourceName[6];
    uint8_t isResultShown = 0;
    std::string strResultName, strResultBase;
    int nResultIcon = 0, nResultRarity = 0, nResultColour = 0;
    int nPose = 0, nPoseTicks = 0;
    int nTouchX = 0, nTouchY = 0;

private:
    UI_Combining(Games* game);
    void guideStep(int packedTouch);
    void openSource(int i);
    void back();
    void drawMain(GTW::Graphics* g, int counter);
    void drawResult(GTW::Graphics* g, int counter);
    void drawSources(GTW::Graphics* g);
};
