#pragma once
// Golden-image checks for screenshots of the software renderer.
//
// expectMatchesGolden compares a bitmap with tests/golden/<name>.png pixel
// by pixel and allows no difference. With ARPG_UPDATE_GOLDENS=1 in the
// environment it writes the golden instead. On a mismatch the actual
// picture goes to <build>/test-output/<name>.actual.png.
#include <string>

#include "engine/RenderDevice.h"

void expectMatchesGolden(const eng::Bitmap& actual, const std::string& name);

// Pixels that differ in any channel; -1 when the sizes differ.
long countDifferingPixels(const eng::Bitmap& a, const eng::Bitmap& b);

std::string goldenPath(const std::string& name);
std::string actualOutputPath(const std::string& name);
