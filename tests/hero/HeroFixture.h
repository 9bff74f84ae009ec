#pragma once
// A new game on the demo tables, with helpers to overwrite table cells and
// to set the hero up as a test needs.
#include <string>

#include "canvas/Catdisp.h"
#include "gtw/Vector.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "world/CanvasWorldFixture.h"
#include "world/TableCells.h"

class HeroTest : public CanvasWorld {
protected:
    void SetUp() override {
        CanvasWorld::SetUp();
        ASSERT_EQ(game->newGame(), 1);
        hero = game->player;
        ASSERT_NE(hero, nullptr);
        hero->attrs[27] = 1;   // the level the monster-level table gives a new hero
    }

    void cell(GTW::Vector* table, int row, int column, int value) {
        ASSERT_EQ(canvas->vecGetSetData(table, row, column, value, nullptr, true), 0)
            << "no cell " << row << "/" << column;
    }
    void text(GTW::Vector* table, int row, int column, std::string value) {
        canvas->vecGetSetData(table, row, column, 0, &value, true);
    }

    // Battle pet in slot `slot`: pet id with bonus kind k, level l, evolution e, table step s.
    void battlePet(int slot, int id, int k, int l, int e, int s) {
        canvas->nBattlePet[slot] = id;
        PetRecord& p = canvas->petRecords[id];
        p.nBonusKind = k;
        p.nDefLv = static_cast<int16_t>(l);
        p.nEvolve = static_cast<int16_t>(e);
        cell(canvas->vecPet, id, 18, s);
    }

    // The words waiting over the hero, in order.
    std::vector<std::string> words() const {
        std::vector<std::string> out;
        for (int i = 0; i + 1 < hero->vecWords->size(); i += 2)
            out.emplace_back(static_cast<const char*>(hero->vecWords->elementAt(i)));
        return out;
    }

    XPlayer* hero = nullptr;
};
