#pragma once
// The save files: fixed names in the writable folder, each exactly SAVE_FILE_SIZE bytes.

constexpr int SAVE_FILE_SIZE = 409600;

namespace GTW {

using ::SAVE_FILE_SIZE;

// "gameSet", "gameSave1".."gameSave3" and "gameWarehouse" are save files;
// every other name is a packaged asset.
bool isSaveFileName(const char* name);

}  // namespace GTW
