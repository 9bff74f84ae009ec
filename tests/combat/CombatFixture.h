#pragma once
// The canvas on the demo pack with a running game on a small open lattice
// map, a hero and monsters made by hand; the dice can be scripted.
#include <gtest/gtest.h>

#include <vector>

#include "content/MapFileWriter.h"
#include "gtw/InputStream.h"
#include "gtw/Random.h"
#include "gtw/Vector.h"
#include "objects/Magic.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "world/CanvasWorldFixture.h"
#include "world/Games.h"
#include "world/GamesData.h"
#include "world/MapFile.h"
#include "world/MapGeometry.h"
#include "world/WorldFixture.h"

class CombatFixture : public CanvasWorld {
protected:
    void SetUp() override {
        CanvasWorld::SetUp();
        game->Fin_AllRest();
        load(latticeMap(20, 12, 32));
        srand48(7);
    }

    void TearDown() override {
        GTW::scriptDraws({});
        game->player = nullptr;
        game->pet = nullptr;
        game->vecDrawList->removeAllElements();
        game->vecNpcs->removeAllElements();
        game->gamesData->clearMap();
        for (XObj* o : owned) deleteXObj(o);
        owned.clear();
        CanvasWorld::TearDown();
    }

    void load(const content::MapFile& m) {
        const std::vector<uint8_t> bytes = content::writeMapFile(m);
        GTW::InputStream in;
        in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
        MapFileData data;
        ASSERT_TRUE(readMapFile(in, data));
        in.closeinputStream();
        game->takeMap(data);
        const CellSize cell = cellSizeForLayout(game->mapHeader[MH_LAYOUT], game->mapHeader[MH_TILE_W],
                                                game->mapHeader[MH_TILE_H]);
        game->nCellW = static_cast<int8_t>(cell.w);
        game->nCellH = static_cast<int8_t>(cell.h);
    }

    // A full object of a kind at (x, y), body box +-8, shown (row 0), on the side given.
    template <typename T = XObj>
    T* object(int kind, int x, int y, int side) {
        T* o = new T();
        owned.push_back(o);
        o->games = game.get();
        o->gamesData = game->gamesData;
        o->init(true);
        o->nType = kind << 4;
        o->nKind = kind;
        o->frames = frameTable;
        o->state[7] = 0;
        o->state[13] = static_cast<int8_t>(side);
        o->attrs[0] = static_cast<int16_t>(x);
        o->attrs[1] = static_cast<int16_t>(y);
        o->isOnScreenNow = 1;
        for (int i = 0; i < 4; ++i) o->bodyBox[i] = static_cast<int8_t>(i < 2 ? -8 : 8);
        return o;
    }

    XPlayer* hero(int x, int y) {
        XPlayer* h = object<XPlayer>(1, x, y, 1);
        game->player = h;
        h->stats[0] = h->stats[1] = 1000;
        game->vecDrawList->addElement(h);
        return h;
    }

    // A monster with HP and a fixed damage, in the NPC and draw lists.
    XObj* monster(int x, int y, int hp, int damage) {
        XObj* m = object(2, x, y, 2);
        m->stats[0] = m->stats[1] = hp;
        m->stats[4] = m->stats[5] = damage;
        game->vecNpcs->addElement(m);
        game->vecDrawList->addElement(m);
        return m;
    }

    // A box over the point (x, y).
    static void boxAt(short* box, int x, int y) {
        box[0] = static_cast<short>(x - 4);
        box[1] = static_cast<short>(y - 4);
        box[2] = static_cast<short>(x + 4);
        box[3] = static_cast<short>(y + 4);
    }

    short frameRow[2] = {0, 0};
    short* frameTable[1] = {frameRow};
    std::vector<XObj*> owned;
};
