/*
 * Collects pieces, frames, texts, tables and sets in memory and turns them into five file images
 * whose offsets agree. The add methods append to public lists and answer the new entry's position,
 * so entries must keep their order once an index has been handed out. build() assembles the images
 * without changing the pack, and write() saves what build() returns.
 */
#include "content/ContentPack.h"

#include <filesystem>

#include "content/BlobFileWriter.h"
#include "content/ByteWriter.h"

namespace content {

ContentPack::ContentPack() : tables(kDataSets), uiSets(kUiSets) {}

int ContentPack::addPiece(const Piece& piece) {
    index.pieces.push_back(encodePiece(piece));
    return static_cast<int>(index.pieces.size()) - 1;
}

int ContentPack::addFrame(const std::vector<FramePair>& pairs, bool withKeyWord, int32_t keyWord) {
    return addFrameValues(makeFrame(pairs, withKeyWord, keyWord));
}

int ContentPack::addFrameValues(const std::vector<int32_t>& values) {
    frames.frames.push_back(values);
    return static_cast<int>(frames.frames.size()) - 1;
}

int ContentPack::addText(const std::string& text) {
    index.texts.push_back(text);
    return static_cast<int>(index.texts.size()) - 1;
}

ContentPack::Files ContentPack::build() const {
    Files files;
    // Offsets go into this copy, so the pack's own index stays as it was and build() can be
    // repeated after more entries are added.
    ResourceIndex idx = index;
    if (idx.offsetTables.size() < OT_COUNT) idx.offsetTables.resize(OT_COUNT);
    files.resDataSets = writeDataSets(tables, idx.offsetTables[OT_DATA_SETS]);
    files.resFiles = writeBlobFile(blobs, idx.offsetTables[OT_BLOBS]);
    // Only the length counts here: one zero for each picture id, as for the maps below.
    idx.offsetTables[OT_PICTURES].assign(pictureCount, 0);
    files.resUI = writeUiSets(uiSets, idx.offsetTables[OT_UI_SETS]);
    idx.offsetTables[OT_MAPS].assign(mapCount, 0);
    idx.offsetTables[OT_FRAMES] = frameOffsetTable(frames);
    files.resFrame = writeFrameFile(frames);
    // Comes last because it stores the offset tables that the steps above fill in.
    files.resBin = writeResourceIndex(idx);
    return files;
}

bool ContentPack::write(const std::string& dir) const {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    Files f = build();
    // The chain stops at the first file that fails, leaving the files before it written.
    return writeWholeFile(dir + "/res.bin", f.resBin) && writeWholeFile(dir + "/resFrame.bin", f.resFrame) &&
           writeWholeFile(dir + "/resDataSets.bin", f.resDataSets) && writeWholeFile(dir + "/resUI.bin", f.resUI) &&
           writeWholeFile(dir + "/resFiles.bin", f.resFiles);
}

}  // namespace content
