#pragma once
// The item fixture with a gamble table of known weights and a pet table, and
// the gacha screen bound to the fixture's game.
#include <vector>

#include "gtw/Random.h"
#include "screens/ItemFixture.h"
#include "screens/UI_GAMBLE.h"

class GachaFixture : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        installTable(canvas->vecPet, fixtureTable(14, {0}, {{{0, "Wolf\nA grey wolf"}, {12, 7}},
                                                             {{0, "Owl\nWise"}, {12, 8}}}));
        gacha = UI_GAMBLE::getInstance(game.get());
        gacha->games = game.get();
        gacha->catdisp = canvas.get();
        gacha->initGambel();
        gacha->isShowResult = 0;
        gacha->nCardsLeft = gacha->nCardTimer = 0;
        game->nHeroIndex = 0;
        canvas->nGold = canvas->nDiamond = 0;
        canvas->nFreeGoldGambles = canvas->nFreeDiamondGambles = 0;
        canvas->isFreeBigGamble = 0;
        canvas->nDailyTaskCount[0] = 0;
        for (PetRecord& p : canvas->petRecords) p = PetRecord();
        GTW::scriptDraws({});
    }
    void TearDown() override {
        GTW::scriptDraws({});
        ItemFixture::TearDown();
    }
    // 197 rows: row r gives prize id / kind from `prizes` (cycled) and the
    // weight of every column from `weight(r, column)`.
    template <typename Weight>
    void installGamble(const std::vector<std::pair<int, int>>& prizes, Weight weight) {
        std::vector<FixtureRow> rows;
        for (int r = 0; r < UI_GAMBLE::kRows; ++r) {
            FixtureRow row = {{0, prizes[r % prizes.size()].first}, {1, prizes[r % prizes.size()].second}};
            for (int c = 2; c < 10; ++c) row[c] = weight(r, c);
            rows.push_back(row);
        }
        installTable(canvas->vecGamble, fixtureTable(10, {}, rows));
        gacha->computeWeightSums();
    }
    // Every row equipment row 0 (the sword) with weight 1.
    void installSwords() {
        installGamble({{EQ_SWORD, 0}}, [](int, int) { return 1; });
    }
    UI_GAMBLE* gacha = nullptr;
};
