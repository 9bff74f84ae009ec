// The hero's passive-skill and class bonuses: seven of the hero's 17 skills
// never cast but add level x skill-table column 43 once learned.
#include "objects/XPlayer.h"

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "world/TableCells.h"

namespace {
constexpr int kPerLevelColumn = 43, kBaseColumn = 30;
}  // namespace

// Level of the skill in the given skill-table row; 0 for a row the hero has no record of.
static int skillLevel(const XPlayer& hero, int row) {
    if (!hero.skills || row < 0 || row >= hero.nSkillCount || !hero.skills[row]) {
        eng::log("passive bonus: no skill record %d", row);
        return 0;
    }
    return hero.skills[row][1];
}

static int passive(const XPlayer& hero, int row) {
    const int level = skillLevel(hero, row);
    return level < 1 ? 0 : level * tableInt(disp ? disp->vecSkill : nullptr, row, kPerLevelColumn);
}

static int ownRow(const XPlayer& hero, int index) { return hero.heroIndex() * kHeroSkillCount + index; }

int XPlayer::getPlayerAdditonalCri() { return passive(*this, ownRow(*this, 10)); }
int XPlayer::getPlayerAdditonalCriHurt() { return heroIndex() == 0 ? passive(*this, 11) : 0; }
int XPlayer::getPlayerAdditonalMiss() { return heroIndex() == 1 ? passive(*this, 28) : 0; }
int XPlayer::getPlayerAdditonalAtk() { return passive(*this, ownRow(*this, 12)); }
int XPlayer::getPlayerAdditonalDef() { return passive(*this, ownRow(*this, 13)); }
int XPlayer::getPlayerAdditonalAnger() { return passive(*this, ownRow(*this, 14)); }

int XPlayer::getPlayerAdditonalBaoQiTimer() {
    const int row = ownRow(*this, 15);
    if (skillLevel(*this, row) < 1) return 0;
    return tableInt(disp ? disp->vecSkill : nullptr, row, kBaseColumn) + passive(*this, row);
}

int XPlayer::getPlayerAddCriDmg() { return heroIndex() == 1 ? passive(*this, 33) : 0; }
int XPlayer::getPlayerAddDmg() { return heroIndex() == 0 ? passive(*this, 16) : 0; }

int XPlayer::getAddClassAtk() {
    switch (getUserClass()) {
        case 1: return getCurrentFakeLevel() * 5;
        case 2: return getCurrentFakeLevel() * 10 + 600;
        default: return 0;
    }
}
