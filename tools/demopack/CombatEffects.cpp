/*
 * Draws three burst strips, saves them as pictures and builds a sprite class from each one.
 * addClass cuts a strip into four pieces, wraps them in frames and stores the frame ids as
 * sequences at a fixed class index. That index lies beyond the classes addCanvasScreenSets
 * appends, so this has to run after it.
 */
#include "demopack/CombatEffects.h"

#include <string>
#include <vector>

#include "content/KeyFrameWords.h"
#include "demopack/DemoPack.h"

namespace {

constexpr int kFrameSize = 40;
constexpr int kFrames = 4;
constexpr int kEffectLists = 12;

// A burst that grows over four frames.
content::Picture burstStrip(uint32_t core, uint32_t rim) {
    content::Picture p(kFrameSize * kFrames, kFrameSize, 0x00000000);
    for (int f = 0; f < kFrames; ++f) {
        // The radius grows 6, 10, 14, 18 around a centre at 20, so the last burst spans 2 to 38
        // and stays inside its 40-pixel cell.
        const int r = 6 + 4 * f, c = kFrameSize / 2, x = f * kFrameSize;
        p.fillRect(x + c - r, c - 2, 2 * r, 4, rim);
        p.fillRect(x + c - 2, c - r, 4, 2 * r, rim);
        p.fillRect(x + c - r / 2, c - r / 2, r, r, core);
    }
    return p;
}

void addClass(DemoPack& demo, int cls, int kind, int picture, int lists, bool withBody) {
    content::ContentPack& pack = demo.pack;
    content::ResourceIndex& idx = pack.index;
    std::vector<int> pieces;
    for (int f = 0; f < kFrames; ++f)
        pieces.push_back(pack.addPiece({picture, f * kFrameSize, 0, kFrameSize, kFrameSize}));
    int word = 0;
    if (withBody) {
        // Taken before the push, so it is the index of the box added next.
        const int body = static_cast<int>(idx.areas.size());
        idx.areas.push_back(content::bodyAreaWord({-6, -6, 6, 6}));
        word = content::keyFrameWord(1, content::kNoAttackArea, body);
    }
    content::SpriteClass sc;
    sc.word = (kind << 4) | 1;
    for (int l = 0; l < lists; ++l) {
        std::vector<int16_t> ids;
        for (int f = 0; f < kFrames; ++f)
            ids.push_back(static_cast<int16_t>(
                pack.addFrame({{-kFrameSize / 2, -kFrameSize / 2, pieces[static_cast<size_t>(f)]}}, withBody, word)));
        sc.sequences.push_back(ids);
    }
    // Grows the list up to cls and leaves default classes in the gap: with four classes present,
    // cls 40 gives 41 entries.
    if (static_cast<int>(idx.classes.size()) <= cls) idx.classes.resize(static_cast<size_t>(cls) + 1);
    idx.classes[static_cast<size_t>(cls)] = sc;
}

}  // namespace

void addCombatEffects(DemoPack& demo) {
    demo.savePng(burstStrip(0xFFFFFFFF, 0xFFD040FF), std::to_string(kDemoCombatPictures[0]) + ".png");
    demo.savePng(burstStrip(0xFFF080FF, 0xFF4020FF), std::to_string(kDemoCombatPictures[1]) + ".png");
    demo.savePng(burstStrip(0xFFE0A0FF, 0xC06020FF), std::to_string(kDemoCombatPictures[2]) + ".png");
    addClass(demo, kDemoHitEffectClassA, 0, kDemoCombatPictures[0], kEffectLists, false);
    addClass(demo, kDemoHitEffectClassB, 0, kDemoCombatPictures[1], kEffectLists, false);
    addClass(demo, kDemoBoltClass, kDemoBoltKind, kDemoCombatPictures[2], 1, true);
}
