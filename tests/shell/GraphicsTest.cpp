/*
 * Checks how Graphics turns draw calls, given with y growing downward from the top, into engine
 * nodes with y growing upward. Each image, text or filled rectangle call adds a node to the
 * current drawTarget, and the tests read the newest child to see its position, anchor, opacity and
 * texture cut. Lines and outlines make no node and are read from the recording device during a
 * draw pass. Graphics is a single shared instance with a text size and a target, so the fixture
 * sets the target before each test and destroys the instance afterwards.
 */
#include <cmath>
#include <string>
#include <vector>

#include "RecordingEngine.h"
#include "engine/Label.h"
#include "engine/ColorLayer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "gtw/Graphics.h"
#include "gtw/Image.h"
#include "gtw/Text16.h"

using GTW::Graphics;
using GTW::Image;

namespace {

class GraphicsTest : public RecordingEngineTest {
protected:
    void SetUp() override {
        RecordingEngineTest::SetUp();
        g = Graphics::getInstanceGraphics();
        target = eng::Node::create();
        // Held by the fixture itself, so that draining the autorelease pool in the middle of a
        // test cannot free it.
        target->retain();
        g->drawTarget = target;
        picture = makeImage(100, 50, false);
        additivePicture = makeImage(100, 50, true);
    }
    void TearDown() override {
        delete picture;
        delete additivePicture;
        target->release();
        // Dropping the shared instance keeps a changed text size or an old target from reaching
        // the next test.
        Graphics::destroyInstance();
        RecordingEngineTest::TearDown();
    }

    // The caller owns the returned image and must delete it.
    static Image* makeImage(int w, int h, bool additive) {
        eng::Texture* texture = eng::Texture::createWithBitmap(
            eng::RecordingRenderDevice::solidBitmap(w, h, {200, 100, 50, 255}), eng::PixelFormat::RGBA8888);
        return new Image(texture, additive);
    }

    // New nodes are appended, so the last child belongs to the latest call. The result is null on
    // an empty target, and the typed versions below also give null when that child is of another
    // kind.
    eng::Node* last() const { return target->getChildren().empty() ? nullptr : target->getChildren().back(); }
    eng::Sprite* lastSprite() const { return dynamic_cast<eng::Sprite*>(last()); }
    eng::Label* lastLabel() const { return dynamic_cast<eng::Label*>(last()); }

    Graphics* g = nullptr;
    eng::Node* target = nullptr;
    Image* picture = nullptr;
    Image* additivePicture = nullptr;
};

// One draw call and the node it must produce. Scale and rotation are both input and expectation,
// so rows for the two calls that take neither must keep 1, 1 and 0.
struct SpriteCase {
    const char* name;
    int call;  // 0 drawImage, 1 drawImageEx1, 2 drawRegion
    int x, y;
    // Size of the cut piece; drawImage takes the whole picture and ignores it.
    int pieceW, pieceH;
    int transform, anchor;
    float scaleX, scaleY, rotation;
    // Kept as a float because drawImage takes it that way; the other two calls get it converted.
    float opacity;
    bool additiveImage;
    // Expected node.
    float px, py;
    // Unturned sprites hang from their top left corner (0, 1), whatever anchor was asked for: the
    // anchor is worked into the position instead. Turned ones use their centre.
    float ax, ay;
    bool flipX, flipY;
    uint8_t nodeOpacity;
    bool additiveBlend;
};

// A 100 x 50 picture in a 640-high design; drawRegion cuts a 40 x 20 piece.
const SpriteCase kSpriteCases[] = {
    {"image centre", 0, 200, 100, 100, 50, 0, 0x110000, 1, 1, 0, 255, false, 150, 565, 0, 1, false, false, 255, false},
    {"image top left", 0, 200, 100, 100, 50, 0, 0x11, 1, 1, 0, 255, false, 200, 540, 0, 1, false, false, 255, false},
    {"image top centre", 0, 200, 100, 100, 50, 0, 0x10001, 1, 1, 0, 255, false, 150, 540, 0, 1, false, false, 255,
     false},
    {"image bottom centre", 0, 200, 100, 100, 50, 0, 0x10100, 1, 1, 0, 255, false, 150, 590, 0, 1, false, false, 255,
     false},
    {"image bottom left", 0, 200, 100, 100, 50, 0, 0x110, 1, 1, 0, 255, false, 200, 590, 0, 1, false, false, 255,
     false},
    {"image top right", 0, 200, 100, 100, 50, 0, 0x1001, 1, 1, 0, 255, false, 100, 540, 0, 1, false, false, 255,
     false},
    {"image bottom right", 0, 200, 100, 100, 50, 0, 0x1100, 1, 1, 0, 255, false, 100, 590, 0, 1, false, false, 255,
     false},
    {"image right vcentre", 0, 200, 100, 100, 50, 0, 0x101000, 1, 1, 0, 255, false, 100, 565, 0, 1, false, false, 255,
     false},
    {"image left vcentre", 0, 200, 100, 100, 50, 0, 0x100010, 1, 1, 0, 255, false, 200, 565, 0, 1, false, false, 255,
     false},
    {"image unknown anchor", 0, 200, 100, 100, 50, 0, 0x5, 1, 1, 0, 255, false, 200, 540, 0, 1, false, false, 255,
     false},
    {"opacity 256 is transparent", 0, 200, 100, 100, 50, 0, 0x11, 1, 1, 0, 256, false, 200, 540, 0, 1, false, false, 0,
     false},
    {"opacity keeps low 8 bits", 0, 200, 100, 100, 50, 0, 0x11, 1, 1, 0, 300, false, 200, 540, 0, 1, false, false, 44,
     false},
    {"image ignores additive flag", 0, 200, 100, 100, 50, 0, 0x11, 1, 1, 0, 255, true, 200, 540, 0, 1, false, false,
     255, false},
    {"rect odd halves round toward 0", 1, 200, 100, 41, 21, 0, 0x110000, 1, 1, 0, 255, false, 180, 550, 0, 1, false,
     false, 255, false},
    {"rect ignores additive flag", 1, 10, 10, 40, 20, 0, 0x11, 1, 1, 0, 255, true, 10, 630, 0, 1, false, false, 255,
     false},
    {"region scaled grows about centre", 2, 100, 100, 40, 20, 0, 0x11, 2, 2, 0, 255, false, 80, 550, 0, 1, false,
     false, 255, false},
    {"region scale only for top left", 2, 100, 100, 40, 20, 0, 0x110000, 3, 3, 0, 255, false, 80, 550, 0, 1, false,
     false, 255, false},
    {"region negative scale mirrors", 2, 100, 100, 40, 20, 0, 0x11, -1, 1, 0, 255, false, 140, 540, 0, 1, false,
     false, 255, false},
    {"region rot90 swaps and shifts x", 2, 100, 100, 40, 20, 256, 0x11, 1, 1, 0, 255, false, 120, 540, 0, 1, false,
     false, 255, false},
    {"region rot180 shifts both", 2, 100, 100, 40, 20, 512, 0x11, 1, 1, 0, 255, false, 140, 520, 0, 1, false, false,
     255, false},
    {"region rot270 swaps and shifts y", 2, 100, 100, 40, 20, 768, 0x11, 1, 1, 0, 255, false, 100, 500, 0, 1, false,
     false, 255, false},
    {"region mirror", 2, 100, 100, 40, 20, 1024, 0x11, 1, 1, 0, 255, false, 100, 540, 0, 1, true, false, 255, false},
    {"region mirror rot90", 2, 100, 100, 40, 20, 1280, 0x11, 1, 1, 0, 255, false, 120, 540, 0, 1, true, false, 255,
     false},
    {"region flip y", 2, 100, 100, 40, 20, 1536, 0x11, 1, 1, 0, 255, false, 100, 540, 0, 1, false, true, 255, false},
    {"region mirror rot270", 2, 100, 100, 40, 20, 1792, 0x11, 1, 1, 0, 255, false, 100, 500, 0, 1, true, false, 255,
     false},
    {"region additive picture", 2, 100, 100, 40, 20, 0, 0x11, 1, 1, 0, 255, true, 100, 540, 0, 1, false, false, 255,
     true},
    {"region turned sits on its centre", 2, 100, 100, 40, 20, 0, 0x110000, 1.5f, 0.5f, 30, 128, false, 100, 540, 0.5f,
     0.5f, false, false, 128, false},
    {"region turned keeps mirror", 2, 100, 100, 40, 20, 1024, 0x11, 1, 1, 90, 255, false, 100, 540, 0.5f, 0.5f, true,
     false, 255, false},
};

// Centring the 100 x 50 picture on (200, 100) puts its corner at x = 200 - 50 = 150 and y = 640 -
// (100 - 25) = 565. Odd sizes halve downward: 41 x 21 moves by 20 and 10, giving 180 and 550.
// Opacity keeps its low 8 bits, so 300 becomes 44 and 256 becomes 0.
TEST_F(GraphicsTest, SpritePlacementTable) {
    for (const SpriteCase& c : kSpriteCases) {
        SCOPED_TRACE(c.name);
        // The target keeps the sprites of earlier rows, so each row checks for exactly one more.
        const size_t before = target->getChildrenCount();
        Image* image = c.additiveImage ? additivePicture : picture;
        switch (c.call) {
            case 0:
                g->drawImage(image, c.x, c.y, c.anchor, c.opacity);
                break;
            case 1:
                // The cast goes through int because converting a float above 255 straight to
                // uint8_t is undefined.
                g->drawImageEx1(image, c.x, c.y, 5, 6, c.pieceW, c.pieceH, c.anchor,
                                static_cast<uint8_t>(static_cast<int>(c.opacity)));
                break;
            default:
                // For a 40 x 20 region at (100, 100) with the top left anchor, scale 2 moves the
                // corner back by half the growth: x = 100 - 20 = 80, y = 640 - (100 - 10) = 550.
                // With the centre anchor the scale does not shift it. A quarter turn (256) adds
                // the height to x, giving 120; a half turn (512) adds 40 and 20; three quarters
                // (768) adds the width to y, giving 500. A nonzero rotation drops all these shifts
                // and places the sprite at (100, 540).
                g->drawRegion(image, c.x, c.y, 5, 6, 30, 10, c.pieceW, c.pieceH, c.transform, c.anchor, c.scaleX,
                              c.scaleY, c.rotation, static_cast<int>(c.opacity));
                break;
        }
        ASSERT_EQ(target->getChildrenCount(), before + 1);
        eng::Sprite* s = lastSprite();
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->getPositionX(), c.px);
        EXPECT_FLOAT_EQ(s->getPositionY(), c.py);
        EXPECT_FLOAT_EQ(s->getAnchorPoint().x, c.ax);
        EXPECT_FLOAT_EQ(s->getAnchorPoint().y, c.ay);
        EXPECT_FLOAT_EQ(s->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(s->getScaleY(), c.scaleY);
        EXPECT_FLOAT_EQ(s->getRotation(), c.rotation);
        EXPECT_EQ(s->isFlipX(), c.flipX);
        EXPECT_EQ(s->isFlipY(), c.flipY);
        EXPECT_EQ(s->getOpacity(), c.nodeOpacity);
        // Only drawRegion honours the picture's additive flag; the other two calls draw the same
        // picture with a normal blend.
        EXPECT_EQ(s->getBlendMode() == eng::BlendMode::Additive, c.additiveBlend);
        EXPECT_EQ(s->getTexture(), image->texture);
    }
}

// The cut starts at (5, 6) in each partial call. drawRegion receives two sizes, and its rotation
// decides which one is used, so callers must keep both meaningful.
TEST_F(GraphicsTest, PieceCutDependsOnRotation) {
    g->drawImage(picture, 0, 0, 0x11, 255);
    EXPECT_FLOAT_EQ(lastSprite()->getTextureRect().w, 100);
    EXPECT_FLOAT_EQ(lastSprite()->getTextureRect().h, 50);
    g->drawImageEx1(picture, 0, 0, 5, 6, 40, 20, 0x11, 255);
    const eng::Rect ex = lastSprite()->getTextureRect();
    EXPECT_EQ((std::vector<float>{ex.x, ex.y, ex.w, ex.h}), (std::vector<float>{5, 6, 40, 20}));
    // Unturned pieces take the second (clipped) size, turned ones the first.
    g->drawRegion(picture, 0, 0, 5, 6, 30, 10, 40, 20, 0, 0x11, 1, 1, 0, 255);
    const eng::Rect flat = lastSprite()->getTextureRect();
    EXPECT_EQ((std::vector<float>{flat.x, flat.y, flat.w, flat.h}), (std::vector<float>{5, 6, 40, 20}));
    g->drawRegion(picture, 0, 0, 5, 6, 30, 10, 40, 20, 0, 0x11, 1, 1, 45, 255);
    const eng::Rect turned = lastSprite()->getTextureRect();
    EXPECT_EQ((std::vector<float>{turned.x, turned.y, turned.w, turned.h}), (std::vector<float>{5, 6, 30, 10}));
}

// Later calls must cover earlier ones, so different kinds of node share one sequence: a rectangle,
// a picture, a text and a region keep the order of their calls, and their arrival numbers rise
// strictly.
TEST_F(GraphicsTest, NodesAreAddedInCallOrder) {
    g->fillrect(0, 0, 10, 10, 0xFF0000, 255);
    g->drawImage(picture, 0, 0, 0x11, 255);
    g->drawString("a", 0, 0, 0xFFFFFF, 0x11, 255);
    g->drawRegion(picture, 0, 0, 0, 0, 10, 10, 10, 10, 0, 0x11, 1, 1, 0, 255);
    const auto& kids = target->getChildren();
    ASSERT_EQ(kids.size(), 4u);
    EXPECT_NE(dynamic_cast<eng::ColorLayer*>(kids[0]), nullptr);
    EXPECT_NE(dynamic_cast<eng::Sprite*>(kids[1]), nullptr);
    EXPECT_NE(dynamic_cast<eng::Label*>(kids[2]), nullptr);
    EXPECT_NE(dynamic_cast<eng::Sprite*>(kids[3]), nullptr);
    for (size_t i = 1; i < kids.size(); ++i) EXPECT_GT(kids[i]->getArrivalOrder(), kids[i - 1]->getArrivalOrder());
}

// Both a null picture and a null target make a call do nothing. The fixture still holds the node
// itself, so its child count can be read after Graphics has lost it.
TEST_F(GraphicsTest, NullImageOrNoTargetDrawsNothing) {
    g->drawImage(nullptr, 0, 0, 0x11, 255);
    g->drawRegion(nullptr, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0x11, 1, 1, 0, 255);
    EXPECT_EQ(target->getChildrenCount(), 0u);
    g->drawTarget = nullptr;
    g->drawImage(picture, 0, 0, 0x11, 255);
    g->fillrect(0, 0, 1, 1, 0, 255);
    g->drawString("x", 0, 0, 0, 0x11, 255);
    EXPECT_EQ(target->getChildrenCount(), 0u);
}

struct TextCase {
    int anchor;
    float ax, ay;
};

// Texts carry the anchor in the node's own anchor point, unlike sprites, so no text width is
// needed to place them. Since y grows upward there, top is 1 and bottom is 0. An unknown anchor
// such as 0x5 or 0 falls back to the bottom right (1, 0), whereas pictures fall back to the top
// left.
TEST_F(GraphicsTest, TextAnchorTable) {
    const TextCase cases[] = {{0x11, 0, 1},         {0x110, 0, 0},        {0x1001, 1, 1},     {0x10001, 0.5f, 1},
                              {0x10100, 0.5f, 0},   {0x100010, 0, 0.5f},  {0x101000, 1, 0.5f}, {0x110000, 0.5f, 0.5f},
                              {0x1100, 1, 0},       {0x5, 1, 0},          {0, 1, 0}};
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.anchor);
        g->drawString(std::string("Gold"), 300, 200, 0x123456, c.anchor, 255);
        eng::Label* label = lastLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getAnchorPoint().x, c.ax);
        EXPECT_FLOAT_EQ(label->getAnchorPoint().y, c.ay);
        EXPECT_FLOAT_EQ(Graphics::getMyAnchorPoint(c.anchor).x, c.ax);
        EXPECT_FLOAT_EQ(Graphics::getMyAnchorPoint(c.anchor).y, c.ay);
    }
}

// Colour is split from 0xRRGGBB, y becomes 640 - 200 = 440, and opacity 256 wraps to 0 as it does
// for pictures.
TEST_F(GraphicsTest, TextLabelFontColourPositionOpacity) {
    g->setGsize(30);
    g->drawString("Gold", 300, 200, 0x123456, 0x11, 256);
    eng::Label* label = lastLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Gold");
    EXPECT_EQ(label->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(label->getFontSize(), 30);
    EXPECT_EQ(label->getColor().r, 0x12);
    EXPECT_EQ(label->getColor().g, 0x34);
    EXPECT_EQ(label->getColor().b, 0x56);
    EXPECT_FLOAT_EQ(label->getPositionX(), 300);
    EXPECT_FLOAT_EQ(label->getPositionY(), 440);
    EXPECT_EQ(label->getOpacity(), 0);
    g->resetGsize();
    // The point overload cuts fractions off before flipping y: (10.9, 20.9) lands at x = 10 and y
    // = 640 - 20 = 620. The text size is back at its default of 26.
    g->drawString(std::string("x"), eng::Vec2{10.9f, 20.9f}, 0, 0x11, 255);
    EXPECT_FLOAT_EQ(lastLabel()->getFontSize(), 26);
    EXPECT_FLOAT_EQ(lastLabel()->getPositionX(), 10);
    EXPECT_FLOAT_EQ(lastLabel()->getPositionY(), 620);
}

// setGsize changes the labels that are drawn, but neither the measured width nor getFontSize(). A
// layout that measures text at another size has to allow for that. Measuring also uses a different
// font name from the labels.
TEST_F(GraphicsTest, MeasuringIgnoresTextSize) {
    const int plain = g->getStringWith(std::string("Hello 世界"));
    EXPECT_GT(plain, 0);
    g->setGsize(40);
    EXPECT_EQ(g->getStringWith(std::string("Hello 世界")), plain);
    EXPECT_EQ(recordingFonts().lastFont, "Helvetica");
    EXPECT_FLOAT_EQ(g->getFontSize(), 26);
    std::vector<GTW::wchar16> wide;
    GTW::UTF8toUCS2Code("Hello 世界", wide);
    // The 16-bit overload must agree with the UTF-8 one, non-Latin characters included, and a null
    // text measures 0.
    EXPECT_EQ(g->getStringWith(wide.data()), plain);
    EXPECT_EQ(g->getStringWith(static_cast<const uint16_t*>(nullptr)), 0);
}

// Rectangles go on using the start-up height of 640 for y after the design changes, while pictures
// and texts switch to the current 480. Code that mixes them after a switch works with two
// different origins: y = 0 is 640 for one and 480 for the other.
TEST_F(GraphicsTest, RectanglesKeepStartUpHeightAfterResolutionSwitch) {
    eng::Display::getInstance()->setDesignResolution(854, 480);
    g->fillrectUI(0, 0, 1140, 640, 0x000000, 150);
    auto* rect = dynamic_cast<eng::ColorLayer*>(last());
    ASSERT_NE(rect, nullptr);
    EXPECT_FLOAT_EQ(rect->getPositionX(), 0);
    EXPECT_FLOAT_EQ(rect->getPositionY(), 0);
    EXPECT_FLOAT_EQ(rect->getContentSize().width, 1140);
    EXPECT_FLOAT_EQ(rect->getContentSize().height, 640);
    EXPECT_EQ(rect->getOpacity(), 150);
    g->fillrect(10, 20, 30, 40, 0xFF8000, 256.0f);
    rect = dynamic_cast<eng::ColorLayer*>(last());
    // The node's position is its lower edge, so the height comes off too: 640 - 20 - 40 = 580.
    EXPECT_FLOAT_EQ(rect->getPositionY(), 640 - 20 - 40);
    EXPECT_EQ(rect->getOpacity(), 0);
    EXPECT_EQ(rect->getColor().r, 0xFF);
    EXPECT_EQ(rect->getColor().g, 0x80);
    // Images and texts follow the current logical height.
    g->drawImage(picture, 0, 0, 0x11, 255);
    EXPECT_FLOAT_EQ(lastSprite()->getPositionY(), 480);
    g->drawString("a", 0, 0, 0, 0x11, 255);
    EXPECT_FLOAT_EQ(lastLabel()->getPositionY(), 480);
}

// A name label outlives the frames it is drawn in, so the same node is handed over again and
// again. It must leave its old parent before it joins the target, since a node can have only one.
TEST_F(GraphicsTest, KeptLabelIsMovedNotDoubleParented) {
    eng::Label* name = eng::Label::create("Goblin", "Arial", 20);
    name->retain();
    eng::Node* stale = eng::Node::create();
    stale->retain();
    stale->addChild(name);
    g->drawEnemyName(name, eng::Vec2{50, 100}, 0xFF0000, 0x10100);
    EXPECT_EQ(name->getParent(), target);
    EXPECT_EQ(stale->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(name->getPositionY(), 540);
    EXPECT_FLOAT_EQ(name->getAnchorPoint().x, 0.5f);
    EXPECT_EQ(name->getColor().r, 0xFF);
    // Again in the same layer: still one child, now last in call order.
    g->drawImage(picture, 0, 0, 0x11, 255);
    // The label is taken out and added again rather than just moved, which puts it above the
    // picture drawn in between.
    g->drawEnemyName(name, eng::Vec2{60, 100}, 0xFF0000, 0x10100);
    EXPECT_EQ(target->getChildrenCount(), 2u);
    EXPECT_EQ(last(), name);
    target->removeAllChildren();
    // Draining settles any releases still pending, so the count that follows shows only lasting
    // references.
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(name->getReferenceCount(), 1);  // the owner's reference survives the emptied layer
    name->release();
    stale->release();
}

// Lines and outlines draw at once, inside the draw pass only, with the
// start-up height for y.
class ImmediateNode : public eng::Node {
public:
    Graphics* g = nullptr;
    void draw(eng::DrawContext&) override {
        g->drawline(10, 20, 110, 20, 0x00FF00, 255, 2);
        // Opacity 300 keeps its low 8 bits, which the test reads back as alpha 44.
        g->drawrect(100, 100, 50, 30, 0x0000FF, 300, 1);
    }
};

// Drawing at once needs an open draw pass, so the first call, made outside one, leaves no trace.
// The five lines are the single line followed by the four sides of the outline. The design height
// is 480 by then, yet y = 20 becomes 640 - 20 = 620, as with rectangles.
TEST_F(GraphicsTest, LinesAndOutlinesDrawAtOnceDuringThePass) {
    g->drawline(0, 0, 10, 10, 0xFFFFFF, 255, 1);  // outside a pass: nothing
    eng::Display::getInstance()->setDesignResolution(854, 480);
    eng::Scene* scene = eng::Scene::create();
    auto* node = eng::createNode<ImmediateNode>();
    node->g = g;
    scene->addChild(node);
    eng::Display::getInstance()->show(scene);
    frame();
    const auto lines = recordingDevice().commandsOfKind(eng::RecordingRenderDevice::Kind::Line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_FLOAT_EQ(lines[0].line.from.y, 620);
    EXPECT_FLOAT_EQ(lines[0].line.to.x, 110);
    EXPECT_FLOAT_EQ(lines[0].line.width, 2);
    EXPECT_EQ(lines[0].line.color.g, 255);
    // Collecting the extremes of all four sides checks the outline without depending on the order
    // or direction in which they are drawn. The 50 x 30 box at (100, 100) spans x from 100 to 150
    // and y from 640 - 130 = 510 to 540.
    float minY = 1e9f, maxY = -1e9f, minX = 1e9f, maxX = -1e9f;
    for (size_t i = 1; i < lines.size(); ++i) {
        for (eng::Vec2 p : {lines[i].line.from, lines[i].line.to}) {
            minX = std::fmin(minX, p.x);
            maxX = std::fmax(maxX, p.x);
            minY = std::fmin(minY, p.y);
            maxY = std::fmax(maxY, p.y);
        }
        EXPECT_EQ(lines[i].line.color.a, 44);
    }
    EXPECT_FLOAT_EQ(minX, 100);
    EXPECT_FLOAT_EQ(maxX, 150);
    EXPECT_FLOAT_EQ(maxY, 540);
    EXPECT_FLOAT_EQ(minY, 510);
}

}  // namespace
