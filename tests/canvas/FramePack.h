#pragma once
// A small pack of pieces and frames over picture 1 (64 x 64) for the frame
// and drawing tests.
#include "canvas/CanvasFixture.h"

struct FramePack {
    // Pieces
    static constexpr int kPlain = 0;      // 32 x 16 from (0, 0)
    static constexpr int kTurned = 1;     // transform 3, 16 x 16 from (8, 8), rotation 20
    static constexpr int kMarker = 2;     // picture 207
    static constexpr int kHalf = 3;       // scale 50 %
    static constexpr int kRotated = 4;    // rotation 30
    static constexpr int kElite = 5;      // picture 231
    static constexpr int kUnloaded = 6;   // picture 9, no file
    static constexpr int kBeyond = 7;     // picture 600, beyond the picture table
    static constexpr int kTall = 8;       // 16 x 32, transform 1 (box 32 x 16)
    // Frames
    static constexpr int kKeyFrame = 0;   // 5 values: two pairs and a key word
    static constexpr int kTwoPairs = 1;   // 4 values
    static constexpr int kEmpty = 2;      // no values
    static constexpr int kBadPiece = 3;   // pair with piece 99
    static constexpr int kMirrorTest = 4; // rotated piece at dx 30, turned piece at dx -20
    static constexpr int kKeyWord = 0x12345;

    static content::ContentPack make() {
        content::ContentPack pack;
        pack.pictureCount = 500;
        pack.addPiece({1, 0, 0, 32, 16});
        pack.addPiece({1, 8, 8, 16, 16, 3, 20});
        pack.addPiece({207, 0, 0, 8, 8});
        pack.addPiece({1, 0, 0, 32, 32, 0, 0, 255, 50, 50});
        pack.addPiece({1, 0, 0, 16, 16, 0, 30});
        pack.addPiece({231, 0, 0, 8, 8});
        pack.addPiece({9, 0, 0, 8, 8});
        pack.addPiece({600, 0, 0, 8, 8});
        pack.addPiece({1, 0, 0, 16, 32, 1});
        pack.addFrame({{0, 0, kPlain}, {30, 10, kTurned}}, true, kKeyWord);
        pack.addFrame({{0, 0, kPlain}, {-10, 4, kMarker}});
        pack.addFrameValues({});
        pack.addFrame({{0, 0, 99}});
        pack.addFrame({{30, 0, kRotated}, {-20, 0, kTurned}});
        content::UiSet set;
        set.pictures = {1, 231, 498};
        set.sequence = {kEmpty, kEmpty, kEmpty, kEmpty, kKeyFrame};
        pack.uiSets[5] = set;
        content::UiSet font;
        font.pictures = {1};
        font.sequence = std::vector<int16_t>(40, kTwoPairs);
        pack.uiSets[2] = font;
        pack.uiSets[6] = {{}, {}, {kBadPiece, kMirrorTest, kTwoPairs}};
        return pack;
    }
};
