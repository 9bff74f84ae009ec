// libFuzzer target: the scene-file reader on arbitrary text, then the text
// form of what it read, read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/SceneFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (eng::setLogToStderr(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::SceneDocument doc;
    std::string why;
    if (!eng::parseSceneDocument(text, doc, &why)) return 0;
    eng::SceneDocument again;
    (void)eng::parseSceneDocument(eng::serializeSceneDocument(doc), again, &why);
    return 0;
}
