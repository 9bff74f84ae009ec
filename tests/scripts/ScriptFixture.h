#pragma once
// A new game on the demo canvas whose current map is a small fixture map
// carrying assembled scripts; the script status is stepped by the game's
// own per-tick run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/MapFileWriter.h"
#include "content/ScriptAssembler.h"
#include "gtw/InputStream.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "world/CanvasWorldFixture.h"
#include "world/GameShare.h"
#include "world/MapFile.h"

class ScriptFixture : public CanvasWorld {
protected:
    static constexpr int kMap = 0;
    static constexpr int kNpcKind = 6;

    void SetUp() override {
        CanvasWorld::SetUp();
        ASSERT_EQ(game->newGame(), 1);
        canvas->nCanvasStatus = CANVAS_GAME;
        canvas->nLoadType = 0;
        canvas->nGameReturnStatus = GS_PLAY;
    }

    void TearDown() override {
        for (XObj* o : npcs) game->vecNpcs->removeElement(o);
        for (XObj* o : npcs) deleteXObj(o);
        npcs.clear();
        CanvasWorld::TearDown();
    }

    // The fixture map with script 0 and NPC scripts 1.. in that order.
    void load(const content::MapScript& system, const std::vector<content::MapScript>& scripts = {}) {
        content::MapFile m;
        m.header[0] = 1;
        m.header[6] = m.header[8] = m.header[10] = m.header[11] = 48;
        m.header[7] = m.header[9] = 0;
        m.shapeWords = {0, 15};
        m.npcClasses = {0, 1, 3};
        m.fill(20, 12, m.cellWord(1, 0, 0, 0));
        m.script0 = system;
        m.scripts = scripts;
        const std::vector<uint8_t> bytes = content::writeMapFile(m);
        GTW::InputStream in;
        in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
        MapFileData data;
        ASSERT_TRUE(readMapFile(in, data));
        in.closeinputStream();
        game->takeMap(data);
        game->nCellW = game->nCellH = 48;
        game->nCurMap = kMap;
        game->getSetStatus(STATUS_MAP, kMap, true);
        game->setMapStates(kMap, Games::mapStateCount(static_cast<int>(scripts.size())));
    }

    static content::MapScript script(const std::string& text, std::vector<std::string> texts = {}) {
        content::MapScript s;
        s.words = content::assembleOrDie(text);
        s.texts = std::move(texts);
        return s;
    }

    // Queues a record as a raiser does and hands the game to the script status.
    GameShare* raise(int index, int kind, int value, XObj* source = nullptr) {
        GameShare* r = new GameShare(index, kind, value, source);
        game->triggerQueue->addElement(r);
        game->setStatus(GS_SCRIPT);
        return r;
    }

    // Ticks while the script status lasts; the number of ticks it took.
    int runScripts(int limit = 200) {
        int n = 0;
        while (n < limit && game->getStatus() == GS_SCRIPT) {
            game->run(0, 0);
            ++n;
        }
        return n;
    }

    // A live NPC of a number and group standing on a cell.
    XObj* npc(int number, int group, int col, int row) {
        XObj* o = new XObj();
        o->games = game.get();
        o->init(true);
        o->nType = kNpcKind << 4;
        o->nKind = kNpcKind;
        o->frames = frameTable;
        o->state[7] = 0;
        o->state[8] = static_cast<int8_t>(number);
        o->state[13] = static_cast<int8_t>(group);
        int16_t p[2] = {0, 0};
        game->gridToPos(col, row, p);
        o->attrs[0] = p[0];
        o->attrs[1] = p[1];
        o->state[0] = static_cast<int8_t>(col);
        o->state[1] = static_cast<int8_t>(row);
        if (o->stats) o->stats[0] = o->stats[1] = 10;
        game->vecNpcs->addElement(o);
        npcs.push_back(o);
        return o;
    }

    int flag(int n) const { return game->scriptFlags[n - 1]; }

    short frameRow[1] = {0};
    short* frameTable[1] = {frameRow};
    std::vector<XObj*> npcs;
};
