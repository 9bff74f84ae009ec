#pragma once
// Where the streams get their files: packaged assets through the engine's
// file utilities, save files in the writable folder.
#include <cstdint>
#include <string>
#include <vector>

namespace GTW {

// The whole packaged file; false when it does not exist or cannot be read.
bool readPackagedFile(const char* name, std::vector<uint8_t>& out);

// The writable folder of the save files, ending in '/'.
std::string writablePath();

}  // namespace GTW
