#pragma once
// The logo scene file: a small timeline format of our own (text, UTF-8).
//
//   # comment lines and blank lines are ignored
//   scene <duration seconds>
//   sprite <name> <picture> <x> <y> [<anchorX> <anchorY> [<z>]]
//   key <name> <time> opacity <0-255>
//   key <name> <time> scale <s>
//   key <name> <time> pos <x> <y>
//
// One "scene" line first. Names have no spaces; pictures are asset names.
// Keys of one sprite and property are sorted by time; a sprite starts with
// the value of its first key (opacity 255, scale 1 and its given position
// without keys) and moves linearly between keys. The timeline ends after the
// scene's duration, then the completed call-back runs once.
//
// A missing or damaged file logs a line and gives the default timeline: the
// fallback picture centred on the design area for the fallback duration.
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

class Node;

struct SceneKey {
    enum class Kind { Opacity, Scale, Position };
    Kind kind = Kind::Opacity;
    float time = 0;
    float a = 0, b = 0;  // value (b: y of a position)
};

struct SceneSprite {
    std::string name;
    std::string picture;
    Vec2 position;
    Vec2 anchor{0.5f, 0.5f};
    int z = 0;
    std::vector<SceneKey> keys;
};

struct SceneDocument {
    float duration = 0;
    std::vector<SceneSprite> sprites;
};

// Text form of a document (what the content toolkit writes).
std::string serializeSceneDocument(const SceneDocument& doc);
// False with a reason on any malformed line (bounded: nothing read beyond the text).
bool parseSceneDocument(const std::string& text, SceneDocument& out, std::string* error = nullptr);

// Runs a loaded timeline; retained by whoever holds it.
class SceneAnimationManager : public Ref {
public:
    ~SceneAnimationManager() override;
    void setCompletedCallback(std::function<void()> fn) { completed_ = std::move(fn); }
    // Stops every timeline action (the completed call-back will not run).
    void stopAll();
    float getDuration() const { return duration_; }
    bool isRunning() const { return running_; }

    // Internal: set up by the reader.
    void start(Node* root, float duration);
    void addAnimated(Node* node);

private:
    void finish();
    Node* root_ = nullptr;  // retained
    std::vector<Node*> animated_;  // retained
    std::function<void()> completed_;
    float duration_ = 0;
    bool running_ = false;
};

struct SceneFileOptions {
    std::string fallbackPicture;     // shown by the default timeline
    float fallbackDuration = 2.0f;
    std::function<void(Node* root)> onNodeLoaded;  // after the tree is built
};

class SceneFileReader {
public:
    // Builds the file's sprites under root and starts its timeline. Answers
    // the animation manager (autoreleased; retain it to keep it); set its
    // completed call-back right away (same frame). Never null.
    static SceneAnimationManager* load(const std::string& file, Node* root, const SceneFileOptions& options);
    // The same from a document already in memory.
    static SceneAnimationManager* build(const SceneDocument& doc, Node* root, const SceneFileOptions& options);
};

}  // namespace eng
