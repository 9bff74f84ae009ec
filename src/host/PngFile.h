#pragma once
// PNG files of RGBA bitmaps (screenshots, golden images).
#include <string>

#include "engine/RenderDevice.h"

namespace host {

bool savePng(const eng::Bitmap& bitmap, const std::string& path);
// False when the file is missing or not a picture.
bool loadPng(const std::string& path, eng::Bitmap& out);

}  // namespace host
