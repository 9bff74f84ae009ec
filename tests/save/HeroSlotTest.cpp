// The game slot against the hero: a played hero survives a save and a load
// byte for byte, and a slot laid out field by field loads into the hero's
// named members.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "gtw/Vector.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "save/RMSMg.h"
#include "world/CanvasWorldFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Big-endian fields as the slot file holds them.
struct Slot {
    // The bytes are gathered here in writing order. The layout has no names or tags, so a field of
    // the wrong width shifts everything after it.
    Bytes b;
    // Keeps the low eight bits, which the wider writers rely on: s16(-1) becomes FF FF, and
    // s16(300) becomes 01 2C.
    void u8(int v) { b.push_back(static_cast<uint8_t>(v)); }
    void s16(int v) { u8(v >> 8); u8(v); }
    // High half first, so 9000 (0x2328) is stored as 00 00 23 28.
    void s32(int v) { s16(v >> 16); s16(v); }
    // A two-byte count comes before the values, so an empty list still takes two zero bytes.
    void shorts(const std::vector<int>& v) { s16(static_cast<int>(v.size())); for (int x : v) s16(x); }
    void ints(const std::vector<int>& v) { s16(static_cast<int>(v.size())); for (int x : v) s32(x); }
    // The count is a single byte here, so a block can describe at most 255 values; the longest one
    // used below has 111.
    void block(const std::vector<int>& v) { u8(static_cast<int>(v.size())); for (int x : v) u8(x); }
    // Copies memory as it lies, with no count in front and in the machine's own byte order, unlike
    // the big-endian writers above.
    void raw(const void* p, size_t n) { const uint8_t* c = static_cast<const uint8_t*>(p); b.insert(b.end(), c, c + n); }
    void zeros(size_t n) { b.insert(b.end(), n, 0); }

    // A full world object: 6 stats, 28 attributes, 111 state bytes, `skills` records.
    void object(int hp, int level, int skills, int burstCharges) {
        u8(1);
        // Stats 0 and 1 both start at hp, so the hero's 900 can be checked through stats[1] after
        // the load.
        ints({hp, hp, 0, 0, 0, 0});
        std::vector<int> attrs(28, 0);
        // Index 27 is the entry the first test sets to 1 before it grants experience and then
        // reads heroLevel().
        attrs[27] = level;
        shorts(attrs);
        shorts({});                       // magic frames
        block(std::vector<int>(111, 0));  // state bytes
        shorts({});                       // attack boxes
        block({0, 0, 0, 0});              // body box
        s16(0); s16(0); s32(0); s32(0);   // frame size, sprite, type
        s16(0);                           // monster row
        shorts(std::vector<int>(15, 0));  // bonuses
        s32(skills);
        // Each skill record is a count byte of 7 and seven two-byte values. Only value 1 of record
        // 3 is not zero, stored as 02 00, and the load test looks for it in skills[3][1]. With no
        // skills the loop writes nothing and the zero count above stands alone.
        for (int k = 0; k < skills; ++k) {
            u8(7);
            for (int e = 0; e < 7; ++e) { u8(e == 1 && k == 3 ? 2 : 0); u8(0); }   // little-endian shorts
        }
        u8(0);                            // no behaviours
        u8(0); u8(0); u8(0); u8(0);       // crit rate, flag, byte, flag again
        s16(0); s16(0); s16(0);           // cool-downs
        u8(0); u8(0); s16(0);
        // Six shorts, of which the last carries the burst charges; the hero gets 3 and the pet 0.
        for (int i = 0; i < 6; ++i) s16(i == 5 ? burstCharges : 0);
        u8(0);                            // title
        u8(0);                            // blocking
    }
};

// Starts each test with a new game and the save manager bound to it. The two file helpers go
// around the manager, straight to the slot's file, so a test can compare what was written or
// supply bytes that saveGame never produced.
class HeroSlot : public CanvasWorld {
protected:
    void SetUp() override {
        CanvasWorld::SetUp();
        // A fatal check, because the tests go on to use game->player directly.
        ASSERT_EQ(game->newGame(), 1);
        saves = RMSMg::getInstance(game.get());
        canvas->isNoSave = 0;
    }
    // Returns the whole file. If it cannot be opened the result is empty, which the first test
    // notices because it expects exactly one differing byte.
    Bytes slotBytes(int slot) const {
        std::ifstream f(saveDir + "/gameSave" + std::to_string(slot), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // Takes its own copy, so padding leaves the caller's bytes as they were. The file is filled
    // with zeros up to 409600 bytes, and anything already stored under that slot is replaced.
    void putSlot(int slot, Bytes b) const {
        b.resize(409600, 0);
        std::ofstream f(saveDir + "/gameSave" + std::to_string(slot), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    RMSMg* saves = nullptr;
};

// Two rounds of load and save are compared. The first round settles the values that a load itself
// changes, and the second must then give the same file again, apart from one byte.
TEST_F(HeroSlot, APlayedHeroWritesTheSameBytesAfterALoad) {
    XPlayer* p = game->player;
    p->attrs[27] = 1;
    // Climbing from level 1 to 4 uses up 100, 201 and 305 points, so 94 of the 700 remain in
    // nExp[0].
    p->addExp(700, true);
    p->addCard(3, 2, false);
    p->addCard(5, 0, false);
    // The array has 21 shorts but lists 19 values; the language sets the last two to zero.
    p->vecBag->addElement(new int16_t[21]{6, 0, 1, 0, 0, 0, 0, 0, 0, 1, 30, 3, 0, 1, 2, 0, 0, 7, 9});
    p->equipSlots[0][0] = 1;
    p->goodsSlots[1][2] = 7;
    // The piece count 5 given here is expected back in petPieceSlots[2][2].
    ASSERT_EQ(p->addObj(2, 7, 5, false, -1), 1);   // pet pieces
    p->quickSlots[4][0] = 150;
    p->nBurstCharges = 2;
    p->isPetOut = 1;
    canvas->nBattlePet[0] = 5;
    canvas->petRecords[5].isOwned = 1;
    canvas->nResumeMusic = 0;

    // The first load moves the game to the town and sets its start-up status;
    // from then on a load and a save change nothing but the music byte.
    ASSERT_EQ(saves->saveGame(1), 1);
    // A new game comes before the load, so values still in memory from the played hero cannot pass
    // for loaded ones.
    ASSERT_EQ(game->newGame(), 1);
    ASSERT_EQ(saves->loadGame(1), 1);
    ASSERT_EQ(saves->saveGame(1), 1);
    const Bytes first = slotBytes(1);
    ASSERT_EQ(game->newGame(), 1);
    ASSERT_EQ(saves->loadGame(1), 1);
    // Fetched again, since the earlier pointer was taken before two calls of newGame and two
    // loads.
    p = game->player;
    EXPECT_EQ(p->heroLevel(), 4);
    EXPECT_EQ(p->nExp[0], 700 - 100 - 201 - 305);
    EXPECT_EQ(p->nBurstCharges, 2);
    EXPECT_EQ(p->quickSlots[4][0], 150);
    EXPECT_EQ(p->goodsSlots[1][2], 7);
    EXPECT_EQ(p->petPieceSlots[2][2], 5);
    EXPECT_EQ(p->isPetOut, 1);
    EXPECT_EQ(canvas->nBattlePet[0], 5);
    ASSERT_EQ(p->vecCards->size(), 2);
    ASSERT_EQ(saves->saveGame(1), 1);
    const Bytes second = slotBytes(1);

    // The loop below indexes both files by the length of the first, so equal lengths have to be
    // established beforehand.
    ASSERT_EQ(first.size(), second.size());
    std::vector<size_t> differ;
    for (size_t i = 0; i < first.size(); ++i)
        if (first[i] != second[i]) differ.push_back(i);
    // Fatal on any other count, because the next line reads differ[0].
    ASSERT_EQ(differ.size(), 1u) << "only the resumed music byte moves";
    EXPECT_EQ(second[differ[0]], first[differ[0]] + 1);
}

// The running bonus must be taken off on the way through the slot: 1500 - 300 gives 1200. The
// current value 1400 then comes back as 1200, held to that maximum, and not as 1100, which
// subtracting the bonus from it would give.
TEST_F(HeroSlot, ThePetsHpBonusIsNotSaved) {
    XPlayer* p = game->player;
    p->stats[1] = 1200 + 300;
    p->stats[0] = 1400;
    p->nPetHpBonus = 300;   // a stage with an HP pet is running
    ASSERT_EQ(saves->saveGame(1), 1);
    ASSERT_EQ(game->newGame(), 1);
    ASSERT_EQ(saves->loadGame(1), 1);
    EXPECT_EQ(game->player->stats[1], 1200);
    EXPECT_EQ(game->player->stats[0], 1200);
    EXPECT_EQ(game->player->nPetHpBonus, 0);
}

// Fills the slot with distinct values in chosen places, so that a field read at the wrong offset
// or width shows up as a wrong member. The numbers beside the writes count the fields in file
// order.
TEST_F(HeroSlot, ASlotLaidOutByHandLoadsIntoTheNamedMembers) {
    // Row counts are taken from the game's own data tables, so the slot still fits when rows are
    // added to them.
    const int specialRows = Catdisp::dataSetRows(canvas->vecSpecialItem);
    const int goodsRows = Catdisp::dataSetRows(canvas->vecGoods);
    Slot s;
    s.s32(1);                                 // 1 hero index
    s.s32(0);                                 // 2 slot
    s.ints({7, 0, 0});                        // 3 status record
    s.s16(game->mapCount());                  // 4 map states
    for (int m = 0; m < game->mapCount(); ++m) s.u8(0);
    s.u8(0);                                  // 5 no task records
    s.object(900, 42, 167, 3);                // 6 hero
    // Uses the same full shape as the hero, but with a skill count of 0.
    s.object(50, 1, 0, 0);                    // 7 pet
    s.u8(1);                                  // 8 the pet is out
    s.u8(1);                                  // 9 guide flag 11
    s.u8(7);                                  // 10 quick slots
    // Seven records of seven shorts. The 17 marks the first record and the 9 at index 5 is checked
    // in the last one, so the whole run has to line up.
    for (int q = 0; q < 7; ++q) s.shorts({q == 0 ? 17 : -1, 17, 5, 17, 5, 9, 0});
    s.u8(8);                                  // 11 worn
    // Eight records of 21 shorts, with an item in the first alone.
    for (int w = 0; w < 8; ++w) {
        std::vector<int> rec(21, 0);
        rec[0] = w == 0 ? 7 : 0;
        s.shorts(rec);
    }
    s.s16(1);                                 // 12 bag
    { std::vector<int> rec(21, 0); rec[0] = 12; rec[2] = 1; s.shorts(rec); }
    s.s16(1);                                 // 13 cards
    // Eleven shorts; the 200 at index 10 proves that the record was read to its end.
    s.shorts({4, 1, 4, 3, 20, 2, 17, 1, 0, 0, 200});
    s.s16(specialRows + goodsRows);           // 14 goods slots
    // Special items come first and ordinary goods after them, so the 33 lands on the third goods
    // row, at specialRows + 2.
    for (int g = 0; g < specialRows + goodsRows; ++g) s.shorts({g, 1, g == specialRows + 2 ? 33 : 0, 0, 0});
    s.s16(2);                                 // 15 pet pieces (the rest are made new)
    s.shorts({0, 3, 0, 0, 0});
    // The 8 at index 2 is expected in petPieceSlots[1][2], while the slot count must stay at the 2
    // stored above.
    s.shorts({1, 3, 8, 0, 10});
    s.s16(0);                                 // 16 recipes
    s.s16(specialRows);                       // 17
    s.s16(Catdisp::dataSetRows(canvas->vecEquip));   // 18
    s.ints({55, 9000});                       // 19 experience
    s.s32(120);                               // 20
    s.s32(350);                               // 21
    s.s16(41);                                // 22 level-ups
    s.s16(0);                                 // 23
    s.shorts({0, 0, 0, 4});                   // 24
    s.s16(0);                                 // 25
    s.shorts({0, 0, 0, 0});                   // 26
    s.block(std::vector<int>(80, 0));         // 27
    s.block(std::vector<int>(50, 0));         // 28
    for (int i = 29; i <= 34; ++i) s.s16(0);
    s.s16(32);                                // 35 bag capacity
    // Matches the single bag record written in field 12.
    s.u8(1);                                  // 36 bag used
    s.s32(777);                               // 37 souls
    s.u8(0);                                  // 38
    s.u8(2);                                  // 39 map
    s.u8(2);                                  // 40 villages: map, column, row, reached
    s.u8(22); s.u8(17); s.u8(15); s.u8(1);
    // 167 does not fit a signed byte, where it would read as -89, so the check further down casts
    // back to uint8_t first.
    s.u8(167); s.u8(17); s.u8(14); s.u8(0);
    s.u8(0);                                  // 41 village
    s.u8(0); s.u8(0); s.u8(0);                // 42-44
    s.block({0, 0});                          // 45
    s.s32(4);                                 // 46
    s.u8(4);                                  // 47
    s.u8(0);                                  // 48
    s.s16(10);                                // 49 guide short 10
    s.block(std::vector<int>(31, 0));         // 50
    s.s32(0); s.u8(0); s.s32(0);              // 51-53
    s.u8(5);                                  // 54 crafting level
    s.u8(0);                                  // 55
    s.s32(1002);                              // 56
    s.s32(0);                                 // 57
    s.s16(0);                                 // 58
    // From here some fields are raw memory images, so these integers are not in the big-endian
    // order of the fields before them.
    const int32_t guideInts[5] = {1, 0, 0, 0, 0};
    s.raw(guideInts, sizeof guideInts);       // 59
    s.zeros(2400);                            // 60
    s.zeros(4080);                            // 61
    // The first entry is checked in nBattlePet[0]; the other three hold -1.
    const int32_t battle[4] = {1, -1, -1, -1};
    s.raw(battle, sizeof battle);             // 62
    for (int i = 63; i <= 69; ++i) s.u8(0);
    s.s32(0); s.s32(0);                       // 70-71
    s.zeros(48);                              // 72
    putSlot(2, s.b);

    // Fatal, since the checks below make sense only for a slot that was accepted.
    ASSERT_EQ(saves->loadGame(2), 1);
    const XPlayer* p = game->player;
    EXPECT_EQ(p->isPetOut, 1);
    EXPECT_EQ(p->guideFlag11, 1);
    EXPECT_EQ(p->quickSlots[0][0], 17);
    EXPECT_EQ(p->quickSlots[6][5], 9);
    EXPECT_EQ(p->equipSlots[0][0], 7);
    ASSERT_EQ(p->vecBag->size(), 1);
    EXPECT_EQ(static_cast<const int16_t*>(p->vecBag->elementAt(0))[0], 12);
    ASSERT_EQ(p->vecCards->size(), 1);
    EXPECT_EQ(static_cast<const int16_t*>(p->vecCards->elementAt(0))[10], 200);
    EXPECT_EQ(p->goodsSlots[specialRows + 2][2], 33);
    EXPECT_EQ(p->petPieceSlots[1][2], 8);
    EXPECT_EQ(p->nPetPieceSlotCount, 2);
    EXPECT_EQ(p->nSpecialItemCount, specialRows);
    EXPECT_EQ(p->nExp[0], 55);
    EXPECT_EQ(p->nExp[1], 9000);
    EXPECT_EQ(p->nCombineExp, 120);
    EXPECT_EQ(p->nCombineExpNext, 350);
    EXPECT_EQ(p->nLevelUps, 41);
    EXPECT_EQ(p->levelShorts[3], 4);
    EXPECT_EQ(p->nBagCapacity, 32);
    EXPECT_EQ(p->nBagUsed, 1);
    EXPECT_EQ(p->nSouls, 777);
    ASSERT_EQ(p->villagePoints.size(), 2u);
    EXPECT_EQ(static_cast<uint8_t>(p->villagePoints[1][0]), 167);
    EXPECT_EQ(p->villagePoints[1][3], 0) << "byte 3 is the reached flag";
    EXPECT_EQ(p->guideShort10, 10);
    EXPECT_EQ(p->guideInts[0], 1);
    EXPECT_EQ(p->nBurstCharges, 3);
    EXPECT_EQ(p->skills[3][1], 2) << "the skill records come from the hero's object record";
    EXPECT_EQ(p->stats[1], 900);
    EXPECT_EQ(game->nCombineLevel, 5);
    EXPECT_EQ(canvas->nBattlePet[0], 1);
}

}  // namespace
