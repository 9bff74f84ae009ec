// libFuzzer target: the particle ".plist" loader on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ParticleConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (eng::setLogToStderr(false), true);
    (void)quiet;
    // The range copies size bytes, so an input of size 0 gives the loader an empty vector.
    const std::vector<uint8_t> bytes(data, data + size);
    eng::ParticleConfig config;
    std::string why;
    (void)eng::parseParticlePlist(bytes, config, &why);
    // Taken whether or not parsing succeeded, since both strings exist either way.
    volatile size_t sum = config.textureFile.size() + why.size();
    (void)sum;
    return 0;
}
