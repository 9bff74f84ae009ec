// libFuzzer target: arbitrary script words and texts through the script
// interpreter and 500 ticks of the script status, every dialog answered.
// Input: byte 0 = scripts (1-4); per script a word count byte, the words
// (4 bytes each) and a text count byte with texts (length byte, bytes);
// the rest raises records (kind, value) and picks the answers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "canvas/TouchInput.h"
#include "content/MapFileWriter.h"
#include "dialog/Dialog.h"
#include "FuzzCanvas.h"
#include "gtw/InputStream.h"
#include "gtw/Vector.h"
#include "objects/XPlayer.h"
#include "world/GameShare.h"
#include "world/Games.h"
#include "world/MapFile.h"

namespace {

// Past the end of the input byte() gives 0, so a short input still makes complete scripts and
// answers.
struct Reader {
    const uint8_t* p;
    size_t n;
    size_t at = 0;
    int byte() { return at < n ? p[at++] : 0; }
    int32_t word() {
        uint32_t w = 0;
        // The first byte ends up highest: 0, 0, 1, 2 gives 258. The shifts are done unsigned, so a
        // high first byte cannot overflow a signed value.
        for (int i = 0; i < 4; ++i) w = (w << 8) | static_cast<uint32_t>(byte());
        return static_cast<int32_t>(w);
    }
};

// The remainders keep a script small: at most 23 words and 5 texts of up to 39 bytes each.
content::MapScript readScript(Reader& in) {
    content::MapScript s;
    const int words = in.byte() % 24;
    for (int i = 0; i < words; ++i) s.words.push_back(in.word());
    const int texts = in.byte() % 6;
    for (int i = 0; i < texts; ++i) {
        std::string t;
        const int len = in.byte() % 40;
        for (int k = 0; k < len; ++k) t.push_back(static_cast<char>(in.byte() | 1));   // no zero inside a text
        s.texts.push_back(t);
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Catdisp* canvas = fuzzCanvas();
    Reader in{data, size};
    // The scripts are wrapped in a small map, written out and read back, so they reach the game by
    // way of the map reader instead of being set directly.
    content::MapFile m;
    m.header[0] = 1;
    m.header[6] = m.header[8] = m.header[10] = m.header[11] = 48;
    m.shapeWords = {0, 15};
    m.npcClasses = {0, 1, 3};
    m.fill(12, 10, m.cellWord(1, 0, 0, 0));
    // The byte 7 gives 1 + 3 = 4 scripts: script0 and three more in the list.
    const int scripts = 1 + in.byte() % 4;
    m.script0 = readScript(in);
    for (int i = 1; i < scripts; ++i) m.scripts.push_back(readScript(in));
    const std::vector<uint8_t> bytes = content::writeMapFile(m);
    GTW::InputStream stream;
    stream.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
    MapFileData map;
    const bool read = readMapFile(stream, map);
    stream.closeinputStream();
    if (!read) return 0;

    // The game lives for one input only, while the canvas is shared by all of them and has to be
    // pointed at each new game.
    Games game(canvas, 4);
    canvas->games = &game;
    game.Fin_AllRest();
    game.player = new XPlayer();
    game.player->games = &game;
    game.player->init(true);
    game.isLeaveGame = 0;
    game.takeMap(map);
    game.nCurMap = 0;
    game.getSetStatus(STATUS_MAP, 0, true);
    // Sized by the scripts beyond script0, hence scripts - 1.
    game.setMapStates(0, Games::mapStateCount(scripts - 1));

    Dialog* dialog = Dialog::getInstance(&game);
    for (int raise = 0; raise < 3; ++raise) {
        // Stays within 0 to scripts - 1, so a record names a script the map has.
        const int index = in.byte() % scripts;
        GameShare* r = new GameShare(index, in.byte() % 16, in.byte() % 17, nullptr);
        game.triggerQueue->addElement(r);
        game.gameShare->trigger(r);
    }
    game.setStatus(GS_SCRIPT);
    canvas->nGameReturnStatus = GS_PLAY;
    for (int tick = 0; tick < 500 && !game.isLeaveGame; ++tick) {
        // A script may switch the status; it is put back so that the next tick runs scripts again.
        if (game.getStatus() != GS_SCRIPT) game.setStatus(GS_SCRIPT);
        game.run(0, 0);
        if (Dialog::strInfo) {
            const int pick = in.byte();
            // One byte gives both the choice and the key: 5 selects 2 and confirms, 4 selects 1
            // and goes back. Once the input is used up it is 0, which selects 0 and goes back.
            dialog->nSelected = static_cast<uint8_t>(pick % 3);
            dialog->doKey(pick & 1 ? KEY_CONFIRM : KEY_BACK, 0);
            // A dialog still open after its key on every eighth tick (7, 15, 23) is reset, so one
            // that the keys do not close cannot hold up the remaining ticks.
            if (Dialog::strInfo && (tick & 7) == 7) dialog->resetDialog();
        }
    }
    // strInfo is static and would carry an open dialog over into the next input.
    if (Dialog::strInfo) dialog->resetDialog();
    // The game is destroyed on return, so the shared canvas must not keep its address.
    canvas->games = nullptr;
    return 0;
}
