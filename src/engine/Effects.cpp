/*
 * Picks a built-in effect from the file names of a shader pair, without opening either file.
 */
#include "engine/Effects.h"

#include "engine/Log.h"

namespace eng {

namespace {
std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

Effect Effects::programFor(const std::string& vertexFile, const std::string& fragmentFile) {
    const std::string v = baseName(vertexFile), f = baseName(fragmentFile);
    // Grey also accepts an absent vertex name or the standard program, so "shaders/gray.fsh" with
    // no vertex file still maps to it.
    if (f == "gray.fsh" && (v == "gray.vsh" || v.empty() || v == kStandardVertexProgram)) return Effect::Grey;
    if (f == "example_Blur.fsh") return Effect::Blur;
    log("engine: no built-in effect for shader program %s + %s", vertexFile.c_str(), fragmentFile.c_str());
    return Effect::None;
}

}  // namespace eng
