// The hit and critical rolls of a melee attacker, a hero skill's strength,
// a reflecting monster's return damage and the hit-number queue.
#include <algorithm>
#include <cmath>

#include "canvas/Catdisp.h"
#include "gtw/Random.h"
#include "gtw/Vector.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "world/CombatBonuses.h"
#include "world/CombatMath.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace combat {

namespace {
constexpr int kKeptHitNumbers = 8;
}

// Puts the newest number at the front and keeps at most eight. Each record holds three ints: the
// value, a 1 and the style.
void queueHitNumber(XObj* o, int value, int style) {
    if (!o || !o->vecHitNumbers) return;
    GTW::Vector* v = o->vecHitNumbers;
    int* record;
    if (v->size() >= kKeptHitNumbers) {
        // When the queue is full, the oldest record is taken from the end and filled again, so
        // nothing is allocated or freed.
        record = static_cast<int*>(v->elementAt(v->size() - 1));
        v->removeElementAt(v->size() - 1);
    } else {
        record = new int[3];
    }
    record[0] = value;
    record[1] = 1;
    record[2] = style;
    v->insertElementAt(record, 0);
}

// Answers true only for the blow that brings health from above 0 down to 0. With 30 health, 50
// damage leaves 0 and answers true; a second blow answers false. The 64-bit subtraction cannot
// overflow.
bool lowerHp(XObj* o, int64_t damage) {
    if (!o || !o->stats || damage <= 0) return false;
    const int before = o->stats[0];
    const int64_t hp = static_cast<int64_t>(before) - damage;
    o->stats[0] = hp <= 0 ? 0 : static_cast<int>(hp);
    return before > 0 && o->stats[0] == 0;
}

}  // namespace combat

using combat::at;

bool XObj::AttackHitObj(XObj* target) {
    if (!target || !games) return true;
    const int r = GTW::getRand3(100);
    // The miss chance, compared with the roll below: a formula value of 5000 gives 25, and rolls
    // under 25 miss. Only a hero's chance is capped, at 50.
    int d = games->CalculationFormula(5, target) / 200;
    if (target->isHero()) {
        d += combat::petMiss(games) / 200;
        d = std::min(d, 50);
    }
    return r >= d;
}

// Answers the damage percentage: 100 for a plain hit, 150 plus the hero's bonuses for a critical
// one. The chance is kept in hundredths, so 2550 compares as 25.
int XObj::AttackProbability(XObj* target, int) {
    if (!games) return 100;
    const int r = Games::getRand(100);
    int c = games->CalculationFormula(2, this);
    int b = 0;
    if (isHero()) {
        c += combat::petCri(games) + combat::heroAddCriDmg(games) + combat::petAllStatus(games);
        b = combat::heroAddCriHurt(games) + combat::petCriHurt(games) + combat::suitCriDmg(games) +
            combat::heroAddCriDmg(games);
    }
    if (target) combat::put(target->bonuses, 11, 0);
    return r < c / 100 ? static_cast<int16_t>(b + 150) : 100;
}

int XObj::getSkillStrenth(int skill) {
    if (!games || !games->player) return 0;
    XPlayer* h = games->player;
    GTW::Vector* t = disp ? disp->vecSkill : nullptr;
    const int64_t a = tableInt(t, skill, 30), b = tableInt(t, skill, 43);
    const int64_t d = games->CalculationFormula(10, h);
    const int64_t level = (h->skills && skill >= 0 && skill < h->nSkillCount) ? at(h->skills[skill], 1) : 0;
    // With base 100, 10 per level, level 3 and a formula value of 200, this gives 130 * 200 / 100
    // = 260. An unknown skill counts as level 0.
    const int64_t v = (a + b * level) * d / 100;
    const int g = (combat::petSkillAttack(games) + combat::suitSkillDmg(games) + 100) / 100;
    const float r = static_cast<float>(v) * static_cast<float>(g);
    // 2147483520 is the largest float below 2^31. Converting a float outside the int range is
    // undefined, so such results are clamped first.
    return r >= 2147483520.0f ? INT32_MAX : r <= -2147483648.0f ? INT32_MIN : static_cast<int>(r);
}

// The damage goes to the hero, not to this object. It is queued before the draw call, and death is
// checked last, once health has been lowered.
void XObj::hanldeMonsterReflect(int damage) {
    XPlayer* h = games ? games->player : nullptr;
    if (!h || !h->stats || h->nInvincible > 0 || damage <= 0) return;
    if (disp) disp->playSoundHurt();
    combat::lowerHp(h, damage);
    combat::queueHitNumber(h, damage, 1);
    h->drawDamageNumber(false, true);
    if (h->stats[0] <= 0) combat::heroDie(games);
}
