// Gold shop: buys goods for gold and sells bag items for gold in a 4 x 4 grid
// of 85-pixel cells. Nothing in the game opens it.
#pragma once

#include <cstdint>
#include <string>

#include "screens/GameUI.h"

class UI_Shopping : public GameUI {
public:
    static constexpr int kPageCells = 16;
    static constexpr int kSaleCap = 999999;
    static constexpr int kStackCap = 99;

    static UI_Shopping* getInstance(Games* game);
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);

    // Sub-mode 0-4 with its list rebuilt.
    void enterMode(int mode);
    int buyPrice(const int16_t* record) const;
    static int sellPrice(const int16_t* record);
    // Confirm on the selected entry: buy, sell, or open the quantity panel.
    void confirm();
    // Confirm in the quantity panel.
    void confirmQuantity();
    void stepQuantity(int delta);
    // Paging by one page of cells within the list.
    void page(int delta);
    void back();
    // Gold after a sale: at most the sale cap, never below what was held.
    static int goldAfterSale(int held, long long amount);

    int nCursor = 0;
    int nListSize = 0;
    uint8_t isQuantityOpen = 0;
    int nQuantity = 1, nQuantityMax = 0;
    uint8_t nPriceDivisor = 0;   // the shop's price divisor byte
    std::string strAlert;        // the last alert shown

private:
    explicit UI_Shopping(Games* game);
    int16_t* selected() const;
    std::string nameOf(const int16_t* record) const;
    int heldOf(const int16_t* record) const;
    void alert(const std::string& text);
};
