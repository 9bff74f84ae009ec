/*
 * Forwards packaged-file reads and the writable folder lookup to the engine's FileUtils, clearing
 * the output first.
 */
#include "gtw/FileAccess.h"

#include "engine/FileUtils.h"

namespace GTW {

bool readPackagedFile(const char* name, std::vector<uint8_t>& out) {
    out.clear();
    return name && eng::FileUtils::getInstance()->getFileData(name, out);
}

std::string writablePath() { return eng::FileUtils::getInstance()->getWritablePath(); }

}  // namespace GTW
