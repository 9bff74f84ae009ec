// Leaderboard profile texts of any length and content read back.
#include <cstddef>
#include <cstdint>

#include "engine/Log.h"
#include "screens/Ranking.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::setLogToStderr(false);
    const ProfileInfo p = Ranking::decodeProfile(reinterpret_cast<const char*>(data), size);
    (void)p;
    return 0;
}
