#pragma once
// Built-in effects in place of the game's shader programs: program file
// names map to an Effect ("gray.vsh" + "gray.fsh" -> Grey, a fragment
// program "example_Blur.fsh" with any vertex program -> Blur, whose uniform
// is the blur step). Names compare by their last path component. GLSL is
// never compiled.
#include <string>

#include "engine/RenderDevice.h"

namespace eng {

namespace Effects {

// Effect::None with a log line for an unknown pair.
Effect programFor(const std::string& vertexFile, const std::string& fragmentFile);

// Names of the built-in vertex program, for callers that link a fragment
// program with the standard one.
constexpr const char* kStandardVertexProgram = "position_texture_color.vsh";

}  // namespace Effects

}  // namespace eng
