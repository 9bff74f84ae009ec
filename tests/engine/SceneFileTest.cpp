/*
 * Follows a scene file from text to a playing timeline. A document is serialized, parsed and built
 * into sprites under a root node, and a manager plays the keys and reports completion through a
 * callback. A file that is absent or malformed is logged and replaced by a single picture with its
 * own duration, so callers still get their callback. Tests retain the manager and any root outside
 * the scene, because frames run between creation and the last check.
 */
#include "EngineFixture.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"
#include "engine/Sprite.h"

namespace {

using SceneFileTest = EngineTest;

// Shared sample with a 1 s timeline: opacity goes from 0 to 255 in the first half, scale has one
// key at 0.5 s, and the position key at time 0 overrides the sprite's own (480, 320).
eng::SceneDocument logoDocument() {
    eng::SceneDocument doc;
    doc.duration = 1.0f;
    eng::SceneSprite s;
    s.name = "logo";
    s.picture = "logo.png";
    s.position = {480, 320};
    s.z = 2;
    s.keys = {{eng::SceneKey::Kind::Opacity, 0, 0, 0},
              {eng::SceneKey::Kind::Opacity, 0.5f, 255, 0},
              {eng::SceneKey::Kind::Scale, 0.5f, 2, 0},
              {eng::SceneKey::Kind::Position, 0, 100, 200}};
    doc.sprites.push_back(s);
    return doc;
}

TEST_F(SceneFileTest, WriterAndReaderRoundTrip) {
    const std::string text = eng::serializeSceneDocument(logoDocument());
    eng::SceneDocument back;
    std::string why;
    ASSERT_TRUE(eng::parseSceneDocument(text, back, &why)) << why;
    // Comparing the two texts covers each field the writer puts out without needing equality on
    // the document types.
    EXPECT_EQ(text, eng::serializeSceneDocument(back));
    ASSERT_EQ(1u, back.sprites.size());
    EXPECT_EQ("logo.png", back.sprites[0].picture);
    EXPECT_EQ(2, back.sprites[0].z);
    EXPECT_EQ(4u, back.sprites[0].keys.size());
}

TEST_F(SceneFileTest, TimelinePlaysThenCallsCompletedOnce) {
    writePicture("logo.png", 10, 10);
    writeAsset("res/mwlogo.ccbi", eng::serializeSceneDocument(logoDocument()));
    eng::Scene* s = runScene();
    eng::Layer* root = eng::Layer::create();
    s->addChild(root);
    int loaded = 0, completed = 0;
    eng::SceneFileOptions o;
    // Called from within load(), when the sprites are already attached to the root.
    o.onNodeLoaded = [&](eng::Node* n) {
        EXPECT_EQ(root, n);
        EXPECT_EQ(1u, n->getChildrenCount());
        ++loaded;
    };
    eng::SceneAnimationManager* m = eng::SceneFileReader::load("res/mwlogo.ccbi", root, o);
    m->retain();
    m->setCompletedCallback([&] { ++completed; });
    EXPECT_EQ(1, loaded);
    eng::Node* logo = root->getChildren()[0];
    // No frame has run yet, so the keys at time 0 are applied while loading; otherwise the logo
    // would flash at full opacity.
    EXPECT_EQ(0, logo->getOpacity());
    frames(15);  // 0.25 s
    // Half of the 0.5 s fade: 255 / 2 = 127.5, hence the tolerance of 1.
    EXPECT_NEAR(127, logo->getOpacity(), 1);
    EXPECT_EQ(0, completed);
    // 65 frames in all, about 1.08 s, just past the 1 s duration.
    frames(50);
    EXPECT_EQ(1, completed);
    EXPECT_EQ(255, logo->getOpacity());
    EXPECT_FLOAT_EQ(2, logo->getScale());
    EXPECT_FLOAT_EQ(100, logo->getPositionX());
    // Another full second, in which a looping timeline would complete again.
    frames(60);
    EXPECT_EQ(1, completed);
    m->release();
}

TEST_F(SceneFileTest, MissingOrDamagedFileFallsBackToTheLogoPicture) {
    writePicture("fallback.png", 10, 10);
    // The sprite line lacks its y value, so the file is found but fails to parse.
    writeAsset("broken.scene", std::string("scene 2\nsprite a b 1\n"));
    for (const char* file : {"absent.scene", "broken.scene"}) {
        eng::LogCapture logs;
        eng::Node* root = eng::Node::create();
        root->retain();
        eng::SceneFileOptions o;
        o.fallbackPicture = "fallback.png";
        o.fallbackDuration = 0.5f;
        eng::SceneAnimationManager* m = eng::SceneFileReader::load(file, root, o);
        m->retain();
        int completed = 0;
        m->setCompletedCallback([&] { ++completed; });
        EXPECT_TRUE(logs.contains(file)) << file;
        // Just the fallback sprite: nothing from the broken file may be left under the root.
        ASSERT_EQ(1u, root->getChildrenCount()) << file;
        auto* sp = static_cast<eng::Sprite*>(root->getChildren()[0]);
        EXPECT_NE(nullptr, sp->getTexture());
        // 40 frames are about 0.67 s, past the 0.5 s fallback. The root is in no scene, yet the
        // timeline runs.
        frames(40);
        EXPECT_EQ(1, completed) << file;
        m->release();
        root->release();
    }
}

TEST_F(SceneFileTest, ParserRejectsMalformedLines) {
    // In the cases without a remark, opacity 300 is above 255, pos lacks its second value, x is
    // not a number and what is not a known keyword.
    const char* bad[] = {
        "",                                      // no scene line
        "sprite a p.png 1 2\n",                  // before the scene line
        "scene -1\n",                            // negative duration
        "scene 1\nkey nobody 0 opacity 3\n",     // unknown sprite
        "scene 1\nsprite a p 1 2\nkey a 0 opacity 300\n",
        "scene 1\nsprite a p 1 2\nkey a 0 pos 1\n",
        "scene 1\nsprite a p x 2\n",
        "scene 1\nwhat 3\n",
    };
    for (const char* text : bad) {
        eng::SceneDocument d;
        std::string why;
        EXPECT_FALSE(eng::parseSceneDocument(text, d, &why)) << text;
        // A refusal has to give its reason as well, since callers may log it.
        EXPECT_FALSE(why.empty());
    }
}

TEST_F(SceneFileTest, StoppingTheManagerCancelsTheCallback) {
    eng::Node* root = eng::Node::create();
    root->retain();
    eng::SceneDocument doc;
    doc.duration = 0.2f;
    eng::SceneAnimationManager* m = eng::SceneFileReader::build(doc, root, {});
    m->retain();
    int completed = 0;
    m->setCompletedCallback([&] { ++completed; });
    // Stopped before the first frame. The 30 frames that follow are 0.5 s, well past the 0.2 s
    // duration, so a callback left pending would have fired.
    m->stopAll();
    frames(30);
    m->release();
    EXPECT_EQ(0, completed);
    EXPECT_EQ(0u, root->getNumberOfRunningActions());
    root->release();
}

}  // namespace

namespace {

// Every cut of a good file either parses or is refused; nothing is read past the text.
TEST_F(SceneFileTest, EveryTruncationOfAGoodFileIsHandled) {
    const std::string text = eng::serializeSceneDocument(logoDocument());
    int refused = 0;
    // Length 0 is refused for want of a scene line, while a cut at the end of a later line can
    // leave a shorter document that is still valid. So only some refusals are required.
    for (size_t n = 0; n < text.size(); ++n) {
        eng::SceneDocument d;
        if (!eng::parseSceneDocument(text.substr(0, n), d)) ++refused;
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
