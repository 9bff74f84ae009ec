#pragma once
// A running game without a canvas, on a map built by the content toolkit and
// read by the game's map reader: enough for geometry and collision.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/MapFileWriter.h"
#include "gtw/InputStream.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "world/Games.h"
#include "world/MapFile.h"
#include "world/MapGeometry.h"

// Shapes of the collision fixtures: 1 open, 2 solid, 3-6 one quarter each (k = 0..3).
inline content::MapFile latticeMap(int cols, int rows, int tile) {
    content::MapFile m;
    m.header[0] = 1;
    m.header[6] = static_cast<int8_t>(tile);
    m.header[7] = 0;
    m.header[8] = static_cast<int8_t>(tile);
    m.header[9] = 0;
    m.header[10] = static_cast<int8_t>(tile);
    m.header[11] = static_cast<int8_t>(tile);
    m.shapeWords = {0, 15, 1, 2, 4, 8};
    m.fill(cols, rows, m.cellWord(1, 0, 0, 0));
    return m;
}

class WorldFixture : public ::testing::Test {
protected:
    void TearDown() override {
        // The objects are the test's, not the game's.
        game.player = nullptr;
        game.vecDrawList->removeAllElements();
        game.vecNpcs->removeAllElements();
        game.vecBuildings->removeAllElements();
        for (XObj* o : owned) deleteXObj(o);
        owned.clear();
    }

    void load(const content::MapFile& m) {
        const std::vector<uint8_t> bytes = content::writeMapFile(m);
        GTW::InputStream in;
        in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
        MapFileData data;
        ASSERT_TRUE(readMapFile(in, data));
        in.closeinputStream();
        game.takeMap(data);
        const CellSize cell = cellSizeForLayout(game.mapHeader[MH_LAYOUT], game.mapHeader[MH_TILE_W],
                                                game.mapHeader[MH_TILE_H]);
        game.nCellW = static_cast<int8_t>(cell.w);
        game.nCellH = static_cast<int8_t>(cell.h);
    }

    // A full object of a kind at (x, y) with a body box of +-4, shown (row 0).
    template <typename T = XObj>
    T* object(int kind, int x, int y) {
        T* o = new T();
        owned.push_back(o);
        o->games = &game;
        o->init(true);
        o->nType = kind << 4;
        o->nKind = kind;
        o->frames = frameTable;
        o->state[7] = 0;
        o->attrs[0] = static_cast<int16_t>(x);
        o->attrs[1] = static_cast<int16_t>(y);
        for (int i = 0; i < 4; ++i) o->bodyBox[i] = static_cast<int8_t>(i < 2 ? -4 : 4);
        return o;
    }

    XPlayer* hero(int x, int y) {
        XPlayer* h = object<XPlayer>(1, x, y);
        game.player = h;
        return h;
    }

    Games game{nullptr, 0};
    short frameRow[1] = {0};
    short* frameTable[1] = {frameRow};
    std::vector<XObj*> owned;
};
