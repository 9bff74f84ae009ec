// Sprite animations: the file format through the writer and reader, and the
// playback rules of CCED_Sprite (frame setters, tick unit, wrap, facing).
#include <gtest/gtest.h>

#include "content/CedsWriter.h"
#include "anim/CCED_Sprite.h"
#include "anim/CedsFile.h"
#include "engine/Log.h"
#include "gtw/InputStream.h"

namespace {

// Starts from a simple file with picture 12 at 16 by 8, three actions of four frames, tick unit 2
// and 3 ticks a frame. It then adds what that lacks: negative and fractional numbers, unequal box
// lists and a name in multi-byte characters, so that a lost sign or swapped lists would show when
// the file is read back.
ceds::File sampleFile() {
    ceds::File f = content::makeSimpleCeds(12, 16, 8, 3, 4, 2, 3);
    ceds::PieceRecord marker;
    marker.pictureId = ceds::kInvisiblePicture;
    marker.srcW = marker.srcH = 4;
    marker.rotation = -30;
    marker.scaleX = -1.5f;
    f.pieces.push_back(marker);
    ceds::FrameRecord& frame = f.actions[1].frames[2];
    frame.boxesA.push_back({-10, -20, 20, 40});
    frame.boxesB.push_back({5, 6, 7, 8});
    frame.boxesB.push_back({-1, -2, 3, 4});
    // Index 1 is the marker piece added above. It joins the piece this frame already places, which
    // makes two.
    frame.placed.push_back({1, 2.5f, 10.0f});
    f.actions[2].name = "名字";
    return f;
}

// Returns the reader's verdict and closes the stream in either case. The output may be partly
// filled after a failure, so callers look at it only when the result is true.
bool readBytes(const std::vector<uint8_t>& bytes, ceds::File& out) {
    GTW::InputStream in;
    in.openFromBuffer(bytes.data(), static_cast<int>(bytes.size()));
    bool ok = ceds::read(in, out);
    in.closeinputStream();
    return ok;
}

TEST(CedsFile, WrittenFileReadsBackFieldByField) {
    const ceds::File f = sampleFile();
    ceds::File back;
    ASSERT_TRUE(readBytes(content::writeCeds(f), back));
    ASSERT_EQ(back.pieces.size(), 2u);
    EXPECT_EQ(back.pieces[0].pictureId, 12);
    EXPECT_EQ(back.pieces[0].srcW, 16);
    EXPECT_EQ(back.pieces[1].rotation, -30);
    EXPECT_FLOAT_EQ(back.pieces[1].scaleX, -1.5f);
    EXPECT_EQ(back.tickUnit, 2);
    ASSERT_EQ(back.actions.size(), 3u);
    EXPECT_EQ(back.actions[2].name, "名字");
    const ceds::FrameRecord& frame = back.actions[1].frames[2];
    EXPECT_EQ(frame.ticks, 3);
    ASSERT_EQ(frame.boxesA.size(), 1u);
    EXPECT_EQ(frame.boxesA[0].y, -20);
    ASSERT_EQ(frame.boxesB.size(), 2u);
    EXPECT_EQ(frame.boxesB[1].h, 4);
    ASSERT_EQ(frame.placed.size(), 2u);
    EXPECT_EQ(frame.placed[1].piece, 1);
    EXPECT_FLOAT_EQ(frame.placed[1].y, 10.0f);
}

TEST(CedsFile, EveryTruncationIsRefusedWithoutReadingPastTheEnd) {
    const std::vector<uint8_t> bytes = content::writeCeds(sampleFile());
    // The loop covers every proper prefix, from the empty file to one lacking just its last byte.
    // All must fail, so the format can have no optional tail: the reader has to need every byte.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
        ceds::File out;
        EXPECT_FALSE(readBytes(cut, out)) << "cut at " << n;
    }
}

TEST(CedsFile, DamagedCountsAreRefused) {
    struct Case {
        const char* what;
        size_t offset;
        uint8_t hi, lo;
    };
    const std::vector<uint8_t> bytes = content::writeCeds(sampleFile());
    // The sum is 59: the piece count (2), two pieces of 22 bytes, the name's length (2) and six
    // letters, two unused values of 2 bytes and the tick unit (1). Another piece or another name
    // in the sample moves this offset, and the cases would then damage different bytes.
    const size_t actionCount = 2 + 2 * 22 + 2 + 6 + 2 + 2 + 1;  // pieces, name "simple", unused values, tick unit
    const Case cases[] = {
        {"negative piece count", 0, 0xFF, 0xFE},
        {"huge piece count", 0, 0x7F, 0xFF},
        {"negative action count", actionCount, 0x80, 0x00},
        {"huge action count", actionCount, 0x7F, 0xFF},
    };
    // Counts are signed 16-bit numbers with the high byte first: FF FE is -2 and 7F FF is 32767.
    // The reader has to refuse both the negative ones and those that promise more than the file
    // holds.
    for (const Case& c : cases) {
        std::vector<uint8_t> damaged = bytes;
        damaged[c.offset] = c.hi;
        damaged[c.offset + 1] = c.lo;
        ceds::File out;
        EXPECT_FALSE(readBytes(damaged, out)) << c.what;
    }
}

TEST(CedsFile, DumpListsTheFileAndFlagsDamage) {
    std::vector<uint8_t> bytes = content::writeCeds(sampleFile());
    std::string listing;
    EXPECT_TRUE(content::dumpCeds(bytes, listing));
    EXPECT_NE(listing.find("tick unit 2, 2 pieces, 3 actions"), std::string::npos) << listing;
    // This is the marker placed by the sample: piece index 1 at its position in the file's own
    // coordinates.
    EXPECT_NE(listing.find("1@(2.5, 10)"), std::string::npos) << listing;
    // Losing the last three bytes makes the dump return false, but the listing is still filled and
    // says that the file is damaged.
    bytes.resize(bytes.size() - 3);
    std::string cut;
    EXPECT_FALSE(content::dumpCeds(bytes, cut));
    EXPECT_NE(cut.find("damaged"), std::string::npos);
}

// Playback needs no pictures: a missing picture leaves a piece without a sprite.
class CedsPlayback : public ::testing::Test {
protected:
    void SetUp() override { eng::setLogToStderr(false); }
    void TearDown() override {
        // The sprite is dropped before the pool is drained, so no holder is left and the drain
        // frees the pieces and frames.
        sprite_.reset();
        // Built pieces and frames are autoreleased; no director drains the pool here.
        eng::AutoreleasePool::instance().drain();
        eng::setLogToStderr(true);
    }

    // Assigning the new sprite to the RefPtr leaves it with two references. Each test therefore
    // calls releaseCreation exactly once after this: without the call the sprite leaks, and a
    // second call would destroy it while sprite_ still points to it.
    CCED_Sprite* make(int actions, int frames, int tickUnit, int ticks) {
        sprite_ = new CCED_Sprite(content::makeSimpleCeds(901, 4, 4, actions, frames, tickUnit, ticks), nullptr,
                                  nullptr);
        return sprite_.get();
    }
    eng::RefPtr<CCED_Sprite> sprite_;
    // RefPtr retains once more; drop the creation reference.
    void releaseCreation() { sprite_->release(); }
};

TEST_F(CedsPlayback, TickUnitTimesFrameTicksUpdatesPerFrameAndTheWrapEndsThePlay) {
    CCED_Sprite* s = make(1, 3, 2, 3);
    releaseCreation();
    std::vector<int> frames;
    std::vector<bool> ends;
    // Three frames of 3 ticks, each tick lasting 2 updates, make 18 updates for the whole action.
    // The frame is noted before an update and the flag after it, so the last entry of the flags
    // belongs to the update that wraps back to frame 0.
    for (int i = 0; i < 18; ++i) {
        frames.push_back(s->nFrame);
        s->update(0.033f);
        ends.push_back(s->isPlayEnd());
    }
    const std::vector<int> expected = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(s->nFrame, 0);
    EXPECT_TRUE(ends.back()) << "the wrap after the last frame sets the play-end flag";
    EXPECT_FALSE(ends[16]);
    s->nextFrame();
    EXPECT_FALSE(s->isPlayEnd()) << "the next step clears it";
}

TEST_F(CedsPlayback, FrameSettersClampToTheLastFrame) {
    CCED_Sprite* s = make(5, 4, 1, 1);
    releaseCreation();
    struct Case {
        int f;
        int frame;
        int over;
    };
    // The action has frames 0 to 3. Any number outside goes to the last frame, even -1, which does
    // not go to frame 0, and the third value tells whether the number was out of range.
    const Case cases[] = {{-1, 3, 1}, {4, 3, 1}, {1000, 3, 1}, {0, 0, 0}, {3, 3, 0}, {2, 2, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(s->setFrameIdOver(c.f), c.over) << c.f;
        EXPECT_EQ(s->nFrame, c.frame) << c.f;
        // Going back to 0 first makes the next check mean something. Otherwise the frame left by
        // setFrameIdOver would satisfy it even if setFrameId did nothing.
        s->setFrameId(0);
        s->setFrameId(c.f);
        EXPECT_EQ(s->nFrame, c.frame) << c.f;
    }
}

TEST_F(CedsPlayback, SetActionOutOfRangeChangesNothingAndInRangeRestarts) {
    CCED_Sprite* s = make(5, 4, 1, 1);
    releaseCreation();
    s->setAction(2);
    s->setFrameId(3);
    // Stepping on from the last frame wraps and raises the play-end flag.
    s->nextFrame();
    ASSERT_TRUE(s->isPlayEnd());
    // Frame 2 serves as a mark: had one of the two refused actions restarted the play, the frame
    // would read 0.
    s->setFrameId(2);
    s->setAction(5);
    s->setAction(-1);
    EXPECT_EQ(s->nAction, 2);
    EXPECT_EQ(s->nFrame, 2);
    // Actions run from 0 to 4, so this is the last valid one, next to the refused 5. A valid
    // change starts at frame 0 with the play-end flag down.
    s->setAction(4);
    EXPECT_EQ(s->nAction, 4);
    EXPECT_EQ(s->nFrame, 0);
    EXPECT_FALSE(s->isPlayEnd());
}

TEST_F(CedsPlayback, FacingTurnsAboutTheVerticalAxis) {
    CCED_Sprite* s = make(1, 1, 1, 1);
    releaseCreation();
    struct Case {
        int direction;
        bool flag;
        float rotation;
    };
    // The sprite is turned for direction 1 with the flag set and for direction 0 with it clear.
    // Direction 2 with the flag set behaves like 0. Two turned cases in a row still give 180, so
    // the rotation is set and not added up.
    const Case cases[] = {{1, true, 180}, {0, false, 180}, {0, true, 0}, {1, false, 0}, {2, true, 0}};
    for (const Case& c : cases) {
        s->setFrameDirction(c.direction, c.flag);
        EXPECT_EQ(s->getRotationY(), c.rotation) << c.direction << " " << c.flag;
    }
}

TEST_F(CedsPlayback, SpriteWithoutActionsDrawsAndStepsNothing) {
    ceds::File empty;
    eng::RefPtr<CCED_Sprite> s(new CCED_Sprite(empty, nullptr, nullptr));
    s->release();
    s->update(0.033f);
    // With no actions even index 0 is out of range. Stepping and selecting must stop before they
    // look up a current frame, since there is none.
    s->setAction(0);
    EXPECT_EQ(s->getFrameSize(), 0);
    EXPECT_EQ(s->nFrame, 0);
}

}  // namespace
