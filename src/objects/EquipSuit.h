#pragma once
// The equipment set effects: two or more worn pieces of one set activate its
// effect, six of one set also its full-set effect. Recomputed from the worn
// pieces by getCurrentSuitState; the queries answer the combat formulas, the
// HUD, the hero's input, the drop rolls and the screens.
#include <string>

class Games;

class EquipSuit {
public:
    // The one object, made on first use with the first caller's game.
    static EquipSuit* getInstance(Games* game);

    Games* games = nullptr;
    int suitSlots[6][3] = {};             // set id, set effect, full-set effect per worn slot
    int activeEffects[3] = {-1, -1, -1};
    std::string effectNames[3];
    int nActiveCount = 0;

    void getCurrentSuitState();

    int addCriRate();          // effect 0, sum
    int addStunRate();         // 1, sum
    int addHpDrain();          // 2, value
    int addDropGoldRate();     // 3, sum
    int addItemDropRate();     // 3, sum
    int addBaoqiDmg();         // 5, value
    int addBaoqiTime();        // 6, value
    int addSkillDmg();         // 7, sum
    int addHp();               // 8, sum
    int resetCd();             // 10, sum
    int reflectDmg();          // 12, a fifth of the hero's attack per entry
    int addAttack();           // 13, as 12
    int addAngerRecover();     // 16, flag
    int addAtkafterDmg();      // 17, sum
    int reduceCd();            // 18, 5 when active
    int reduce20PecentDmg();   // 21, sum
    int reduceAngaddCd();      // 22, flag
    int bigSkillDmg3plus();    // 23, flag
    int addHpHot();            // 27, flag
    int addDmgRecoverAng();    // 28, flag
    int addCriDmg();           // 30, 20 when active
    int addPetAtk();           // 32, flag

private:
    EquipSuit() = default;
    int entries(int id) const;      // active entries with the effect id
    int sumOf(int id) const;        // table value once per entry
    int valueOf(int id) const;      // table value once
    int fifthOfAttack(int id) const;
};
