#pragma once
// The pet: the battle pet in slot 0 walks and fights beside the hero as this
// world object. All four battle pets add one bonus each to the hero; the
// bonus queries sum them from the canvas's pet records, so they answer the
// same on any pet object.
#include <cstdint>
#include <string>

#include "objects/XObj.h"

class XPet : public XObj {
public:
    XPet();
    explicit XPet(Games* game);

    // The hero's camp, level 1.
    void reset() override;

    uint8_t isShowMark = 0;   // battle slot 0 holds a pet on this map
    int nPetClass = -1;

    // ---- bonus queries: sums over the battle pets of one bonus kind ----
    int addPlayerAttack() const;          // kind 0
    int addPlayerSkillAttak() const;      // 1
    int addPlayerCri() const;             // 2
    int addPlayerMiss() const;            // 3
    int addPlayerHP() const;              // 4
    int addPlayerCriHurt() const;         // 5
    int addPlayerRefelctDmg() const;      // 6
    int addPlayerDef() const;             // 7
    int addInstKillEnemy() const;         // 8
    int addPlayerRedCd() const;           // 9: L + 10 x E, without the step
    int addPlayerHPRenew() const;         // 10
    int addPlayerAllSepStatus() const;    // 11
    int addPlayerBaoqiTimer() const;      // 12: 5 x L + 50 x E
    int addPlayerRevival() const;         // 13: 1 when any battle pet has the kind
    int addPlayerFireAtk() const;         // 14

    // The summary text of the battle pets' bonuses.
    void setPetStatesInfo(std::string& out) const;

    // ---- objects: the pet set-up is the world object's (XObj::setPetData) ----
    void setPetData(int petClass) {
        nPetClass = petClass;
        XObj::setPetData(petClass);
    }
    // ---- end objects ----

private:
    // The value one battle pet adds by the common rule, (L + 10 x E) x S.
    static int sumOfKind(int kind);
};
