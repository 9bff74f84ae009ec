#pragma once
// World objects that act on an open lattice map (32-pixel cells, 20 x 12),
// with the game's system object and projectile pool, and a frame table of
// 40 rows of 10 frames each (no key-frame data: no canvas).
#include <vector>

#include "WorldFixture.h"
#include "objects/XPlayer.h"
#include "world/GameShare.h"
#include "world/GamesData.h"

class UpdateFixture : public WorldFixture {
protected:
    static constexpr int kRows = 40, kFrames = 10, kCell = 32;

    void SetUp() override {
        rows = new short*[kRows];
        for (int r = 0; r < kRows; ++r) rows[r] = new short[kFrames]();
        game.gameShare = &share;
        game.gamesData = &data;
        load(latticeMap(20, 12, kCell));
    }
    void TearDown() override {
        game.gameShare = nullptr;
        game.gamesData = nullptr;
        data.clearMap();
        WorldFixture::TearDown();
        for (int r = 0; r < kRows; ++r) delete[] rows[r];
        delete[] rows;
    }

    // Pixel centre of a cell.
    int px(int col) const { return col * kCell + kCell / 2; }

    template <typename T = XObj>
    T* actor(int kind, int col, int row, int camp = 2) {
        T* o = object<T>(kind, px(col), px(row));
        o->share = &share;
        o->gamesData = &data;
        o->frames = rows;
        o->state[0] = static_cast<int8_t>(col);
        o->state[1] = static_cast<int8_t>(row);
        o->state[13] = static_cast<int8_t>(camp);
        o->state[24] = o->state[34] = 4;
        o->state[29] = o->state[30] = -1;
        o->stats[0] = o->stats[1] = 1000;
        return o;
    }
    XPlayer* heroAt(int col, int row) {
        XPlayer* h = actor<XPlayer>(1, col, row, 1);
        game.player = h;
        return h;
    }
    // Ticks with the game's frame counter running as Games::run counts it.
    void tick(XObj* o, int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++game.statusRecord.words[0];
            o->run(0, 0);
        }
    }

    GameShare share{&game};
    GamesData data{&game};
    short** rows = nullptr;
};
