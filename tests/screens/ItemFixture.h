#pragma once
// A new game on the demo pack whose equipment, affix, goods and suit tables
// are replaced by small fixtures, so that item rules can be checked against
// known column values.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "anim/CommonAnimation.h"
#include "content/DataSetWriter.h"
#include "engine/Scene.h"
#include "gtw/InputStream.h"
#include "gtw/Random.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "screens/GameUI.h"
#include "screens/UI_Goods.h"
#include "world/CanvasWorldFixture.h"

// Rows given as {column: value}; text columns take strings.
using FixtureRow = std::map<int, content::TableCell>;

inline content::DataTable fixtureTable(int fields, const std::set<int>& texts, const std::vector<FixtureRow>& rows) {
    content::DataTable t;
    for (int f = 0; f < fields; ++f) t.fields.push_back({"f" + std::to_string(f), texts.count(f) > 0, 32});
    for (const FixtureRow& r : rows) {
        std::vector<content::TableCell> cells(fields);
        for (int f : texts) cells[f] = content::TableCell("");
        for (const auto& [col, cell] : r) cells[col] = cell;
        t.rows.push_back(cells);
    }
    return t;
}

inline void installTable(GTW::Vector* set, const content::DataTable& t) {
    Catdisp::freeDataSet(set);
    std::vector<int32_t> offsets;
    const std::vector<uint8_t> bytes = content::writeDataSets({t}, offsets);
    GTW::InputStream in;
    in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_EQ(Catdisp::readDataSet(&in, set), 1);
    in.closeinputStream();
}

// Equipment rows of the fixture (columns as the equipment table has them).
enum FixtureEquip : int {
    EQ_SWORD = 0,     // kind 1, attack 100, refine bonus 7, affix type 4, price 1250
    EQ_ROBE = 1,      // kind 6, HP 200, refine bonus 30
    EQ_SET_HELM = 2,  // kind 2, set 5 (2 pieces), critical 100 per worn piece of the set
    EQ_SET_MAIL = 3,  // kind 3, set 5, defence 40
    EQ_SWORD2 = 4,    // kind 1, attack 80, defence 0: worse attack
    EQ_HIGH = 5,      // kind 4, level 90
    EQ_OTHER = 6,     // kind 5, second hero only
};

class ItemFixture : public CanvasWorld {
protected:
    void SetUp() override {
        CanvasWorld::SetUp();
        // The screen sets these screens draw from, at the screens' resolution.
        for (int id : {2, 30, 32, 48, 49, 60}) canvas->resLoadUI(id, canvas->uiSetById(id), false);
        canvas->nScreenWidth = 854;
        canvas->nScreenHeight = 480;
        // Toasts need a running scene.
        eng::Display::getInstance()->show(eng::Scene::create());
        ASSERT_EQ(game->newGame(), 1);
        hero = game->player;
        const std::set<int> equipTexts = {0, 38, 41};
        const FixtureRow sword = {{0, "Sword/a blade"}, {1, 1}, {8, 100}, {19, 1250}, {21, 4}, {22, 3},
                                  {36, 3}, {37, 1}, {38, "1/2/3/4/5"}, {42, 7}, {43, 100}, {44, 5}};
        installTable(canvas->vecEquip,
                     fixtureTable(45, equipTexts,
                                  {sword,
                                   {{0, "Robe"}, {1, 6}, {2, 200}, {36, 3}, {42, 30}},
                                   {{0, "Helm"}, {1, 2}, {24, 2}, {25, 5}, {26, 100}, {36, 3}, {39, 1}, {40, 2},
                                    {41, "Dragon"}},
                                   {{0, "Mail"}, {1, 3}, {9, 40}, {19, 1250}, {24, 2}, {25, 5}, {26, 100}, {36, 3},
                                    {39, 1}, {40, 2}, {41, "Dragon"}},
                                   {{0, "Knife"}, {1, 1}, {8, 80}, {36, 3}},
                                   {{0, "Crown"}, {1, 4}, {36, 3}, {37, 90}},
                                   {{0, "Glove"}, {1, 5}, {36, 2}}}));
        installTable(canvas->vecAffix, fixtureTable(4, {0}, {{{0, "none"}},
                                                              {{0, "Sharp"}, {1, 0}, {2, 3}, {3, 9}},
                                                              {{0, "Keen"}, {1, 9}, {2, 20}, {3, 10}},
                                                              {{0, "Stout"}, {1, 3}, {2, 5}, {3, 5}},
                                                              {{0, "Thirsty"}, {1, 15}, {2, 1}, {3, 2}},
                                                              {{0, "Hardy"}, {1, 7}, {2, 2}, {3, 4}}}));
        installTable(canvas->vecGoods, fixtureTable(8, {0}, {{{0, "Herb/heals a little"}, {2, 20}, {3, 33}, {6, 4}}}));
        installTable(canvas->vecSuit, fixtureTable(1, {0}, {{{0, "none"}}, {{0, "ATK + 50"}}, {{0, "HP + 900"}}}));
        hero->nBagUsed = 0;
        hero->nBagCapacity = 16;
        hero->attrs[27] = 10;   // the fixture pieces ask for level 1 (one asks for 90)
        ui = UI_Goods::getInstance(game.get());
        ui->games = game.get();
        CommonAnimation::lastString.clear();
    }

    // A bag piece of an equipment row (kind from the table), with a refine level.
    int16_t* addPiece(int row, int refine = 0) {
        int16_t* r = new int16_t[21]();
        r[0] = static_cast<int16_t>(row);
        r[2] = 1;
        r[3] = static_cast<int16_t>(canvas->vecGetSetData(canvas->vecEquip, row, 1, 0, nullptr, false));
        r[8] = static_cast<int16_t>(refine);
        hero->vecBag->addElement(r);
        ++hero->nBagUsed;
        return r;
    }
    int16_t* bagAt(int i) { return static_cast<int16_t*>(hero->vecBag->elementAt(i)); }
    // Goods slot of goods row `row`.
    int16_t* goodsSlot(int row) { return hero->goodsSlots[hero->nSpecialItemCount + row]; }

    XPlayer* hero = nullptr;
    GameUI* ui = nullptr;
};
