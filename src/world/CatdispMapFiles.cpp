// The canvas side of map files: reading one map into the running game and
// sizing every map's state bytes for a new game.
#include <string>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/InputStream.h"
#include "world/Games.h"
#include "world/MapFile.h"

namespace {
constexpr int kMapTable = 5;   // offset table of the index: one entry per map
}

int Catdisp::mapFileCount() const {
    const int n = resOffsetCount(kMapTable);
    return n > 0 ? n : 0;
}

int Catdisp::resLoadMap(int map, Games* game, bool flag) {
    nMapFile = map;
    if (!game) return 0;
    freeMap(game);
    if (map < 0 || map >= mapFileCount()) {
        eng::log("resLoadMap: map %d is not in the map table", map);
        return 0;
    }
    GTW::InputStream in;
    const std::string name = mapFileName(map);
    if (!in.openinputStream(name.c_str())) return 0;
    MapFileData data;
    const bool ok = readMapFile(in, data);
    in.closeinputStream();
    if (!ok) {
        eng::log("resLoadMap: %s cannot be used", name.c_str());
        return 0;
    }
    game->takeMap(data);
    Fin_LoadData();
    resetDib(game->mapPictureIds, game->mapPictureIds2, flag ? 3 : 1, false);
    isLoadProgress = 0;
    return 1;
}

void Catdisp::resLoadTri(bool flag) {
    if (!flag || !games) return;
    const int maps = mapFileCount();
    for (int i = 0; i < maps; ++i) {
        GTW::InputStream in;
        const std::string name = mapFileName(i);
        if (!in.openinputStream(name.c_str())) continue;
        const int s = readMapScriptCount(in);
        in.closeinputStream();
        if (s < 0) {
            eng::log("resLoadTri: %s is damaged; its state bytes are made on entry", name.c_str());
            continue;
        }
        games->setMapStates(i, Games::mapStateCount(s));
    }
}
