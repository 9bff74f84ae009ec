// The hero's skill cards and the cast skill's parameters.
#include "objects/XPlayer.h"

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/Vector.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {

// Skill-table columns copied into the hero's state bytes when a cast starts:
// {state byte, column}, in the order they are filled.
constexpr int kSkillParams[][2] = {
    {61, 14}, {66, 31}, {80, 32}, {81, 27}, {69, 19}, {71, 21}, {72, 22}, {73, 23}, {76, 24}, {77, 25},
    {78, 26}, {82, 20}, {83, 28}, {67, 16}, {84, 17}, {85, 18}, {86, 35}, {87, 36}, {88, 37}, {89, 38},
    {90, 39}, {91, 40}, {92, 41}, {93, 42}, {95, 46}, {96, 47}, {97, 48},
};
// Added to a skill's row to reach its burst row: 27 for the hero with index 1, 34 otherwise. Row 5
// becomes 32 or 39.
constexpr int kBurstShift[2] = {34, 27};
constexpr int kMaxCardLevel = 10, kMaxStars = 6;

int cardColumn(int card, int column) { return tableInt(disp ? disp->vecCard : nullptr, card, column); }

// Experience and level-ups of a card copy. A need of 0 or less would never
// be used up: the level-ups stop there.
void levelUpCard(short* card, int exp) {
    // Entry 2 gains the full step per level. The need in entry 10 grows by half of column 6, the
    // same column addCard starts it from, so a first need of 100 runs 100, 150, 200.
    const int step = cardColumn(card[0], 4);
    const int growth = cardColumn(card[0], 6) / 2;
    card[4] = static_cast<short>(card[4] + exp);
    // One gain can pass several levels. With needs of 100 and then 150, 260 points take a level 1
    // card to level 3 with 10 points left over.
    while (card[4] >= card[10] && card[10] > 0) {
        const bool wasBelowTop = card[3] <= 9;
        if (wasBelowTop) {
            ++card[3];
            // Entry 8 equal to 1 makes the step half as large again, rounded down: a step of 5
            // adds 7.
            card[2] = static_cast<short>(card[2] + (card[8] == 1 ? step * 3 / 2 : step));
        }
        // Both a card that has just reached level 10 and one already there lose their points here.
        // The zero also ends the loop, because the need is above 0.
        if (card[3] == kMaxCardLevel || !wasBelowTop) {
            card[4] = 0;
        } else {
            card[4] = static_cast<short>(card[4] - card[10]);
            card[10] = static_cast<short>(card[10] + growth);
        }
    }
}

// The caller owns the new array and must release it with delete[].
short* copyOfCard(const short* card) {
    short* copy = new short[kCardRecordShorts];
    for (int i = 0; i < kCardRecordShorts; ++i) copy[i] = card[i];
    return copy;
}

}  // namespace

// Fills the cast's state bytes from one skill row and returns column 49 of it. A return of 0 can
// also mean that there is no state or no such row, in which case nothing has been written.
int XPlayer::initCardSkill(int row, bool burst) {
    if (!state) return 0;
    if (burst) row += kBurstShift[heroIndex() == 1 ? 1 : 0];
    GTW::Vector* skill = disp ? disp->vecSkill : nullptr;
    // Tested after the burst shift, so a burst row past the end of the table is refused too.
    if (row < 0 || row >= Catdisp::dataSetRows(skill)) {
        eng::log("initCardSkill: no skill row %d", row);
        return 0;
    }
    // Writes beyond the state array are dropped, and values are cut to a signed byte, so a column
    // has to stay within -128 to 127 to arrive unchanged.
    auto put = [this](int index, int value) {
        if (index < stateCount()) state[index] = static_cast<int8_t>(value);
    };
    put(61, tableInt(skill, row, 14));
    put(65, 1);
    for (const auto& p : kSkillParams) {
        if (p[0] == 61) continue;
        put(p[0], tableInt(skill, row, p[1]));
        if (p[0] == 81) {
            // 68 and 70 follow the status chance and its parameter, as the cast reads them.
            const int extra = tableInt(skill, row, 15);
            // Byte 68 tells whether byte 70 counts. With column 15 at 0, byte 70 keeps what an
            // earlier cast left, so test 68 before reading it.
            put(68, extra != 0 ? 1 : 0);
            if (extra != 0) put(70, extra);
        }
    }
    put(100, 2);
    const int giant = tableInt(skill, row, 49);
    put(101, giant);
    return giant;
}

int XPlayer::addCard(int id, int slot, bool save) {
    if (!vecCards) vecCards = new GTW::Vector();
    // The parentheses zero the whole record, so entries not set below start at 0. Ownership passes
    // to vecCards, and deleteCard frees the record later.
    short* card = new short[kCardRecordShorts]();
    card[0] = static_cast<short>(id);
    card[1] = static_cast<short>(cardColumn(id, 1));
    card[2] = static_cast<short>(cardColumn(id, 3));
    card[3] = 1;
    card[4] = 0;
    card[5] = 1;
    card[6] = static_cast<short>(cardColumn(id, 5));
    card[7] = static_cast<short>(slot);
    card[8] = 0;
    card[9] = 0;
    card[10] = static_cast<short>(cardColumn(id, 6));
    vecCards->addElement(card);
    if (save && catdisp) catdisp->AutoSave();
    return 1;
}

void XPlayer::deleteCard(int index) {
    if (!vecCards || index < 0 || index >= vecCards->size()) {
        eng::log("deleteCard: no card %d", index);
        return;
    }
    // The list owns its records: a removed one is freed, not lost.
    delete[] static_cast<short*>(vecCards->elementAt(index));
    vecCards->removeElementAt(index);
}

// Entry 9 of the copy is the index of the listed card to change. An argument of -1 leaves its
// entry alone, so -1 itself cannot be stored; entries 6 and 9 have no argument.
void XPlayer::updataCard(short* copy, int a, int b, int c, int d, int e, int f, int g, int h, int l) {
    if (!copy || !vecCards || copy[9] < 0 || copy[9] >= vecCards->size()) {
        eng::log("updataCard: no card %d", copy ? copy[9] : -1);
        return;
    }
    short* card = static_cast<short*>(vecCards->elementAt(copy[9]));
    const int values[8] = {a, b, c, d, e, f, g, h};
    const int entries[8] = {1, 2, 3, 4, 5, 7, 8, 10};
    for (int i = 0; i < 8; ++i)
        if (values[i] != -1) card[entries[i]] = static_cast<short>(values[i]);
    // Slots count from 1 in entry 7 and from 0 in quickSlots. The new slot number is already
    // stored here, so the value goes to the slot the card moves to.
    if (card[7] >= 1 && card[7] <= kQuickSlotCount && b != -1) quickSlots[card[7] - 1][3] = static_cast<int16_t>(b);
    if (l != -1 && f != -1) {
        // The changes above are already in the card at this point; a bad index cancels just the
        // exchange.
        if (l < 0 || l >= vecCards->size()) {
            eng::log("updataCard: no card %d to exchange with", l);
            return;
        }
        short* other = static_cast<short*>(vecCards->elementAt(l));
        short scratch[kCardRecordShorts];
        // Contents are exchanged, not pointers: a pointer held to either record now sees the other
        // card.
        for (int i = 0; i < kCardRecordShorts; ++i) scratch[i] = other[i];
        for (int i = 0; i < kCardRecordShorts; ++i) other[i] = card[i];
        for (int i = 0; i < kCardRecordShorts; ++i) card[i] = scratch[i];
    }
}

// Levels a scratch copy, then has updataCard write the changed entries into the listed card.
void XPlayer::addCardsExp(short* copy, int exp, int starChance) {
    if (!copy) return;
    short* card = copyOfCard(copy);
    levelUpCard(card, exp);
    if (Games::getRand(100) < starChance && card[5] < kMaxStars) ++card[5];
    updataCard(copy, -1, card[2], card[3], card[4], card[5], -1, -1, card[10], -1);
    delete[] card;
}

// A preview of the level-ups: the list is not touched and no star is rolled. The caller must
// delete[] the result.
short* XPlayer::addSimulationCardsExp(short* copy, int exp) {
    if (!copy) return nullptr;
    short* card = copyOfCard(copy);
    levelUpCard(card, exp);
    return card;
}

int XPlayer::getAttributeValueDifferences(int a, int b) {
    // Families of ten: 0 is 1-10, 1 is 11-20, 2 is 21-30, 3 is 31-40.
    auto family = [](int v) { return v >= 1 && v <= 40 ? (v - 1) / 10 : -1; };
    const int fa = family(a), fb = family(b);
    // The families form a ring: 0 beats 2, 2 beats 1, 1 beats 3 and 3 beats 0. Other pairings give
    // no advantage.
    constexpr int kBeats[4] = {2, 3, 1, 0};   // the family each family beats
    if (fa < 0 || fb < 0 || kBeats[fa] != fb) return 0;
    // The last digits shift a base of 30 by 20 per step: 5 against 23 gives (5 - 3) * 20 + 30 =
    // 70, while 1 against 23 gives -10, returned as 0.
    const int advantage = (a % 10 - b % 10) * 20 + 30;
    return advantage < 0 ? 0 : advantage;
}
