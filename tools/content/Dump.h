#pragma once
// Readable dumps of the game's packed files, one small file per format.
// To add a format: write content/Dump<Format>.cpp with a dump function and
// add one line to dumpFormats() in DumpFormats.cpp.
#include <ostream>
#include <string>
#include <vector>

namespace content {

struct DumpFormat {
    const char* name;
    // True when the file (by its name) is of this format.
    bool (*matches)(const std::string& fileName);
    // Prints the file; false when it cannot be read.
    bool (*dump)(const std::string& path, std::ostream& out);
};

const std::vector<DumpFormat>& dumpFormats();
// Picks the format by file name; false when none matches or the dump fails.
bool dumpFile(const std::string& path, std::ostream& out);

// Shared helpers of the dumps.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& out);
std::string fileNameOf(const std::string& path);
std::string siblingPath(const std::string& path, const std::string& name);
// Offset table t of the "res.bin" next to path; empty when there is none.
std::vector<int32_t> siblingOffsets(const std::string& path, int table);

bool dumpResourceIndex(const std::string& path, std::ostream& out);
bool dumpFrameFile(const std::string& path, std::ostream& out);
bool dumpDataSets(const std::string& path, std::ostream& out);
bool dumpUiSets(const std::string& path, std::ostream& out);
bool dumpBlobFile(const std::string& path, std::ostream& out);

}  // namespace content
