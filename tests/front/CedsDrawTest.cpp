// Sprite animations drawn by the engine: picture-id replacement at load time,
// the file's downward y, the invisible marker piece, tint and opacity.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "anim/CCED_Sprite.h"
#include "anim/CedsFile.h"
#include "content/CedsWriter.h"
#include "content/PictureWriter.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "support/HeadlessEngine.h"

namespace fs = std::filesystem;

namespace {

// The process id in the directory name keeps parallel runs apart. The pictures are plain white, so
// a tint shows as its pure colour on the screen.
std::string makeAssets() {
    const fs::path dir = fs::temp_directory_path() / ("front-ceds-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    content::Picture white(8, 8, 0xFFFFFFFF);
    white.savePng((dir / "112.png").string());
    white.savePng((dir / "30.png").string());
    white.savePng((dir / "12.png").string());
    return dir.string();
}

// Pieces: 0 picture 12, 1 picture 30, 2 the marker; one frame placing all three.
ceds::File threePieces() {
    ceds::File f;
    for (int id : {12, 30, ceds::kInvisiblePicture}) {
        ceds::PieceRecord p;
        p.pictureId = static_cast<int16_t>(id);
        p.srcW = p.srcH = 8;
        f.pieces.push_back(p);
    }
    ceds::ActionRecord a;
    ceds::FrameRecord fr;
    // Each entry is a piece index followed by x and y. The y value counts downwards in the file,
    // so piece 0 sits 10 below the sprite's origin.
    fr.placed = {{0, 0.0f, 10.0f}, {1, 30.0f, 0.0f}, {2, 60.0f, 0.0f}};
    a.frames.push_back(fr);
    f.actions.push_back(a);
    return f;
}

class CedsDraw : public ::testing::Test {
protected:
    void SetUp() override { eng::setLogToStderr(false); }
    void TearDown() override {
        eng::setLogToStderr(true);
        fs::remove_all(assets);
    }
    // This must stay declared before the engine. Members are initialised in declaration order, and
    // the engine takes the path of the directory that this initialiser creates.
    std::string assets = makeAssets();
    HeadlessEngine engine{HeadlessOptions{100, 100, false, assets}};
};

TEST_F(CedsDraw, ReplacementIdsAndPlacementFollowTheFile) {
    // The lists are paired by index: 12 becomes 112, while 30 stands at index 1, where the second
    // list has no entry, and keeps its own picture.
    std::vector<int> from = {12, 30}, to = {112};
    eng::RefPtr<CCED_Sprite> s(new CCED_Sprite(threePieces(), &from, &to));
    // The RefPtr holds a reference of its own, so the one from creation is given back here and the
    // sprite dies with the RefPtr.
    s->release();
    ASSERT_EQ(s->getActionCount(), 1);
    const CCED_Frame* frame = s->currentAction()->frames[0];
    ASSERT_EQ(frame->placed.size(), 3u);
    ASSERT_NE(frame->placed[0]->sprite, nullptr);
    ASSERT_NE(frame->placed[1]->sprite, nullptr);
    EXPECT_EQ(frame->placed[0]->sprite->getTexture()->getKey(), "112.png") << "12 is read from 112";
    EXPECT_EQ(frame->placed[1]->sprite->getTexture()->getKey(), "30.png") << "30 has no partner in toIds";
    EXPECT_EQ(frame->placed[0]->sprite->getPositionY(), -10.0f) << "10 down in the file is -10 in the engine";
    EXPECT_EQ(frame->placed[1]->sprite->getPositionX(), 30.0f);
    EXPECT_EQ(frame->placed[2]->opacity, 0.0f) << "the marker piece loads with opacity 0";
}

TEST_F(CedsDraw, TintAndOpacityApplyWhileDrawingOnly) {
    eng::Display* director = eng::Display::getInstance();
    // The design size equals the 100 by 100 screen, so one engine unit is one pixel and the sample
    // points below can be worked out by hand.
    director->setDesignResolution(100, 100);
    eng::Scene* scene = eng::Scene::create();
    // Without replacement lists the pieces read pictures 12 and 30 under their own ids.
    auto* s = new CCED_Sprite(threePieces(), nullptr, nullptr);
    // After this the scene's reference keeps the sprite alive, and the test must not release it.
    s->autorelease();
    s->setPosition(20, 50);
    s->tint = eng::Color3B{255, 0, 0};
    s->nOpacity = 255;
    scene->addChild(s);
    director->show(scene);
    engine.step(2);
    eng::Bitmap shot = engine.screenshot();
    auto pixel = [&](int x, int y) {
        // The bitmap has four bytes per pixel with its top row first. Alpha is skipped, because
        // the checks compare colours only.
        const uint8_t* p = &shot.rgba[static_cast<size_t>((y * shot.width + x) * 4)];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // Piece 0 at engine (20, 40): screen row 100 - 40 = 60; piece 1 at (50, 50): row 50.
    EXPECT_EQ(pixel(20, 60), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixel(50, 50), (std::array<int, 3>{255, 0, 0}));
    // The marker would stand at x = 20 + 60 = 80, level with the origin. Black there is the bare
    // background.
    EXPECT_EQ(pixel(80, 50), (std::array<int, 3>{0, 0, 0})) << "the marker piece is never drawn";
    const CCED_Frame* frame = s->currentAction()->frames[0];
    // Drawing in red needs green at 0, so 255 here shows that the piece's sprite got its own
    // colour back after the frame.
    EXPECT_EQ(frame->placed[0]->sprite->getColor().g, 255) << "the tint is taken back after drawing";
    EXPECT_EQ(frame->placed[0]->sprite->getOpacity(), 255);
}

}  // namespace
