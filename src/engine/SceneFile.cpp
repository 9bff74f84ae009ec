/*
 * Turns a line-based text timeline into sprites with running actions, and back into text. load()
 * reads and parses a file, or falls back to a made-up document, then build() creates the sprites,
 * gives each one action chain per animated property and hands them to a manager. The manager
 * retains the nodes, times the whole scene with a delay on the root and reports its end once.
 * Timeline actions share one tag, which is how stopAll() finds them.
 */
#include "engine/SceneFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/ActionCall.h"
#include "engine/ActionComposite.h"
#include "engine/ActionFade.h"
#include "engine/ActionMotion.h"
#include "engine/ActionTransform.h"
#include "engine/Display.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace eng {

namespace {
// Tells timeline actions apart from other actions running on the same nodes.
constexpr int kTimelineTag = 0x7113;

// The whole token must be a finite number: "1.5x" fails because parsing stops at the x, and "nan"
// or "inf" fails the finite check. On failure out is left alone.
bool toFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    float f = std::strtof(s.c_str(), &end);
    if (*end != '\0' || !std::isfinite(f)) return false;
    out = f;
    return true;
}

// Nine significant digits are enough for a float to come back unchanged from its text.
std::string num(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(f));
    return buf;
}

const char* kindName(SceneKey::Kind k) {
    switch (k) {
        case SceneKey::Kind::Opacity: return "opacity";
        case SceneKey::Kind::Scale: return "scale";
        case SceneKey::Kind::Position: return "pos";
    }
    return "";
}
}  // namespace

// Writes every sprite line before the first key line, because the parser refuses a key whose
// sprite it has not met yet. The optional anchor and z are always written out, giving the
// eight-token form of a sprite line.
std::string serializeSceneDocument(const SceneDocument& doc) {
    std::string out = "scene " + num(doc.duration) + "\n";
    for (const auto& s : doc.sprites) {
        out += "sprite " + s.name + " " + s.picture + " " + num(s.position.x) + " " + num(s.position.y) + " " +
               num(s.anchor.x) + " " + num(s.anchor.y) + " " + std::to_string(s.z) + "\n";
    }
    for (const auto& s : doc.sprites) {
        for (const auto& k : s.keys) {
            out += "key " + s.name + " " + num(k.time) + " " + kindName(k.kind) + " " + num(k.a);
            if (k.kind == SceneKey::Kind::Position) out += " " + num(k.b);
            out += "\n";
        }
    }
    return out;
}

bool parseSceneDocument(const std::string& text, SceneDocument& out, std::string* error) {
    // Filled locally and moved to out only at the end, so a failed parse leaves the caller's
    // document as it was.
    SceneDocument doc;
    bool haveScene = false;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream ls(line);
        std::vector<std::string> t;
        for (std::string w; ls >> w;) t.push_back(w);
        if (t.empty() || t[0][0] == '#') continue;
        if (t[0] == "scene") {
            if (haveScene) return fail("second scene line");
            if (t.size() != 2 || !toFloat(t[1], doc.duration) || doc.duration < 0) return fail("bad scene line");
            haveScene = true;
        } else if (!haveScene) {
            return fail("scene line missing");
        } else if (t[0] == "sprite") {
            // Five tokens end after y, seven add the anchor and eight add z; six would be half an
            // anchor.
            if (t.size() != 5 && t.size() != 7 && t.size() != 8) return fail("bad sprite line");
            SceneSprite s;
            s.name = t[1];
            s.picture = t[2];
            if (!toFloat(t[3], s.position.x) || !toFloat(t[4], s.position.y)) return fail("bad sprite position");
            if (t.size() >= 7 && (!toFloat(t[5], s.anchor.x) || !toFloat(t[6], s.anchor.y))) return fail("bad anchor");
            if (t.size() == 8) {
                float z;
                // z is read as a float but must be whole: 2.5 is refused. Up to a million a float
                // holds whole numbers exactly, so the cast below loses nothing.
                if (!toFloat(t[7], z) || z != std::floor(z) || std::fabs(z) > 1e6f) return fail("bad z");
                s.z = int(z);
            }
            for (const auto& o : doc.sprites)
                if (o.name == s.name) return fail("sprite name used twice");
            doc.sprites.push_back(s);
        } else if (t[0] == "key") {
            if (t.size() < 5) return fail("bad key line");
            auto it = std::find_if(doc.sprites.begin(), doc.sprites.end(),
                                   [&](const SceneSprite& s) { return s.name == t[1]; });
            if (it == doc.sprites.end()) return fail("key of an unknown sprite");
            SceneKey k;
            if (!toFloat(t[2], k.time) || k.time < 0) return fail("bad key time");
            // The token count is part of the match, so an opacity key with a surplus value ends up
            // as an unknown property.
            if (t[3] == "opacity" && t.size() == 5) {
                k.kind = SceneKey::Kind::Opacity;
                if (!toFloat(t[4], k.a) || k.a < 0 || k.a > 255) return fail("bad opacity");
            } else if (t[3] == "scale" && t.size() == 5) {
                k.kind = SceneKey::Kind::Scale;
                if (!toFloat(t[4], k.a)) return fail("bad scale");
            } else if (t[3] == "pos" && t.size() == 6) {
                k.kind = SceneKey::Kind::Position;
                if (!toFloat(t[4], k.a) || !toFloat(t[5], k.b)) return fail("bad position");
            } else {
                return fail("unknown key property");
            }
            it->keys.push_back(k);
        } else {
            return fail("unknown line '" + t[0] + "'");
        }
    }
    if (!haveScene) return fail("empty scene file");
    // Groups the keys by property and orders each group by time, so build() never gets a negative
    // step between neighbours. The sort is stable: two keys at the same time stay in file order,
    // and the later line is reached last.
    for (auto& s : doc.sprites)
        std::stable_sort(s.keys.begin(), s.keys.end(), [](const SceneKey& a, const SceneKey& b) {
            return a.kind != b.kind ? int(a.kind) < int(b.kind) : a.time < b.time;
        });
    out = std::move(doc);
    if (error) error->clear();
    return true;
}

// ---- animation manager ----

SceneAnimationManager::~SceneAnimationManager() {
    // Must come before the releases: the actions have to be stopped while the nodes are still
    // held, and the end timer points at this object.
    stopAll();
    for (Node* n : animated_) n->release();
    if (root_) root_->release();
}

void SceneAnimationManager::addAnimated(Node* node) {
    node->retain();
    animated_.push_back(node);
}

void SceneAnimationManager::start(Node* root, float duration) {
    // Retains the new root before releasing the old one, so passing the same node again cannot
    // free it in between.
    root->retain();
    if (root_) root_->release();
    root_ = root;
    duration_ = duration;
    running_ = true;
    // The lambda holds a bare this and adds no reference. The manager therefore has to outlive the
    // action or stop it, which the destructor does.
    Action* a = Sequence::create(DelayTime::create(duration), Callback::create([this] { finish(); }));
    a->setTag(kTimelineTag);
    root_->runAction(a);
}

void SceneAnimationManager::stopAll() {
    // Loops because one sprite can carry up to three chains under the same tag, one per property.
    auto stopOn = [](Node* n) {
        while (n->getActionByTag(kTimelineTag)) n->stopActionByTag(kTimelineTag);
    };
    if (root_) stopOn(root_);
    for (Node* n : animated_) stopOn(n);
    running_ = false;
}

void SceneAnimationManager::finish() {
    // stopAll() clears the flag, so an end that still arrives after it is not reported.
    if (!running_) return;
    running_ = false;
    retain();  // the call-back may drop the last outside reference
    // Runs a copy, so the call-back may set a new completed call-back without destroying the
    // function being executed.
    std::function<void()> fn = completed_;
    if (fn) fn();
    release();
}

// ---- reader ----

namespace {
// Moves from wherever the node is to the key's value in the given time. Opacity is cut to a whole
// byte, 127.9 becoming 127; the parser's limit of 0 to 255 keeps the cast in range.
FiniteTimeAction* tweenTo(const SceneKey& k, float duration) {
    switch (k.kind) {
        case SceneKey::Kind::Opacity: return FadeTo::create(duration, uint8_t(k.a));
        case SceneKey::Kind::Scale: return ScaleTo::create(duration, k.a);
        case SceneKey::Kind::Position: return MoveTo::create(duration, {k.a, k.b});
    }
    return DelayTime::create(duration);
}

// Sets the value at once, for the first key of a property, which has nothing to move from.
void applyKey(Node* n, const SceneKey& k) {
    switch (k.kind) {
        case SceneKey::Kind::Opacity: n->setOpacity(uint8_t(k.a)); break;
        case SceneKey::Kind::Scale: n->setScale(k.a); break;
        case SceneKey::Kind::Position: n->setPosition(k.a, k.b); break;
    }
}

// Without a fallback picture the document has no sprites but keeps its duration, so the timeline
// still runs and completes.
SceneDocument fallbackDocument(const SceneFileOptions& o) {
    SceneDocument d;
    d.duration = o.fallbackDuration;
    if (o.fallbackPicture.empty()) return d;
    SceneSprite s;
    s.name = "logo";
    s.picture = o.fallbackPicture;
    Size w = Display::getInstance()->designResolution();
    s.position = {w.width / 2, w.height / 2};
    // Fades in for a quarter, holds for half and fades out for a quarter. With 2 seconds q is 0.5
    // and the keys fall at 0, 0.5, 1.5 and 2.
    const float q = d.duration / 4;
    // Listed in time order because this document does not go through the parser's sort.
    s.keys = {{SceneKey::Kind::Opacity, 0, 0, 0},
              {SceneKey::Kind::Opacity, q, 255, 0},
              {SceneKey::Kind::Opacity, d.duration - q, 255, 0},
              {SceneKey::Kind::Opacity, d.duration, 0, 0}};
    d.sprites.push_back(s);
    return d;
}
}  // namespace

SceneAnimationManager* SceneFileReader::load(const std::string& file, Node* root, const SceneFileOptions& options) {
    std::vector<uint8_t> bytes;
    SceneDocument doc;
    std::string why;
    if (!FileUtils::getInstance()->getFileData(file, bytes)) {
        log("engine: scene file %s missing; default timeline", file.c_str());
        doc = fallbackDocument(options);
    } else if (!parseSceneDocument(std::string(bytes.begin(), bytes.end()), doc, &why)) {
        log("engine: scene file %s damaged (%s); default timeline", file.c_str(), why.c_str());
        doc = fallbackDocument(options);
    }
    return build(doc, root, options);
}

SceneAnimationManager* SceneFileReader::build(const SceneDocument& doc, Node* root, const SceneFileOptions& options) {
    auto* mgr = new SceneAnimationManager();
    // Autoreleased before the root check, so a null root also yields a manager, one that was never
    // started and is not running.
    mgr->autorelease();
    if (!root) {
        log("engine: scene file without a root node");
        return mgr;
    }
    for (const auto& s : doc.sprites) {
        Sprite* sp = Sprite::create(s.picture);
        if (!sp) sp = Sprite::create();  // picture missing (logged): the timeline still runs
        sp->setPosition(s.position);
        sp->setAnchorPoint(s.anchor);
        root->addChild(sp, s.z);
        // One action chain per property.
        for (int kind = 0; kind < 3; ++kind) {
            // Turns one property's keys into steps. For opacity 255 at 1 s and 0 at 3 s, the
            // sprite is set to 255 now, waits 1 second, then fades to 0 over 3 - 1 = 2 seconds.
            std::vector<FiniteTimeAction*> steps;
            const SceneKey* prev = nullptr;
            for (const auto& k : s.keys) {
                // Relies on the enum values being 0, 1 and 2; a further kind would be skipped
                // unless the loop bound grew with it.
                if (int(k.kind) != kind) continue;
                if (!prev) {
                    applyKey(sp, k);
                    if (k.time > 0) steps.push_back(DelayTime::create(k.time));
                } else {
                    steps.push_back(tweenTo(k, k.time - prev->time));
                }
                prev = &k;
            }
            // No keys, or a single key at time 0 whose value is already applied: nothing is left
            // to animate.
            if (steps.empty()) continue;
            Action* a = Sequence::createWithVector(steps);
            a->setTag(kTimelineTag);
            sp->runAction(a);
        }
        // The manager's own reference lets stopAll() reach the sprite even after it has been taken
        // out of the tree.
        mgr->addAnimated(sp);
    }
    // Runs once all sprites are in place but before the end timer starts, so the hook sees the
    // complete tree.
    if (options.onNodeLoaded) options.onNodeLoaded(root);
    mgr->start(root, doc.duration);
    return mgr;
}

}  // namespace eng
