/*
 * Draws the status marks and the health bar into two pictures, then hooks them into the demo pack:
 * the marks become two-frame sprite classes, the bar becomes two more pieces of an existing screen
 * frame. Set 2 must therefore be filled before addWorldObjectMarks runs. A map shows none of this
 * until addObjectMarkClasses has listed the same classes and pictures in it.
 */
#include "demopack/WorldObjectMarks.h"

#include <string>
#include <vector>

#include "content/MapFileWriter.h"
#include "content/PictureWriter.h"
#include "demopack/DemoPack.h"

namespace {

constexpr int kMarkPicture = 331;     // 4 marks x 2 bobs of 24 x 24
constexpr int kBarPicture = 332;      // the bar's frame (100 x 8) and its fill (98 x 6)
constexpr int kMarkKinds[4] = {62, 60, 61, 58};
constexpr uint32_t kMarkColours[4] = {0xF0E020FF, 0x60D0F0FF, 0xD02020FF, 0x9050D0FF};

content::SpriteClass& classSlot(DemoPack& demo, int cls) {
    auto& classes = demo.pack.index.classes;
    // Growing may move the vector, so a returned reference holds only until the next call.
    if (static_cast<int>(classes.size()) <= cls) classes.resize(static_cast<size_t>(cls) + 1);
    return classes[static_cast<size_t>(cls)];
}

void addMarkClasses(DemoPack& demo) {
    content::ContentPack& pack = demo.pack;
    content::Picture p(24 * 8, 24, 0x00000000);
    for (int m = 0; m < 4; ++m) {
        for (int bob = 0; bob < 2; ++bob) {
            // Two cells per mark: mark 2 in its second bob starts at (2 * 2 + 1) * 24 = 120, drawn
            // two pixels lower.
            const int x = (2 * m + bob) * 24;
            p.fillRect(x + 6, 4 + 2 * bob, 12, 12, kMarkColours[m]);
            p.frameRect(x + 6, 4 + 2 * bob, 12, 12, 0x000000FF);
        }
    }
    demo.savePng(p, std::to_string(kMarkPicture) + ".png");
    for (int m = 0; m < 4; ++m) {
        content::SpriteClass& sc = classSlot(demo, kMarkClasses[m]);
        sc.word = kMarkKinds[m] << 4;
        std::vector<int16_t> ids;
        for (int bob = 0; bob < 2; ++bob)
            ids.push_back(static_cast<int16_t>(
                pack.addFrame({{0, -12, pack.addPiece({kMarkPicture, (2 * m + bob) * 24, 0, 24, 24})}})));
        sc.sequences = {ids};
    }
}

// Frame 1 of set 2 keeps its digit pieces and gains the bar as pieces 32 and 33.
void addEliteBar(DemoPack& demo) {
    content::ContentPack& pack = demo.pack;
    content::Picture p(100, 16, 0x00000000);
    p.fillRect(0, 0, 100, 8, 0x202020FF);
    p.frameRect(0, 0, 100, 8, 0x000000FF);
    p.fillRect(0, 8, 98, 6, 0xE03030FF);
    demo.savePng(p, std::to_string(kBarPicture) + ".png");
    content::UiSet& set = pack.uiSets[2];
    if (set.sequence.size() < 2) return;
    std::vector<int32_t> values = pack.frames.frames[static_cast<size_t>(set.sequence[1])];
    if (values.size() % 2) values.pop_back();
    // A frame is a flat list of position and piece pairs, so slots 32 and 33 are words 64 to 67. A
    // shorter frame is padded with copies of its first pair, an empty one with piece 0 at the
    // origin.
    while (values.size() < 2 * 34) {
        values.push_back(values.empty() ? content::positionWord(0, 0) : values[0]);
        values.push_back(values.size() > 1 ? values[1] : 0);
    }
    // Pieces 32 and 33 in place: the HUD's later pieces of the frame stay.
    values[2 * 32] = content::positionWord(0, -4);
    values[2 * 32 + 1] = pack.addPiece({kBarPicture, 0, 0, 100, 8});
    values[2 * 33] = content::positionWord(1, -3);
    values[2 * 33 + 1] = pack.addPiece({kBarPicture, 0, 8, 98, 6});
    set.pictures.push_back(kBarPicture);
    // The edited copy goes in as a frame of its own, so other users of the old frame keep it
    // unchanged.
    set.sequence[1] = static_cast<int16_t>(pack.addFrameValues(values));
}

}  // namespace

// Appending matters: cells name an NPC class by its place in the list, so inserting earlier would
// renumber those already placed.
void addObjectMarkClasses(content::MapFile& map) {
    for (int cls : kMarkClasses) map.npcClasses.push_back(static_cast<int16_t>(cls));
    for (int id : {kMarkPicture, kBarPicture}) map.pictureIds.push_back(static_cast<int16_t>(id));
}

void addWorldObjectMarks(DemoPack& demo) {
    addMarkClasses(demo);
    addEliteBar(demo);
}
