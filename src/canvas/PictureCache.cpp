// The reference-counted picture cache, the map's picture list and the
// equipment-look picture replacement.
#include <string>
#include <vector>

#include "canvas/CanvasLog.h"
#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "canvas/HeroLook.h"
#include "gtw/Image.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "world/Games.h"

namespace {

bool inList(const std::string (&list)[100], const std::string& name) {
    for (const std::string& entry : list)
        if (entry == name) return true;
    return false;
}

}  // namespace

// Bit 0 of mode sets the direction, adding a reference when set and giving one back when clear;
// bit 1 asks for the apply pass that frees and loads pictures. So 0 only gives back, 2 with null
// ids only applies, and 3 does both. With wholeMap the map's own list is counted instead of ids,
// and only when bit 1 is set.
void Catdisp::resetDib(short* ids, short* /*ids2*/, int mode, bool wholeMap) {
    const int step = (mode & 1) ? 1 : -1;
    if (!wholeMap && ids) {
        int n = GTW::arrayCount(ids);
        for (int i = 0; i < n; i++)
            if (pictureIdValid(ids[i])) nPicRefs[ids[i]] += step;
    }
    if (!(mode & 2)) return;
    if (wholeMap) {
        // Has to run before the counting: it rewrites the map list, and freeMap later gives back
        // the entries of that same list, so both sides must see the same ids.
        releaseNoUseClass();
        int16_t* mapIds = games ? games->mapPictureIds : nullptr;
        int n = GTW::arrayCount(mapIds);
        for (int i = 0; i < n; i++)
            if (pictureIdValid(mapIds[i])) nPicRefs[mapIds[i]] += step;
    }
    for (int id = 0; id < nPictureCount; id++) {
        if (nPicRefs[id] > 0 || !imgPictures[id]) continue;
        std::string stem = std::to_string(id);
        // The id alone does not tell which format was loaded, so both file names are released
        // before the image object goes.
        GTW::Image::freeImage((stem + ".png").c_str());
        GTW::Image::freeImageJpg((stem + ".jpg").c_str());
        delete imgPictures[id];
        imgPictures[id] = nullptr;
    }
    // The load pass runs on every apply, so newly referenced pictures always load.
    for (int id = 0; id < nPictureCount; id++) {
        if (nPicRefs[id] <= 0 || imgPictures[id]) continue;
        imgPictures[id] = GTW::Image::createImagePngJpg(std::to_string(id).c_str());
        if (isLoadProgress) update();
    }
}

// A word whose top byte is 0xFF names no piece, so -1 counts as no image.
bool Catdisp::notImage(int word) { return ((static_cast<uint32_t>(word) >> 24) & 0xFF) == 0xFF; }

// i counts words, not pairs, so piece words sit at odd i. The top 12 bits, doubled, index the
// piece table: 0x00600000 gives 6, then word 12, the first word of piece 3, whose top 10 bits are
// the picture id. Indexes out of range give -1.
int Catdisp::getUIImageId(short* frameIds, int k, int i) {
    if (k < 0 || k >= GTW::arrayCount(frameIds)) return -1;
    int n = 0;
    int* frame = frameAt(frameIds[k], &n);
    if (!frame || i < 0 || i >= n) return -1;
    int value = frame[i];
    if (notImage(value)) return -1;
    int word = 2 * static_cast<int>(static_cast<uint32_t>(value) >> 20);
    if (word >= 4 * nImagePieceCount) return -1;
    return static_cast<int>(static_cast<uint32_t>(nImagePieces[word]) >> 22);
}

// Marks with -1 the map pictures drawn by classes whose id has the value 1 in bits 4 to 9.
// Matching reads the untouched list while results go to the copy, so a later class can still find
// a marked picture: 40, dropped by a building class, becomes 40 again if a kept NPC class draws
// it. Pictures that no class draws keep their entry.
void Catdisp::releaseNoUseClass() {
    int16_t* mapIds = games ? games->mapPictureIds : nullptr;
    int count = GTW::arrayCount(mapIds);
    if (count == 0) return;
    std::vector<int16_t> copy(mapIds, mapIds + count);
    // The pictures a class draws are those of the pieces its frames' pairs
    // name; a frame's position words carry no piece index.
    // Building classes, then NPC classes: a later class overrides an earlier one.
    for (int16_t* table : games->classTables) {
        int classes = GTW::arrayCount(table);
        for (int c = 0; c < classes; c++) {
            int cls = table[c];
            if (cls < 0 || cls >= nClassCount) continue;
            bool dropped = ((nClassIds[cls] >> 4) & 0x3F) == 1;
            int16_t** seqs = nClassFrames[cls];
            for (int s = 0; s < GTW::arrayCount(seqs); s++) {
                for (int k = 0; k < GTW::arrayCount(seqs[s]); k++) {
                    int n = 0;
                    int* frame = frameAt(seqs[s][k], &n);
                    for (int i = 1; frame && i < n - (n & 1); i += 2) {
                        const int* piece = pieceAt(frame[i]);
                        if (!piece) continue;
                        int pid = static_cast<int>(static_cast<uint32_t>(piece[0]) >> 22);
                        for (int j = 0; j < count; j++)
                            if (mapIds[j] == pid) copy[j] = static_cast<int16_t>(dropped ? -1 : pid);
                    }
                }
            }
        }
    }
    std::copy(copy.begin(), copy.end(), mapIds);
}

// Moves one reference from the row's current picture to the chosen one. Both counts change before
// resetDib applies them, so choosing the current column again leaves its count as it was and does
// not reload the picture.
void Catdisp::replaceUI(int row, int column) {
    if (nReplaceRowCount <= 0) return;
    if (row < 0 || row >= nReplaceRowCount) {
        CANVAS_LOG_ONCE("replaceUI: no replaceable row %d", row);
        return;
    }
    const int16_t* ids = nReplaceRows[row];
    int n = GTW::arrayCount(ids);
    if (column < 0 || column >= n) {
        CANVAS_LOG_ONCE("replaceUI: row %d has no column %d", row, column);
        return;
    }
    int cur = nReplaceChoice[row];
    if (cur >= 0 && cur < n && pictureIdValid(ids[cur])) nPicRefs[ids[cur]]--;
    if (pictureIdValid(ids[column])) nPicRefs[ids[column]]++;
    nReplaceChoice[row] = static_cast<int16_t>(column);
    resetDib(nullptr, nullptr, 2, false);
}

// Builds two lists, the class's default pictures and those the look ids select. For class 1 with
// looks 8 and 10, from is row 0 column 7 and row 1 column 9, and to is row 0 column 8 and row 1
// column 10.
void Catdisp::replaceAllUI() {
    if (nReplaceRowCount <= 0) return;
    int look0 = 0, look1 = 0;
    if (!canvas::heroLookIds(games, look0, look1)) return;
    auto entry = [this](int row, int column) -> int16_t {
        if (row >= nReplaceRowCount) return -1;
        const int16_t* ids = nReplaceRows[row];
        return (column >= 0 && column < GTW::arrayCount(ids)) ? ids[column] : -1;
    };
    int cls = canvas::heroClass(games);
    int16_t* from = nullptr;
    if (cls == 0 || cls == 1) {
        from = new int16_t[2];
        from[0] = entry(0, cls == 0 ? 0 : 7);
        from[1] = entry(1, cls == 0 ? 0 : 9);
    } else {
        from = new int16_t[0];  // another class: an empty list, nothing is replaced
    }
    int16_t* to = new int16_t[2];
    to[0] = entry(0, look0);
    to[1] = entry(1, look1);
    // Both lists are freed right after this call, so their pointers are good only while it runs.
    canvas::heroReplaceUI(games, from, to);
    delete[] from;
    delete[] to;
}

void Catdisp::freeMap(Games* game) {
    if (!game) return;
    if (game->vecDrawList) game->vecDrawList->removeAllElements();
    if (game->vecBuildings) game->vecBuildings->XObjremoveAllElements();
    if (game->vecNpcs) game->vecNpcs->XObjremoveAllElements();
    // Mode 0 only lowers the counts. The pictures stay loaded until the next apply, so those that
    // a new map has counted by then need no reload.
    resetDib(game->mapPictureIds, game->mapPictureIds2, 0, false);
    // Those references are given back once: leaving a game frees the map, and
    // the next map load frees "the previous map" again.
    delete[] game->mapPictureIds;
    delete[] game->mapPictureIds2;
    game->mapPictureIds = game->mapPictureIds2 = nullptr;
}

bool Catdisp::isPicNeed8888(const std::string& name) { return inList(GameText::strPic8888, name); }
bool Catdisp::isPicNeed888(const std::string& name) { return inList(GameText::strPic888, name); }
bool Catdisp::isNeedFuncL(const std::string& name) { return inList(GameText::strBlendPic, name); }
bool Catdisp::isPicNeed8888(const char* name) { return isPicNeed8888(std::string(name ? name : "")); }
bool Catdisp::isPicNeed888(const char* name) { return isPicNeed888(std::string(name ? name : "")); }
bool Catdisp::isNeedFuncL(const char* name) { return isNeedFuncL(std::string(name ? name : "")); }

void Catdisp::update() {}
