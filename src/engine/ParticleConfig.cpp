/*
 * Reads a particle plist in two steps: the dict's pairs are flattened into a string map, then each
 * setting is looked up by key and converted over a default-built ParticleConfig. A missing or
 * unreadable number leaves its field alone, so it costs one setting and not the whole file. The
 * caller's config is assigned only after the last check that can fail, so a false answer leaves it
 * unchanged.
 */
#include "engine/ParticleConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <pugixml.hpp>

namespace eng {

namespace {
using Values = std::map<std::string, std::string>;

// Writes out only on success. strtof stops at the first character it cannot use, so "12px" reads
// as 12, while empty text, "abc", "inf" and "nan" are refused.
bool number(const Values& v, const char* key, float& out) {
    auto it = v.find(key);
    if (it == v.end()) return false;
    const char* s = it->second.c_str();
    char* end = nullptr;
    float f = std::strtof(s, &end);
    if (end == s || !std::isfinite(f)) return false;
    out = f;
    return true;
}

// A blend factor far outside int's range clamps (only 1 has a meaning here).
int boundedInt(float f) {
    // Casting a float outside int's range is undefined, so the clamp comes first. INT_MAX itself
    // would round up to 2^31 as a float.
    const float lo = -2147483648.0f, hi = 2147483520.0f;  // largest float below 2^31
    return int(std::clamp(f, lo, hi));
}

void color(const Values& v, const char* prefix, Color4F& c) {
    static const char* names[4] = {"Red", "Green", "Blue", "Alpha"};
    float* parts[4] = {&c.r, &c.g, &c.b, &c.a};
    for (int i = 0; i < 4; ++i) {
        // Prefix "startColorVariance" gives "startColorVarianceRed" and so on; each channel falls
        // back to its default separately.
        std::string key = std::string(prefix) + names[i];
        number(v, key.c_str(), *parts[i]);
    }
}
}  // namespace

bool parseParticlePlist(const std::vector<uint8_t>& bytes, ParticleConfig& out, std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return false;
    };
    pugi::xml_document doc;
    pugi::xml_parse_result res = doc.load_buffer(bytes.data(), bytes.size());
    if (!res) return fail(res.description());
    pugi::xml_node plist = doc.document_element();
    if (std::strcmp(plist.name(), "plist") != 0) return fail("root element is not plist");
    pugi::xml_node dict = plist.child("dict");
    if (!dict) return fail("plist without a dict");

    Values v;
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        // Pairs go by position: the value is the element right after its key. A repeated key keeps
        // the last value.
        pugi::xml_node value = k.next_sibling();
        if (!value) break;
        const char* type = value.name();
        // Plist booleans are empty elements whose name is the value; stored as 1 or 0 they can be
        // read by number().
        if (!std::strcmp(type, "true"))
            v[k.text().get()] = "1";
        else if (!std::strcmp(type, "false"))
            v[k.text().get()] = "0";
        else
            v[k.text().get()] = value.text().get();
    }
    if (v.empty()) return fail("plist dict without keys");

    ParticleConfig c;
    float f;
    // Limited while still a float, so 1e9 becomes 100000 before the cast; a negative count keeps
    // the default.
    if (number(v, "maxParticles", f) && f >= 0) c.maxParticles = int(std::min(f, 100000.0f));
    number(v, "duration", c.duration);
    number(v, "particleLifespan", c.life);
    number(v, "particleLifespanVariance", c.lifeVar);
    number(v, "angle", c.angle);
    number(v, "angleVariance", c.angleVar);
    number(v, "speed", c.speed);
    number(v, "speedVariance", c.speedVar);
    number(v, "gravityx", c.gravity.x);
    number(v, "gravityy", c.gravity.y);
    number(v, "sourcePositionVariancex", c.sourcePosVar.x);
    number(v, "sourcePositionVariancey", c.sourcePosVar.y);
    number(v, "startParticleSize", c.startSize);
    number(v, "startParticleSizeVariance", c.startSizeVar);
    number(v, "finishParticleSize", c.endSize);
    number(v, "finishParticleSizeVariance", c.endSizeVar);
    number(v, "rotationStart", c.startSpin);
    number(v, "rotationStartVariance", c.startSpinVar);
    number(v, "rotationEnd", c.endSpin);
    number(v, "rotationEndVariance", c.endSpinVar);
    number(v, "radialAcceleration", c.radialAccel);
    number(v, "radialAccelVariance", c.radialAccelVar);
    number(v, "tangentialAcceleration", c.tangentialAccel);
    number(v, "tangentialAccelVariance", c.tangentialAccelVar);
    color(v, "startColor", c.startColor);
    color(v, "startColorVariance", c.startColorVar);
    color(v, "finishColor", c.endColor);
    color(v, "finishColorVariance", c.endColorVar);
    if (number(v, "blendFuncSource", f)) c.blendSource = boundedInt(f);
    if (number(v, "blendFuncDestination", f)) c.blendDestination = boundedInt(f);
    c.blend = c.blendDestination == 1 ? BlendMode::Additive : BlendMode::Normal;
    auto tex = v.find("textureFileName");
    if (tex != v.end()) c.textureFile = tex->second;
    if (c.life < 0) c.life = 0;
    // 200 particles living 4 seconds give 50 a second. A zero life, which negative ones were just
    // turned into, would divide by zero, so the particle count itself serves as the rate.
    c.emissionRate = c.life > 0 ? float(c.maxParticles) / c.life : float(c.maxParticles);
    float type = 0;
    number(v, "emitterType", type);
    out = c;
    if (error) error->clear();
    // This is a warning on a successful parse, so callers must judge failure by the return value
    // and not by a non-empty *error.
    if (type != 0 && error) *error = "emitterType other than gravity runs as gravity";
    return true;
}

}  // namespace eng
