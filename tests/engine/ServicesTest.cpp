// Files, notifications, audio facade, effects, the application delegate and
// immediate drawing.
#include <cstdlib>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/ClipNode.h"
#include "engine/DrawContext.h"
#include "engine/Effects.h"
#include "engine/Log.h"
#include "engine/RecordingAudioDevice.h"
#include "engine/RenderTexture.h"
#include "engine/ColorLayer.h"
#include "engine/Sprite.h"

namespace {

using ServicesTest = EngineTest;
using Kind = eng::RecordingRenderDevice::Kind;

TEST_F(ServicesTest, FileLookupFollowsRootOrderAndMissingFilesLog) {
    const std::string second = assets + "second/";
    ASSERT_EQ(0, std::system(("mkdir -p '" + second + "'").c_str()));
    ASSERT_TRUE(eng::FileUtils::writeFile(second + "both.txt", {'2'}));
    ASSERT_TRUE(eng::FileUtils::writeFile(second + "only2.txt", {'x'}));
    // The same name holds 1 in the first root and 2 in the second, so the text read shows which
    // root won. The other file is found only by going on to the second root.
    writeAsset("both.txt", std::string("1"));
    eng::FileUtils* f = eng::FileUtils::getInstance();
    f->setSearchPaths({assets, second});
    EXPECT_EQ("1", f->getStringFromFile("both.txt"));
    EXPECT_EQ(second + "only2.txt", f->fullPathForFilename("only2.txt"));
    eng::LogCapture logs;
    // The buffer starts filled to show that a failed read empties it, so a caller cannot mistake
    // old bytes for the file's content.
    std::vector<uint8_t> out{1, 2, 3};
    EXPECT_FALSE(f->getFileData("nope.bin", out));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(logs.contains("nope.bin"));
    EXPECT_FALSE(f->isFileExist("nope.bin"));
}

TEST_F(ServicesTest, WritablePathEndsWithSlashAndIsCreated) {
    eng::FileUtils* f = eng::FileUtils::getInstance();
    // The path is given without its final slash. The getter adds it, which lets callers append a
    // file name directly.
    f->setWritablePath(assets + "save");
    const std::string p = f->getWritablePath();
    EXPECT_EQ(assets + "save/", p);
    // Writing succeeds only if the directory exists, so it must have been created by now.
    EXPECT_TRUE(eng::FileUtils::writeFile(p + "x", {1}));
    // An empty path brings back the default, a folder below XDG_DATA_HOME. The variable points
    // into the test's assets meanwhile, so nothing is created in the user's own data directory.
    f->setWritablePath("");
    const char* old = std::getenv("XDG_DATA_HOME");
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    // The variable belongs to the whole process, so it is put back, or unset if it was not there
    // before.
    const std::string keep = old ? old : "";
    setenv("XDG_DATA_HOME", (assets + "xdg").c_str(), 1);
    EXPECT_EQ(assets + "xdg/arpg/", f->getWritablePath());
    if (old)
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST_F(ServicesTest, ObserversCanRemoveThemselvesWhileNotified) {
    eng::NotificationCenter* nc = eng::NotificationCenter::getInstance();
    int a = 0, b = 0;
    // Only the addresses of these two serve, as observer keys; their values are not used.
    int keyA = 0, keyB = 0;
    nc->addObserver(&keyA, [&](eng::Ref*) {
        ++a;
        nc->removeObserver(&keyA, "ping");
    }, "ping");
    nc->addObserver(&keyB, [&](eng::Ref*) { ++b; }, "ping");
    // The result is the number of observers called. The first one removes itself during this
    // round, yet the second must still be reached, hence 2 and then 1.
    EXPECT_EQ(2, nc->postNotification("ping"));
    EXPECT_EQ(1, nc->postNotification("ping"));
    EXPECT_EQ(0, nc->postNotification("other"));
    EXPECT_EQ(1, a);
    EXPECT_EQ(2, b);
}

// Counts its own callbacks, so a test can tell a repeated launch from a repeated call of run.
class TestApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        ++launches;
        return true;
    }
    void applicationWillEnterForeground() override { ++foregrounds; }
    int launches = 0, foregrounds = 0;
};

TEST_F(ServicesTest, ApplicationLaunchesOnceAndForegroundPostsTheNotification) {
    TestApp app;
    // Constructing the object is enough to make it the instance that getInstance returns.
    EXPECT_EQ(&app, eng::Application::getInstance());
    int notified = 0;
    eng::NotificationCenter::getInstance()->addObserver(
        &notified, [&](eng::Ref*) { ++notified; }, "event_come_to_foreground");
    EXPECT_TRUE(app.run());
    // A second run also reports success but must not launch again, so the counter stays at 1.
    EXPECT_TRUE(app.run());
    EXPECT_EQ(1, app.launches);
    app.enterBackground();
    // Coming to the foreground has two effects, the virtual callback and the posted notification,
    // and each must happen once.
    app.enterForeground();
    EXPECT_EQ(1, app.foregrounds);
    EXPECT_EQ(1, notified);
}

TEST_F(ServicesTest, AudioFacadeResolvesPathsAndClampsVolumes) {
    writeAsset("bgm.mp3", std::string("x"));
    eng::RecordingAudioDevice dev;
    eng::AudioEngine* a = eng::AudioEngine::getInstance();
    a->setDevice(&dev);
    a->playBackgroundMusic("bgm.mp3", true);
    // The music file exists in the assets, so the device gets its full path, not the name passed
    // in.
    EXPECT_TRUE(dev.called("playMusic " + assets + "bgm.mp3 loop"));
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    a->setBackgroundMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(1, a->getBackgroundMusicVolume());
    a->setEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(0.25f, a->getEffectsVolume());
    EXPECT_GE(a->playEffect("hit.wav"), 0);
    EXPECT_TRUE(dev.called("playEffect hit.wav once"));  // not found: passed on as given
    // Shuts the device down and also detaches it. The detaching matters here because the device is
    // a local variable and the engine object outlives it.
    a->end();
    EXPECT_TRUE(dev.called("shutdown"));
    EXPECT_NE(&dev, a->getDevice());  // back on the null device
    a->setDevice(nullptr);
}

TEST_F(ServicesTest, ShaderNamesMapToBuiltInEffects) {
    EXPECT_EQ(eng::Effect::Grey, eng::Effects::programFor("gray.vsh", "gray.fsh"));
    // The fragment program is recognised even with a directory and a prefix before the effect's
    // name.
    EXPECT_EQ(eng::Effect::Blur, eng::Effects::programFor(eng::Effects::kStandardVertexProgram, "res/example_Blur.fsh"));
    eng::LogCapture logs;
    // An unknown program gives no effect and leaves its name in the log, so an unsupported shader
    // can be traced.
    EXPECT_EQ(eng::Effect::None, eng::Effects::programFor("a.vsh", "fancy.fsh"));
    EXPECT_TRUE(logs.contains("fancy.fsh"));
}

// Draws a rectangle and a sector in its own coordinates. The test moves the node 100 to the right
// to see whether the node's transform reaches the recorded commands.
class LineDrawer : public eng::Node {
public:
    void draw(eng::DrawContext&) override {
        eng::DrawContext::drawRect({10, 10}, {20, 30}, {255, 0, 0, 255}, 2);
        eng::DrawContext::drawSector({0, 0}, 35, 90, 100, 8, {0, 0, 0, 180});
    }
};

TEST_F(ServicesTest, ImmediateLinesDrawInsideThePassOnlyInNodeSpace) {
    eng::DrawContext::drawLine({0, 0}, {1, 1}, {255, 255, 255, 255});  // outside: nothing
    eng::Scene* s = runScene();
    LineDrawer* d = eng::createNode<LineDrawer>();
    d->setPosition(100, 0);
    s->addChild(d);
    frames(1);
    auto lines = device.commandsOfKind(Kind::Line);
    // The outline of the rectangle is four separate lines. The second point is the opposite corner
    // and not a size: the first edge ends at 100 + 20 = 120, where a width of 20 would end at 130.
    ASSERT_EQ(4u, lines.size());
    EXPECT_FLOAT_EQ(110, lines[0].line.from.x);
    EXPECT_FLOAT_EQ(120, lines[0].line.to.x);
    EXPECT_FLOAT_EQ(2, lines[0].line.width);
    // 100 degrees in steps of 45: 45, 45 and a last 10.
    EXPECT_EQ(3u, device.countOf(Kind::Fill));
}

TEST_F(ServicesTest, ClipAndRenderTexturePassesAreBalanced) {
    eng::Scene* s = runScene();
    eng::ClipNode* clip = eng::ClipNode::create({0, 0, 50, 40});
    clip->setPosition(10, 10);
    clip->addChild(eng::Sprite::create());
    s->addChild(clip);
    eng::RenderTexture* rt = eng::RenderTexture::create(64, 32);
    ASSERT_NE(nullptr, rt);
    // Between begin and end the scene is visited by hand, so its drawing goes to the texture. One
    // push and one pop of the target must result, or later drawing would land in the wrong place.
    rt->beginWithClear(0, 0, 0, 0);
    s->visit();
    rt->end();
    // The id is read now because the render texture is not retained: the coming frame frees it,
    // and it could not be asked afterwards.
    const eng::TextureId target = rt->getTexture()->deviceId();
    EXPECT_EQ(1u, device.countOf(Kind::PushTarget));
    EXPECT_EQ(1u, device.countOf(Kind::PopTarget));
    frames(1);
    auto clips = device.commandsOfKind(Kind::PushClip);
    ASSERT_EQ(1u, clips.size());
    // The clip rectangle is given in the node's space. The node's position moves its left edge
    // from 0 to 10, while the width stays 50.
    EXPECT_FLOAT_EQ(10, clips[0].clip.x);
    EXPECT_FLOAT_EQ(50, clips[0].clip.w);
    EXPECT_EQ(1u, device.countOf(Kind::PopClip));
    EXPECT_EQ(0u, device.textures().count(target));  // the unused render texture went with the frame
}

}  // namespace

namespace {

// Renders another node into a texture in the middle of its own draw call, then draws a line. This
// nests a target pass inside the frame's pass, so ending it must bring back both the frame's
// target and this node's transform.
class SnapshotInDraw : public eng::Node {
public:
    eng::RenderTexture* rt = nullptr;
    eng::Node* subject = nullptr;
    void draw(eng::DrawContext&) override {
        rt->begin();
        subject->visit();
        rt->end();
        eng::DrawContext::drawLine({0, 0}, {5, 0}, {1, 1, 1, 255});  // back on the frame
    }
};

TEST_F(ServicesTest, RenderTexturePassInsideDrawRestoresTheFramesContext) {
    eng::Scene* s = runScene();
    auto* n = eng::createNode<SnapshotInDraw>();
    n->rt = eng::RenderTexture::create(32, 32);
    // The drawing node keeps plain pointers, so the test holds its own references to the texture
    // and the subject until the frame is done.
    n->rt->retain();
    n->subject = eng::ColorLayer::create({255, 0, 0, 255}, 4, 4);
    n->subject->retain();
    n->setPosition(50, 60);
    s->addChild(n);
    frames(1);
    const auto& cmds = device.commands();
    // begin, push, fill (into the target), pop, line (on the frame), end
    std::vector<Kind> kinds;
    for (const auto& c : cmds) kinds.push_back(c.kind);
    // The whole sequence is compared, so a missing pop, a line drawn into the target or any extra
    // command fails the test.
    EXPECT_EQ((std::vector<Kind>{Kind::BeginFrame, Kind::PushTarget, Kind::Fill, Kind::PopTarget, Kind::Line,
                                 Kind::EndFrame}),
              kinds);
    // The subject is drawn in the target's own space, the line in the node's.
    EXPECT_FLOAT_EQ(0, cmds[2].fill.corners[0].x);
    EXPECT_FLOAT_EQ(50, cmds[4].line.from.x);
    EXPECT_FLOAT_EQ(60, cmds[4].line.from.y);
    n->rt->release();
    n->subject->release();
}

}  // namespace
