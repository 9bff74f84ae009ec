#pragma once
// A whole set of packed resource files, built in memory and written to a
// folder with consistent offset tables: "res.bin", "resFrame.bin",
// "resDataSets.bin", "resUI.bin" and "resFiles.bin".
#include <string>
#include <vector>

#include "content/DataSetWriter.h"
#include "content/FrameFileWriter.h"
#include "content/Pieces.h"
#include "content/ResourceIndexWriter.h"
#include "content/UiSetWriter.h"

namespace content {

class ContentPack {
public:
    static constexpr int kDataSets = 19;
    static constexpr int kUiSets = 64;

    ContentPack();

    // Appends a piece; answers its index.
    int addPiece(const Piece& piece);
    // Appends a frame; answers its id.
    int addFrame(const std::vector<FramePair>& pairs, bool withKeyWord = false, int32_t keyWord = 0);
    int addFrameValues(const std::vector<int32_t>& values);
    // Appends a text of the main text table; answers its index.
    int addText(const std::string& text);

    ResourceIndex index;                // offset tables 1-6 are filled by write()
    FrameFile frames;
    std::vector<DataTable> tables;      // by data set id
    std::vector<UiSet> uiSets;          // by set id
    std::vector<std::vector<uint8_t>> blobs;
    int pictureCount = 500;             // length of offset table 3 (picture ids 0..n-1)
    int mapCount = 1;                   // length of offset table 5

    // The file images, offsets filled in.
    struct Files {
        std::vector<uint8_t> resBin, resFrame, resDataSets, resUI, resFiles;
    };
    Files build() const;
    // Writes the five files into dir (created when missing).
    bool write(const std::string& dir) const;
};

}  // namespace content
