/*
 * Runs a particle emitter as a scene node: a config read from a plist or handed in sizes a fixed
 * array of particles, update() fills and ages it, and draw() turns the live entries into quads.
 * The live particles are the first count_ entries of particles_; the slots behind them hold stale
 * data that emit() overwrites. Emission, ageing and self-removal happen in that order within one
 * update(). Stopping only ends emission, so particles already alive finish their lives.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// 32x32 white dot with a soft edge, for emitters without a picture.
Texture* softDot() {
    // Built on first use and shared by every emitter that falls back to it. The retain below is
    // this static pointer's own reference, so the dot outlives the emitters that retain and
    // release it.
    static Texture* dot = nullptr;
    if (!dot) {
        Bitmap b;
        b.width = b.height = 32;
        b.rgba.resize(32 * 32 * 4);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Offsets run from the pixel's centre to the middle of the picture, in units of
                // the 16-pixel radius. At d = 0.5 the alpha is 0.25, stored as 63; from d = 1
                // outwards, as in the corners, it is 0.
                const float dx = (float(x) + 0.5f - 16) / 16, dy = (float(y) + 0.5f - 16) / 16;
                const float d = std::sqrt(dx * dx + dy * dy);
                const float a = d >= 1 ? 0 : (1 - d) * (1 - d);
                uint8_t* p = &b.rgba[size_t(y * 32 + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = uint8_t(a * 255);
            }
        dot = Texture::createWithBitmap(std::move(b), PixelFormat::RGBA8888);
        dot->retain();
    }
    return dot;
}

float clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    std::vector<uint8_t> bytes;
    if (!FileUtils::getInstance()->getFileData(plistFile, bytes)) {
        log("engine: particle file %s missing", plistFile.c_str());
        return nullptr;
    }
    ParticleConfig config;
    std::string why;
    if (!parseParticlePlist(bytes, config, &why)) {
        log("engine: particle file %s refused: %s", plistFile.c_str(), why.c_str());
        return nullptr;
    }
    // A successful parse may still leave text in why; it is logged and loading goes on.
    if (!why.empty()) log("engine: particle file %s: %s", plistFile.c_str(), why.c_str());
    // The picture is looked up next to the plist first, then by its own name.
    if (!config.textureFile.empty()) {
        size_t slash = plistFile.find_last_of('/');
        // For "fx/fire.plist" and picture "dot.png" this tries "fx/dot.png". Without a folder in
        // the plist path, or without such a file, the name from the config stays as it is.
        std::string local = slash == std::string::npos ? std::string() : plistFile.substr(0, slash + 1) + config.textureFile;
        if (!local.empty() && FileUtils::getInstance()->isFileExist(local)) config.textureFile = local;
    }
    return createWithConfig(config);
}

// The result is autoreleased, so the caller must retain it or give it to an owner that does before
// the pool drains.
ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    auto* p = new ParticleSystem();
    p->init();
    p->initWithConfig(config);
    p->autorelease();
    return p;
}

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config) {
    config_ = config;
    // The array gets its full size once and update() never grows it. A negative maximum counts as
    // zero, which gives a system that never emits.
    particles_.resize(size_t(std::max(0, config_.maxParticles)));
    Texture* t = nullptr;
    if (!config_.textureFile.empty()) {
        if (FileUtils::getInstance()->isFileExist(config_.textureFile))
            t = TextureCache::getInstance()->addImage(config_.textureFile);
        else
            log("engine: particle picture %s missing; soft dot used", config_.textureFile.c_str());
    }
    // The dot also steps in when the file exists but the cache returns no texture for it.
    setTexture(t ? t : softDot());
    setBlendMode(config_.blend);
    return true;
}

// The system owns one reference to its current texture. Null is accepted and drops that reference,
// after which draw() shows nothing.
void ParticleSystem::setTexture(Texture* texture) {
    if (texture == texture_) return;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void ParticleSystem::setBlendAdditive(bool on) { setBlendMode(on ? BlendMode::Additive : BlendMode::Normal); }

void ParticleSystem::stopSystem() { active_ = false; }

// Setting count_ to zero drops the live particles at once. The first new ones appear when a later
// update() has gathered enough time.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    count_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Needs a free slot: there is no bounds check here, so the caller tests count_ against the array
// size first, as update() does. Each variance is scaled by a number in [-1, 1), so life 2 with
// variance 0.5 gives 1.5 up to 2.5 seconds. The random calls come from one shared sequence;
// reordering them changes the look of every effect that follows.
void ParticleSystem::emit() {
    Random& r = Random::engine();
    Particle& p = particles_[count_++];
    p.pos = {config_.sourcePosVar.x * r.nextSigned(), config_.sourcePosVar.y * r.nextSigned()};
    p.start = p.pos;
    // The lower bound keeps the division by timeToLive below finite.
    p.timeToLive = std::max(0.0001f, config_.life + config_.lifeVar * r.nextSigned());
    const float a = (config_.angle + config_.angleVar * r.nextSigned()) * kDegToRad;
    const float s = config_.speed + config_.speedVar * r.nextSigned();
    p.dir = {std::cos(a) * s, std::sin(a) * s};
    p.radialAccel = config_.radialAccel + config_.radialAccelVar * r.nextSigned();
    p.tangentialAccel = config_.tangentialAccel + config_.tangentialAccelVar * r.nextSigned();
    auto vary = [&r](const Color4F& c, const Color4F& v) {
        return Color4F{clamp01(c.r + v.r * r.nextSigned()), clamp01(c.g + v.g * r.nextSigned()),
                       clamp01(c.b + v.b * r.nextSigned()), clamp01(c.a + v.a * r.nextSigned())};
    };
    const Color4F start = vary(config_.startColor, config_.startColorVar);
    const Color4F end = vary(config_.endColor, config_.endColorVar);
    p.color = start;
    const float inv = 1.0f / p.timeToLive;
    // Changes are stored per second: alpha going from 1 to 0 over 2 seconds gives -0.5.
    p.deltaColor = {(end.r - start.r) * inv, (end.g - start.g) * inv, (end.b - start.b) * inv, (end.a - start.a) * inv};
    const float s0 = std::max(0.0f, config_.startSize + config_.startSizeVar * r.nextSigned());
    // An end size of -1 means the particle keeps its start size, so deltaSize becomes 0.
    const float s1 = config_.endSize == -1 ? s0 : std::max(0.0f, config_.endSize + config_.endSizeVar * r.nextSigned());
    p.size = s0;
    p.deltaSize = (s1 - s0) * inv;
    const float r0 = config_.startSpin + config_.startSpinVar * r.nextSigned();
    const float r1 = config_.endSpin + config_.endSpinVar * r.nextSigned();
    p.rotation = r0;
    p.deltaRotation = (r1 - r0) * inv;
}

void ParticleSystem::update(float dt) {
    if (active_) {
        if (config_.emissionRate > 0) {
            const float rate = 1.0f / config_.emissionRate;
            // Time is not saved up while the array is full; otherwise a burst would follow as soon
            // as slots came free.
            if (count_ < particles_.size()) emitCounter_ += dt;
            // The remainder carries over to the next step. At 50 particles a second the interval
            // is 0.02, so a step of 0.05 from zero emits two and leaves about 0.01.
            while (count_ < particles_.size() && emitCounter_ > rate) {
                emit();
                emitCounter_ -= rate;
            }
        }
        // A one-shot without particles still ends (and removes itself).
        elapsed_ += dt;
        // Checked after emission, so the step that passes the duration still emits. A negative
        // duration never ends.
        if (config_.duration >= 0 && elapsed_ > config_.duration) stopSystem();
    }
    for (size_t i = 0; i < count_;) {
        Particle& p = particles_[i];
        // Particles emitted in this same step are aged and moved by the full dt as well.
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            Vec2 radial{0, 0};
            const float len = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
            // A particle exactly on the node's origin has no outward direction; radial stays zero,
            // which avoids dividing by zero and leaves only gravity acting on it.
            if (len > 0) radial = {p.pos.x / len, p.pos.y / len};
            // The outward direction turned 90 degrees counter-clockwise: (1, 0) gives (0,
            // tangentialAccel). It must be computed while radial still has unit length, before the
            // next line scales it.
            const Vec2 tangential{-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
            radial = {radial.x * p.radialAccel, radial.y * p.radialAccel};
            p.dir.x += (radial.x + tangential.x + config_.gravity.x) * dt;
            p.dir.y += (radial.y + tangential.y + config_.gravity.y) * dt;
            p.pos.x += p.dir.x * dt;
            p.pos.y += p.dir.y * dt;
            p.color.r = clamp01(p.color.r + p.deltaColor.r * dt);
            p.color.g = clamp01(p.color.g + p.deltaColor.g * dt);
            p.color.b = clamp01(p.color.b + p.deltaColor.b * dt);
            p.color.a = clamp01(p.color.a + p.deltaColor.a * dt);
            p.size = std::max(0.0f, p.size + p.deltaSize * dt);
            p.rotation += p.deltaRotation * dt;
            ++i;
        } else {
            // The last live particle fills the gap, and i stays put so that the moved one is still
            // stepped in this pass. Draw order among particles therefore changes when one dies.
            particles_[i] = particles_[count_ - 1];
            --count_;
        }
    }
    if (!active_ && count_ == 0 && autoRemove_ && getParent()) {
        // Keep this alive to the end of the frame: we are inside our own timer.
        retain();
        autorelease();
        removeFromParent(true);
    }
}

void ParticleSystem::draw(DrawContext& ctx) {
    if (!ctx.device() || count_ == 0 || !texture_) return;
    const TextureId id = texture_->deviceId();
    const Rect src{0, 0, float(texture_->getPixelsWide()), float(texture_->getPixelsHigh())};
    const float nodeOpacity = float(getDisplayedOpacity(ctx)) / 255.0f;
    const Color3B tint = getDisplayedColor(ctx);
    const Affine& t = ctx.transform();
    QuadCmd q;
    q.texture = id;
    q.source = src;
    q.blend = getBlendMode();
    for (size_t i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        const float h = p.size / 2;
        // The angle is negated, so positive rotation turns clockwise in y-up space.
        const float c = std::cos(-p.rotation * kDegToRad), s = std::sin(-p.rotation * kDegToRad);
        auto corner = [&](float x, float y) { return t.apply({p.pos.x + x * c - y * s, p.pos.y + x * s + y * c}); };
        q.corners[0] = corner(-h, -h);
        q.corners[1] = corner(h, -h);
        q.corners[2] = corner(h, h);
        q.corners[3] = corner(-h, h);
        // Particle channels lie in 0..1 and the tint in 0..255, so the product is already a byte
        // value; fractions are cut off. Alpha 0.5 at full node opacity gives 127.
        q.color = {uint8_t(p.color.r * float(tint.r)), uint8_t(p.color.g * float(tint.g)),
                   uint8_t(p.color.b * float(tint.b)), uint8_t(p.color.a * nodeOpacity * 255.0f)};
        ctx.device()->drawQuad(q);
    }
}

}  // namespace eng
