// Pieces, frames, sprite classes and all 64 screen animation sets. Most sets
// share one generic set; the digit fonts (sets 2, 3 and 60) have their own.
#include "demopack/DemoPack.h"

namespace {

constexpr int kDigitPicture = 2;
constexpr int kUiPicture = 1;
constexpr int kCoverPicture = 0;
constexpr int kDigitGlyphs = 13;  // 0-9, '%', '-', '*'
constexpr int kGenericPieces = 12;

}  // namespace

// Must run before addCombatEffects and the families that fill single screen sets. The classes
// below are appended and need an empty list to get indices 0 to 3, and the loop over the sets
// overwrites whatever they held.
void addCanvasScreenSets(DemoPack& demo) {
    content::ContentPack& pack = demo.pack;

    std::vector<int> digitPieces;
    for (int i = 0; i < kDigitGlyphs; i++)
        digitPieces.push_back(pack.addPiece({kDigitPicture, 16 * i, 0, 16, 24}));
    std::vector<int> uiPieces;
    for (int k = 0; k < kGenericPieces; k++)
        uiPieces.push_back(pack.addPiece({kUiPicture, (k % 4) * 64, (k / 4) * 32, 64, 32}));
    int coverPiece = pack.addPiece({kCoverPicture, 0, 0, 256, 256});
    std::vector<int> lookPieces;
    // Index n holds picture 20 + n, so lookPieces[0] and lookPieces[10] are the first looks of the
    // two replaceable rows.
    for (int id = 20; id < 40; id++) lookPieces.push_back(pack.addPiece({id, 0, 0, 64, 64}));
    int elitePiece = pack.addPiece({231, 0, 0, 64, 32});
    int markerPiece = pack.addPiece({207, 0, 0, 8, 8});

    std::vector<content::FramePair> digits;
    // Glyph 0 goes to x = -96 and glyph 12 to x = 96, which puts the middle glyph at 0.
    for (int i = 0; i < kDigitGlyphs; i++) digits.push_back({16 * i - 96, 0, digitPieces[i]});
    int digitFrame = pack.addFrame(digits);

    std::vector<int> genericFrames;
    for (int j = 0; j < 10; j++) {
        std::vector<content::FramePair> pairs;
        // Place k shows button (k + j) % 12, so each frame shifts the colours by one place: with j
        // = 3, place 10 shows button 1.
        for (int k = 0; k < kGenericPieces; k++)
            pairs.push_back({(k % 4) * 70 - 105, (k / 4) * 40 - 40, uiPieces[(k + j) % kGenericPieces]});
        genericFrames.push_back(pack.addFrame(pairs));
    }
    int coverFrame = pack.addFrame({{0, 0, coverPiece}, {0, 200, uiPieces[0]}});
    // Hero frames: body and weapon looks, with a key-frame word (body box 0, no attack box).
    int heroFrame = pack.addFrame({{0, 0, lookPieces[0]}, {20, 0, lookPieces[10]}, {0, -40, markerPiece}}, true,
                                  (2047 << 14) | 0);
    int eliteFrame = pack.addFrame({{0, 0, elitePiece}});

    // Sprite classes: the two heroes (kind 0) and two map classes (kinds 1 and 2).
    content::ResourceIndex& idx = pack.index;
    // The class kind is stored from bit 4 upwards: kind 2 gives the word 34.
    idx.classes.push_back({(0 << 4) | 2, {{static_cast<int16_t>(heroFrame)}}});
    idx.classes.push_back({(0 << 4) | 2, {{static_cast<int16_t>(heroFrame)}}});
    idx.classes.push_back({(1 << 4) | 2, {{static_cast<int16_t>(genericFrames[0])}}});
    idx.classes.push_back({(2 << 4) | 2, {{static_cast<int16_t>(eliteFrame)}}});

    content::UiSet generic;
    generic.pictures = {kUiPicture};
    for (int i = 0; i < 30; i++) generic.sequence.push_back(static_cast<int16_t>(genericFrames[i % 10]));
    content::UiSet digitFont;
    digitFont.pictures = {kDigitPicture};
    for (int i = 0; i < 40; i++) digitFont.sequence.push_back(static_cast<int16_t>(digitFrame));
    // Starts as a copy and swaps just step 0. The other steps still cut from the button picture,
    // so both pictures are listed.
    content::UiSet cover = generic;
    cover.pictures = {kCoverPicture, kUiPicture};
    cover.sequence[0] = static_cast<int16_t>(coverFrame);

    // Fill every set first; the special sets assigned afterwards would be lost in the other order.
    for (int id = 0; id < content::ContentPack::kUiSets; id++) pack.uiSets[id] = generic;
    pack.uiSets[0] = cover;
    pack.uiSets[2] = digitFont;
    pack.uiSets[3] = digitFont;
    pack.uiSets[60] = digitFont;
}
