#pragma once
// Particle emitter node (gravity type). Particles live in the node's own
// coordinates and draw as textured quads of the emitter's texture (a built-in
// soft dot when it has none or it does not load), additive when the file's
// blend keys say ONE/ONE. One-shot systems (duration >= 0) stop emitting
// after the duration and, with auto-remove on, remove themselves once the
// last particle dies; endless ones run until removed. Steps with dt x time
// scale; randomness from the engine's own generator.
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ParticleConfig.h"

namespace eng {

class Texture;

class ParticleSystem : public Node {
public:
    // From a ".plist" asset (FileUtils); null with a log line when the file
    // is missing or damaged.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);
    ~ParticleSystem() override;

    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    bool isActive() const { return active_; }
    void stopSystem();   // no more emission
    void resetSystem();  // start again from zero
    size_t getParticleCount() const { return count_; }
    const ParticleConfig& getConfig() const { return config_; }
    void setBlendAdditive(bool on);
    Texture* getTexture() const { return texture_; }
    void setTexture(Texture* texture);

    void onEnter() override;
    void update(float dt) override;
    void draw(DrawContext& ctx) override;

private:
    struct Particle {
        Vec2 pos, start;
        Vec2 dir;
        float radialAccel, tangentialAccel;
        Color4F color, deltaColor;
        float size, deltaSize;
        float rotation, deltaRotation;
        float timeToLive;
    };
    bool initWithConfig(const ParticleConfig& config);
    void emit();

    ParticleConfig config_;
    std::vector<Particle> particles_;
    size_t count_ = 0;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
    Texture* texture_ = nullptr;
};

}  // namespace eng
