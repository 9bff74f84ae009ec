#pragma once
// Emitter settings and their reader for ".plist" particle files (Apple
// property-list XML: a <plist> root holding one <dict> of <key>/value pairs).
// Keys read (others ignored): maxParticles, duration (-1 endless),
// particleLifespan(+Variance), angle(+Variance), speed(+Variance), gravityx,
// gravityy, sourcePositionVariancex/y, startParticleSize(+Variance),
// finishParticleSize(+Variance), startColorRed/Green/Blue/Alpha(+Variance...),
// finishColor... likewise, rotationStart/End(+Variance), radialAcceleration,
// tangentialAcceleration(+Variance), emitterType (0 gravity; others are run
// as gravity with a log line), blendFuncSource/Destination (1,1 = additive),
// textureFileName. emissionRate = maxParticles / particleLifespan.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace eng {

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

struct ParticleConfig {
    int maxParticles = 100;
    float duration = -1;  // seconds; -1 endless
    float life = 1, lifeVar = 0;
    float angle = 90, angleVar = 0;  // degrees, counter-clockwise from +x
    float speed = 100, speedVar = 0;
    Vec2 gravity;
    Vec2 sourcePosVar;
    float startSize = 16, startSizeVar = 0;
    float endSize = -1, endSizeVar = 0;  // -1: same as the start size
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    Color4F startColor, startColorVar{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};
    BlendMode blend = BlendMode::Normal;
    int blendSource = 770, blendDestination = 771;  // as given in the file
    std::string textureFile;
    float emissionRate = 100;  // particles a second
};

// Parses plist XML. False (with a reason in *error when given) for bad XML,
// a root that is not <plist> with a <dict>, or no keys at all; missing keys
// keep the defaults above.
bool parseParticlePlist(const std::vector<uint8_t>& bytes, ParticleConfig& out, std::string* error = nullptr);

}  // namespace eng
