// The reference-counted picture cache, replaceable rows and map pictures.
#include "canvas/CanvasFixture.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "engine/Texture.h"
#include "gtw/Image.h"
#include "objects/XPlayer.h"
#include "world/Games.h"

namespace {

// Pictures 1-6 exist. Set 10 uses 1 and 2, set 11 uses 2 and 3.
// Replaceable row 0 holds pictures {4, 5, 6}.
content::ContentPack cachePack() {
    content::ContentPack pack;
    pack.pictureCount = 8;
    pack.addPiece({1, 0, 0, 8, 8});
    pack.addPiece({4, 0, 0, 8, 8});
    pack.addPiece({5, 0, 0, 8, 8});
    pack.addFrame({{0, 0, 0}});
    pack.addFrame({{0, 0, 1}});  // draws picture 4
    pack.addFrame({{0, 0, 2}});  // draws picture 5
    pack.uiSets[10] = {{1, 2}, {}, {0}};
    pack.uiSets[11] = {{2, 3, -1, 99}, {}, {0}};
    pack.uiSets[0] = {{}, {}, {0}};
    pack.index.replaceRows = {{4, 5, 6}};
    // Sprite classes over frames 1 and 2: kind 2 draws picture 4, kind 1 pictures 4 and 5.
    pack.index.classes.push_back({2 << 4, {{1}}});
    pack.index.classes.push_back({1 << 4, {{1, 2}}});
    return pack;
}

}  // namespace

class PictureCache : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        for (int id = 1; id <= 6; id++) writePicture(std::to_string(id) + ".png", 8, 8);
        c = build(cachePack());
    }
    bool loaded(int id) const { return c->imgPictures[id] != nullptr; }
    Catdisp* c = nullptr;
};

TEST_F(PictureCache, CountingAloneLoadsNothingUntilAnApply) {
    c->resLoadUI(10, c->vecUI11, false);
    EXPECT_EQ(c->nPicRefs[1], 1);
    EXPECT_FALSE(loaded(1));
    c->resLoadUI(0, c->vecUI0, true);
    EXPECT_TRUE(loaded(1));
    EXPECT_TRUE(loaded(2));
    EXPECT_FALSE(loaded(3));
}

TEST_F(PictureCache, ReleasedPicturesGoOnlyAtTheNextApply) {
    c->resLoadUI(10, c->vecUI12, true);
    c->resLoadUI(11, c->vecUI13, true);
    EXPECT_EQ(c->nPicRefs[2], 2);
    c->freeUI(c->vecUI12, 0);
    EXPECT_EQ(c->vecUI12->size(), 0);
    EXPECT_EQ(c->nPicRefs[1], 0);
    EXPECT_TRUE(loaded(1));  // counted only
    c->resLoadUI(0, c->vecUI0, true);
    EXPECT_FALSE(loaded(1));
    EXPECT_TRUE(loaded(2));  // still held by set 11
    c->freeUI(c->vecUI13, 2);
    EXPECT_FALSE(loaded(2));
    EXPECT_FALSE(loaded(3));
}

TEST_F(PictureCache, LoadingIntoAMemberTwiceKeepsCountsBalanced) {
    c->resLoadUI(10, c->vecUI12, true);
    c->resLoadUI(10, c->vecUI12, true);
    EXPECT_EQ(c->nPicRefs[1], 1);
    EXPECT_EQ(c->nPicRefs[2], 1);
}

TEST_F(PictureCache, NewlyReferencedPicturesLoadEvenWithNoIdlePicture) {
    // Every picture id referenced or loaded: the load pass still runs.
    for (int id = 0; id < c->pictureCount(); id++) c->nPicRefs[id] = 1;
    c->resetDib(nullptr, nullptr, 2, false);
    for (int id = 1; id <= 6; id++) EXPECT_TRUE(loaded(id)) << id;
}

TEST_F(PictureCache, MoreThan127ReferencesDoNotWrap) {
    short* ids = new short[1]{3};
    for (int i = 0; i < 130; i++) c->resetDib(ids, nullptr, 1, false);
    for (int i = 0; i < 129; i++) c->resetDib(ids, nullptr, 0, false);
    c->resetDib(nullptr, nullptr, 2, false);
    EXPECT_EQ(c->nPicRefs[3], 1);
    EXPECT_TRUE(loaded(3));
    delete[] ids;
}

TEST_F(PictureCache, ReplaceableRowMovesOneReference) {
    c->replaceUI(0, 2);
    EXPECT_EQ(c->nReplaceChoice[0], 2);
    EXPECT_EQ(c->nPicRefs[4], -1);
    EXPECT_EQ(c->nPicRefs[6], 1);
    EXPECT_TRUE(loaded(6));
    c->replaceUI(0, 2);  // the current column: counts unchanged, still applied
    EXPECT_EQ(c->nPicRefs[6], 1);
    EXPECT_EQ(c->nPicRefs[4], -1);
    c->replaceUI(0, 3);   // no such column
    c->replaceUI(1, 0);   // no such row
    c->replaceUI(0, -1);
    EXPECT_EQ(c->nReplaceChoice[0], 2);
    EXPECT_EQ(c->nPicRefs[6], 1);
}

TEST_F(PictureCache, NameListsChoosePixelFormatAndBlending) {
    EXPECT_TRUE(c->isPicNeed888("231.png"));
    EXPECT_TRUE(c->isPicNeed888(std::string("231.png")));
    EXPECT_FALSE(c->isNeedFuncL("142.png"));
    EXPECT_FALSE(c->isPicNeed8888("no such picture.png"));
}

TEST_F(PictureCache, KindOneClassesDropTheirPicturesFromTheMapListUnlessALaterClassUsesThem) {
    Games game(c, 1);
    c->games = &game;
    auto mapList = [&](std::initializer_list<int16_t> classes) {
        delete[] game.mapPictureIds;
        game.mapPictureIds = new int16_t[3]{4, 5, 1};
        delete[] game.classTables[1];
        game.classTables[1] = new int16_t[classes.size()];
        std::copy(classes.begin(), classes.end(), game.classTables[1]);
        c->releaseNoUseClass();
        return std::vector<int16_t>(game.mapPictureIds, game.mapPictureIds + 3);
    };
    // Class 0 (kind 2) draws picture 4; class 1 (kind 1) draws 4 and 5.
    EXPECT_EQ(mapList({0, 1}), (std::vector<int16_t>{-1, -1, 1}));
    EXPECT_EQ(mapList({1, 0}), (std::vector<int16_t>{4, -1, 1}));
    EXPECT_EQ(mapList({7, -1}), (std::vector<int16_t>{4, 5, 1}));  // classes out of range are skipped

    // Applying with the whole map counts the remaining pictures.
    mapList({1, 0});
    c->resetDib(nullptr, nullptr, 3, true);
    EXPECT_EQ(c->nPicRefs[4], 1);
    EXPECT_EQ(c->nPicRefs[1], 1);
    EXPECT_TRUE(loaded(4));
    c->freeMap(&game);
    EXPECT_EQ(c->nPicRefs[4], 0);
    c->games = nullptr;
}

TEST_F(PictureCache, EquipmentLookReplacesTheDefaultPictureOfARow) {
    Games game(c, 1);
    XPlayer hero;
    game.player = &hero;
    game.nHeroIndex = 0;
    c->games = &game;
    short* pic4 = new short[2]{4, 4};
    c->resetDib(pic4, nullptr, 3, false);  // picture 4 stays loaded after the row moves away from it
    c->replaceUI(0, 2);                    // row 0 shows column 2: picture 6
    ASSERT_NE(c->imgPictures[4], nullptr);
    ASSERT_NE(c->imgPictures[6], nullptr);
    short* seq = new short[1]{1};  // frame 1 draws picture 4, entry 0 of row 0
    auto drawnTexture = [&](bool replace) -> const eng::Texture* {
        clearDrawn();
        c->drawFrame(GTW::g, seq, 50, 50, 0, -1, nullptr, 255, replace, 1, 0, 0);
        return sprites().empty() ? nullptr : sprites()[0]->getTexture();
    };
    hero.equipSlots[0][0] = 5;  // a weapon is worn
    EXPECT_EQ(drawnTexture(false), c->imgPictures[4]->texture);
    EXPECT_EQ(drawnTexture(true), c->imgPictures[6]->texture);
    hero.equipSlots[0][0] = 0;  // nothing worn: the default weapon picture is not drawn
    EXPECT_EQ(drawnTexture(true), nullptr);
    game.nHeroIndex = 1;  // the second hero's default column 7 is beyond this row: no replacement
    hero.equipSlots[0][0] = 5;
    EXPECT_EQ(drawnTexture(true), c->imgPictures[4]->texture);
    delete[] pic4;
    delete[] seq;
    game.player = nullptr;
    c->games = nullptr;
}
