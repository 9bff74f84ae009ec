// Reading one map file ("resmap" + number + ".bin") into its parts.
//
// The reader checks every count against the bytes left and refuses a file
// that ends early or whose header would divide by zero; a refused file
// leaves nothing behind (the caller's map is not touched).
#pragma once

#include <cstdint>
#include <string>

namespace GTW {
class InputStream;
}

// The fields of a map file, in file order. Arrays are new[] arrays in the
// game's array convention (texts: new char*[n] of new[] zero-terminated
// texts); the destructor releases what is still held.
struct MapFileData {
    MapFileData() = default;
    ~MapFileData();
    MapFileData(const MapFileData&) = delete;
    MapFileData& operator=(const MapFileData&) = delete;

    std::string name;
    int16_t* pictureIds = nullptr;
    int16_t* pictureIds2 = nullptr;
    int8_t header[12] = {};
    int32_t layerMasks[5] = {};
    int16_t* collisionShapes = nullptr;   // 2n words
    int nShapeWords = 0;
    int16_t* classTables[2] = {nullptr, nullptr};
    int nClassCount[2] = {0, 0};
    int nScriptCount = 0;                 // 1 + S
    char*** scriptTexts = nullptr;        // nScriptCount entries, each null or a text array
    int* scriptTextCounts = nullptr;      // nScriptCount entries
    int32_t** scriptWords = nullptr;      // nScriptCount entries, each null or a word array
    int* scriptWordCounts = nullptr;
    int cols = 0, rows = 0;
    int32_t** cells = nullptr;            // rows entries of cols words

    void release();
};

// Map file name of a map number: "resmap" + n + ".bin".
std::string mapFileName(int map);

// Reads a whole map file from the stream; false (with a log line naming the
// field) when the file is short or damaged.
bool readMapFile(GTW::InputStream& in, MapFileData& out);

// Skips fields 1-10 and answers S, the number of further scripts; -1 when
// the file is short or damaged.
int readMapScriptCount(GTW::InputStream& in);
