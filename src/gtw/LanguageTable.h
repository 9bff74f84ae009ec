#pragma once
// A table of 220 texts, all empty; kept for its one accessor.
#include <string>

namespace GTW {
constexpr int kLanguageTableSize = 220;
}

extern std::string gLangue[GTW::kLanguageTableSize];

// A copy of entry index; empty outside the table.
std::string getLange(int index);
