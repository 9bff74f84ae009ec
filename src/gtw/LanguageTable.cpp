/*
 * Read access by index to a global, writable array of texts.
 */
#include "gtw/LanguageTable.h"

std::string gLangue[GTW::kLanguageTableSize];

std::string getLange(int index) {
    if (index < 0 || index >= GTW::kLanguageTableSize) return std::string();
    return gLangue[index];
}
