#pragma once
// Writer and text dump of ".cedS" sprite-animation files.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "anim/CedsFile.h"

namespace content {

// The file's bytes, in the order the game reads them.
std::vector<uint8_t> writeCeds(const ceds::File& file);

// A readable listing of a ".cedS" file's bytes; answers false (with what
// could be read listed) when the bytes are short or damaged.
bool dumpCeds(const std::vector<uint8_t>& bytes, std::string& out);

// "packtool dump N.cedS": the listing of a file on disk.
bool dumpCedsFile(const std::string& path, std::ostream& out);

// A small animation for tests and the demo pack: 'actions' actions of
// 'frames' frames each, every frame placing one piece of picture 'pictureId'
// (a w x h rectangle at the picture's origin) at (0, 0).
ceds::File makeSimpleCeds(int pictureId, int w, int h, int actions, int frames, int tickUnit, int ticks);

}  // namespace content
