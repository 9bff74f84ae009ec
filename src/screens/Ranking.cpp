/*
 * Computes the values a player is ranked by and converts the hero's profile to and from
 * fixed-width text. setLocalUserData writes decimal numbers at fixed positions and fills the
 * unused characters with a letter; decodeProfile reads the same positions back. Both directions
 * share the field constants, so moving a field changes the format for profiles already stored as
 * text. decodeUserData feeds a leaderboard slot of disp through that reader and keeps the result
 * in decoded.
 */
#include "screens/Ranking.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/Numbers.h"
#include "objects/XPlayer.h"
#include "world/Games.h"

namespace {

constexpr char kFiller = 'a';
constexpr int kIconEntry = 10, kFirstAffix = 17, kAffixCount = 4, kWornShown = 6;

// Where each field starts and how wide it is, in writing order.
struct Field {
    int at, width;
};
constexpr Field kClassField{0, 2};
constexpr Field iconField(int i) { return {2 + 4 * i, 4}; }
constexpr Field affixField(int i) { return {26 + 2 * i, 2}; }
constexpr Field kAttackField{38, 10};
constexpr Field kDefenceField{48, 10};
constexpr Field formulaField(int k) { return {58 + 6 * k, 6}; }
constexpr Field kLevelField{106, 4};
constexpr Field kHpField{110, 10};

// The lowest nine digits of the magnitude, then a terminating zero byte.
void writeNumber(char* buffer, const Field& f, long long value) {
    // Negating in unsigned arithmetic also handles the lowest long long, whose magnitude has no
    // signed form. The sign is not written, and 1234567890 is stored as 234567890.
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    magnitude %= 1000000000ULL;
    char digits[12];
    int n = 0;
    // The loop runs at least once, so zero is written as "0" rather than as an empty field. Digits
    // come out lowest first and are copied back in reverse.
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    int at = f.at;
    while (n > 0) buffer[at++] = digits[--n];
    // A value that fills its field puts this zero on the first character of the next one, as class
    // 12 does at position 2. Fields must therefore be written in ascending order, so that the next
    // write replaces it.
    buffer[at] = '\0';
}

// Digits from the field's start up to a zero byte or the field's end.
int readNumber(const char* text, size_t length, const Field& f) {
    // The widest field has 10 characters, so the zeroed array keeps a terminator after the digits.
    char digits[16] = {};
    int n = 0;
    for (int i = 0; i < f.width; ++i) {
        const size_t at = static_cast<size_t>(f.at + i);
        if (at >= length || text[at] == '\0' || text[at] == kFiller) break;
        digits[n++] = text[at];
    }
    return GTW::my_ctoi(digits);
}

}  // namespace

Ranking* Ranking::getInstance(Games* game) {
    // Only the first call's game is stored; later calls get the same object whatever they pass.
    static Ranking* instance = new Ranking(game);
    return instance;
}

int Ranking::calc_user_data(int category) {
    Games* g = games;
    XPlayer* hero = g ? g->player : nullptr;
    switch (category) {
    case 0: return hero ? hero->heroLevel() : 0;
    case 1: return g && hero ? g->CalculationFormula(14, hero) : 0;
    case 2: {
        if (!disp) return 0;
        // The sum is formed in 64 bits, because 300000000 diamonds alone make 3000000000, which
        // the clamp then lowers to INT_MAX.
        const long long wealth = static_cast<long long>(disp->nDiamond) * 10 + disp->nGold;
        return static_cast<int>(std::clamp<long long>(wealth, INT_MIN, INT_MAX));
    }
    case 3: return g && hero ? g->CalculationFormula(13, hero) : 0;
    default: return -1;
    }
}

void Ranking::setLocalUserData() {
    // Room past the end for the last field's terminator and a too-long value.
    char buffer[kProfileLength + 16];
    std::memset(buffer, kFiller, sizeof buffer);
    Games* g = games;
    XPlayer* hero = g ? g->player : nullptr;
    writeNumber(buffer, kClassField, g ? g->nHeroIndex : 0);
    for (int i = 0; i < kWornShown; ++i) writeNumber(buffer, iconField(i), hero ? hero->equipSlots[i][kIconEntry] : 0);
    for (int i = 0; i < kWornShown; ++i) {
        int affixes = 0;
        for (int k = 0; hero && k < kAffixCount; ++k)
            if (hero->equipSlots[i][kFirstAffix + k] > 0) ++affixes;
        writeNumber(buffer, affixField(i), affixes);
    }
    writeNumber(buffer, kAttackField, g && hero ? g->CalculationFormula(0, hero) : 0);
    writeNumber(buffer, kDefenceField, g && hero ? g->CalculationFormula(1, hero) : 0);
    for (int k = 0; k < 8; ++k) writeNumber(buffer, formulaField(k), g && hero ? g->CalculationFormula(k + 2, hero) : 0);
    writeNumber(buffer, kLevelField, hero ? hero->heroLevel() : 0);
    writeNumber(buffer, kHpField, hero && hero->stats ? hero->stats[1] : 0);
    // Terminators become filler so that the text holds no zero bytes. The reader stops at either
    // one, so the field ends stay where they were.
    for (int i = 0; i < kProfileLength; ++i)
        if (buffer[i] == '\0') buffer[i] = kFiller;
    strProfile.assign(buffer, kProfileLength);
}

ProfileInfo Ranking::decodeProfile(const char* text, size_t length) {
    ProfileInfo p;
    if (!text) return p;
    // Characters past the profile length are ignored, and a shorter text makes readNumber stop at
    // its end.
    length = std::min<size_t>(length, kProfileLength);
    p.nClass = static_cast<int16_t>(readNumber(text, length, kClassField));
    for (int i = 0; i < kWornShown; ++i) p.nIcons[i] = static_cast<int16_t>(readNumber(text, length, iconField(i)));
    for (int i = 0; i < kWornShown; ++i)
        p.nAffixCounts[i] = static_cast<int16_t>(readNumber(text, length, affixField(i)));
    p.nAttack = readNumber(text, length, kAttackField);
    p.nDefence = readNumber(text, length, kDefenceField);
    for (int k = 0; k < 8; ++k) p.nFormulas[k] = static_cast<int16_t>(readNumber(text, length, formulaField(k)));
    p.nLevel = static_cast<int16_t>(readNumber(text, length, kLevelField));
    p.nMaxHp = static_cast<int16_t>(readNumber(text, length, kHpField));
    return p;
}

void Ranking::decodeUserData(int slot) {
    if (!disp || slot < 0 || slot >= 4) {
        eng::log("ranking: no leaderboard slot %d", slot);
        return;
    }
    std::string& text = disp->rankEntries[slot].strProfile;
    // A wrong length is only logged; decoding goes on with the characters present.
    if (text.size() < static_cast<size_t>(kProfileLength))
        eng::log("ranking: profile of slot %d is %zu characters, not %d", slot, text.size(), kProfileLength);
    for (char& c : text)
        if (c == kFiller) c = '\0';
    decoded = decodeProfile(text.data(), text.size());
}
