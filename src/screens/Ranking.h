// The values a player is ranked by (the town HUD shows the combat power) and
// the player's profile as a fixed 120-character text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class Games;

// A profile read back from its text; fields in the order they are written.
struct ProfileInfo {
    int16_t nClass = 0;
    int16_t nIcons[6] = {};
    int16_t nAffixCounts[6] = {};
    int32_t nAttack = 0;
    int32_t nDefence = 0;
    int16_t nFormulas[8] = {};   // formulas 2-9
    int16_t nLevel = 0;
    int16_t nMaxHp = 0;          // low 16 bits of the value written
};

class Ranking {
public:
    static constexpr int kProfileLength = 120;

    // The one ranking object, made on first use and never freed.
    static Ranking* getInstance(Games* game);

    // 0 level, 1 gear score, 2 wealth (diamonds x 10 + gold), 3 combat power; -1 otherwise.
    int calc_user_data(int category);

    // Builds the player's profile text into strProfile.
    void setLocalUserData();
    // Reads received leaderboard slot i (0-3) into decoded; the slot's text
    // has its filler letters turned into zero bytes, as the reader expects.
    void decodeUserData(int slot);

    // The reader on its own: every field stays within its width and within
    // the first 120 characters; missing characters read as the end of a field.
    static ProfileInfo decodeProfile(const char* text, size_t length);

    Games* games = nullptr;
    std::string strProfile;   // the last profile built
    ProfileInfo decoded;      // the last profile read

private:
    explicit Ranking(Games* game) : games(game) {}
};
