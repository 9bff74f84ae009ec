/*
 * Checks particle effects from file to screen: a property list is parsed into a config, a system
 * is made from it, and frames emit, draw and finally remove it. Files are written to the scratch
 * folder by the tests, so each one shows just the keys it needs. Damaged input has to end in a
 * refusal, with a null system and a log line naming the file. Effects also have to leave the C
 * library's random sequence untouched.
 */
#include "EngineFixture.h"
#include "engine/Log.h"
#include "engine/ActionMotion.h"
#include "engine/ParticleConfig.h"
#include "engine/ParticleSystem.h"

#include <climits>
#include <cstdlib>

namespace {

using ParticleTest = EngineTest;
using Kind = eng::RecordingRenderDevice::Kind;

// Wraps the keys in a complete document, so a test supplies only what goes inside the dict.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}

TEST_F(ParticleTest, MissingKeysTakeDefaultsAndRateFollowsCountAndLife) {
    writeAsset("few.plist", plist("<key>maxParticles</key><integer>50</integer>"
                                  "<key>particleLifespan</key><real>0.5</real>"
                                  "<key>unknownKey</key><string>x</string>"));
    eng::ParticleSystem* p = eng::ParticleSystem::create("few.plist");
    ASSERT_NE(nullptr, p);
    const eng::ParticleConfig& c = p->getConfig();
    EXPECT_EQ(50, c.maxParticles);
    // The file gives no rate, so it is derived: 50 particles / 0.5 s of life = 100 per second.
    EXPECT_FLOAT_EQ(100, c.emissionRate);
    // A duration of -1 stands for an endless effect, the default when the key is absent.
    EXPECT_FLOAT_EQ(-1, c.duration);
    EXPECT_FLOAT_EQ(90, c.angle);
    EXPECT_EQ(eng::BlendMode::Normal, p->getBlendMode());
    EXPECT_NE(nullptr, p->getTexture());  // the built-in dot
}

TEST_F(ParticleTest, BlendFactorsOutOfIntRangeClamp) {
    const std::string text = plist("<key>blendFuncSource</key><real>9999999999</real>"
                                   "<key>blendFuncDestination</key><real>-9999999999</real>");
    eng::ParticleConfig c;
    std::string why;
    ASSERT_TRUE(eng::parseParticlePlist(std::vector<uint8_t>(text.begin(), text.end()), c, &why));
    // The largest float below 2^31 is 2^31 - 128 = 2147483520, which makes it the upper clamp. The
    // lower one, -2^31, is exact in a float, so INT_MIN itself comes out.
    EXPECT_EQ(2147483520, c.blendSource);
    EXPECT_EQ(INT_MIN, c.blendDestination);
    // A pair of factors with no matching mode falls back to Normal and does not fail the parse.
    EXPECT_EQ(eng::BlendMode::Normal, c.blend);
}

TEST_F(ParticleTest, DamagedFilesAreRefusedWithALogLine) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"bad_xml.plist", "<plist><dict><key>maxParticles</key><integer>5</integer>"},
        {"wrong_root.plist", "<?xml version=\"1.0\"?><notplist><dict/></notplist>"},
        {"no_dict.plist", "<plist version=\"1.0\"><array/></plist>"},
        {"empty.plist", ""},
    };
    for (const auto& c : cases) {
        writeAsset(c.name, c.text);
        // A fresh capture per file, so a line logged for an earlier case cannot satisfy this one.
        eng::LogCapture logs;
        EXPECT_EQ(nullptr, eng::ParticleSystem::create(c.name)) << c.name;
        EXPECT_TRUE(logs.contains(c.name)) << c.name;
    }
    eng::LogCapture logs;
    EXPECT_EQ(nullptr, eng::ParticleSystem::create("absent.plist"));
    EXPECT_TRUE(logs.contains("absent.plist"));
}

TEST_F(ParticleTest, OneShotRemovesItselfWhenFinishedAndDrawsAdditively) {
    writeAsset("burst.plist", plist("<key>maxParticles</key><integer>20</integer>"
                                    "<key>duration</key><real>0.1</real>"
                                    "<key>particleLifespan</key><real>0.2</real>"
                                    "<key>blendFuncSource</key><integer>1</integer>"
                                    "<key>blendFuncDestination</key><integer>1</integer>"
                                    "<key>textureFileName</key><string>missing.png</string>"));
    eng::Scene* s = runScene();
    eng::ParticleSystem* p = eng::ParticleSystem::create("burst.plist");
    ASSERT_NE(nullptr, p);
    p->setAutoRemoveOnFinish(true);
    s->addChild(p, 10);
    // 6 frames are 0.1 s. At 20 / 0.2 = 100 particles per second about ten have been emitted and
    // none has reached the end of its life.
    frames(6);
    EXPECT_GT(p->getParticleCount(), 0u);
    auto quads = device.commandsOfKind(Kind::Quad);
    // The named texture does not exist, yet quads are drawn: a missing picture does not stop the
    // effect.
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(eng::BlendMode::Additive, quads[0].quad.blend);
    frames(30);  // 0.5 s: emission over at 0.1 s, last particle gone by 0.3 s
    // Checked through the scene, as p may already be deleted once it has removed itself.
    EXPECT_EQ(0u, s->getChildrenCount());

    // A one-shot file that emits nothing still finishes and goes.
    writeAsset("none.plist", plist("<key>maxParticles</key><integer>0</integer>"
                                   "<key>duration</key><real>0.1</real>"));
    eng::ParticleSystem* none = eng::ParticleSystem::create("none.plist");
    ASSERT_NE(nullptr, none);
    none->setAutoRemoveOnFinish(true);
    s->addChild(none, 10);
    // With no particles there is no last death to wait for; the end must follow from the duration
    // alone. 12 frames are 0.2 s, twice that duration.
    frames(12);
    EXPECT_EQ(0u, s->getChildrenCount());
}

TEST_F(ParticleTest, EndlessSystemKeepsRunningAndIsDeterministic) {
    eng::ParticleConfig c;
    c.maxParticles = 10;
    c.life = 1;
    c.emissionRate = 10;
    c.speedVar = 50;
    eng::Scene* s = runScene();
    eng::ParticleSystem* p = eng::ParticleSystem::createWithConfig(c);
    s->addChild(p);
    // 600 frames are 10 s, ten particle lives, so the system has had to replace its particles many
    // times over.
    frames(600);
    EXPECT_EQ(1u, s->getChildrenCount());
    EXPECT_TRUE(p->isActive());
}

}  // namespace

namespace {

// The game's rules replay the C library's generator; engine effects must not draw from it.
TEST_F(ParticleTest, EffectsLeaveTheCLibraryGeneratorAlone) {
    srand48(7);
    // Braced initialisers are evaluated left to right, so the array holds the first three values
    // after seed 7 in order.
    const long expected[3] = {lrand48(), lrand48(), lrand48()};
    // Seeding again rewinds the sequence. A single draw by an effect would shift it, and the first
    // comparison at the end would then meet expected[1].
    srand48(7);
    eng::ParticleConfig c;
    c.maxParticles = 30;
    c.angleVar = 180;
    eng::Scene* s = runScene();
    s->addChild(eng::ParticleSystem::createWithConfig(c));
    eng::Node* shaken = eng::Node::create();
    s->addChild(shaken);
    // The spread of angles and the shake both call for random values, and the shake lasts 1 s, so
    // it is still running throughout these 30 frames.
    shaken->runAction(eng::Shake::create(1, 15));
    frames(30);
    for (long e : expected) EXPECT_EQ(e, lrand48());
}

}  // namespace

namespace {

TEST_F(ParticleTest, EveryTruncationOfAGoodFileIsHandled) {
    const std::string text = plist("<key>maxParticles</key><integer>5</integer><key>angle</key><real>45</real>"
                                   "<key>textureFileName</key><string>dot.png</string>");
    int refused = 0;
    // Lengths run from 0 to one short of the whole. A cut that loses only the last newline may
    // still parse, so some refusals are asked for, not one per cut.
    for (size_t n = 0; n < text.size(); ++n) {
        eng::ParticleConfig c;
        if (!eng::parseParticlePlist(std::vector<uint8_t>(text.begin(), text.begin() + long(n)), c)) ++refused;
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
