// The pet object and the battle pets' bonuses to the hero.
#include "objects/XPet.h"

#include "canvas/Catdisp.h"
#include "canvas/GameText.h"
#include "engine/Log.h"
#include "objects/XPlayer.h"
#include "world/Games.h"
#include "world/TableCells.h"

namespace {

// Bonus kinds run from 0 to 14; this sizes the sums in setPetStatesInfo and bounds the kind used
// as their index.
constexpr int kPetKinds = 15;
constexpr int kRevivalKind = 13;
constexpr int kPetRecordCount = 60;

// The battle pet's record, null for an empty slot or an id outside the records.
const PetRecord* battlePet(int slot) {
    if (!disp) return nullptr;
    const int id = disp->nBattlePet[slot];
    if (id < 0) return nullptr;
    if (id >= kPetRecordCount) {
        eng::log("pet bonus: battle slot %d holds pet %d, outside the pet records", slot, id);
        return nullptr;
    }
    return &disp->petRecords[id];
}

// L + 10 x E: the bonus level is the fourth stat level of the pet.
int petGrade(const PetRecord& p) { return p.nDefLv + 10 * p.nEvolve; }

// Checks neither disp nor the id, so call it only after battlePet has returned a record for the
// same slot.
int petStep(int slot) { return tableInt(disp->vecPet, disp->nBattlePet[slot], 18); }

}  // namespace

XPet::XPet() : XPet(nullptr) {}

XPet::XPet(Games* game) : XObj(game) {}

void XPet::reset() {
    // Takes over the hero's state[13] once both state arrays exist; setLevel runs either way.
    if (state && games && games->player && games->player->state) state[13] = games->player->state[13];
    setLevel(1, 1, 0, false);
}

// Pets of the same kind add up, and empty slots add nothing. A pet with nDefLv 7, nEvolve 2 and
// step 3 gives (7 + 20) * 3 = 81.
int XPet::sumOfKind(int kind) {
    int sum = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const PetRecord* p = battlePet(slot);
        if (p && p->nBonusKind == kind) sum += petGrade(*p) * petStep(slot);
    }
    return sum;
}

// Kinds 9, 12 and 13 are absent from this run of queries because each follows its own rule below.
int XPet::addPlayerAttack() const { return sumOfKind(0); }
int XPet::addPlayerSkillAttak() const { return sumOfKind(1); }
int XPet::addPlayerCri() const { return sumOfKind(2); }
int XPet::addPlayerMiss() const { return sumOfKind(3); }
int XPet::addPlayerHP() const { return sumOfKind(4); }
int XPet::addPlayerCriHurt() const { return sumOfKind(5); }
int XPet::addPlayerRefelctDmg() const { return sumOfKind(6); }
int XPet::addPlayerDef() const { return sumOfKind(7); }
int XPet::addInstKillEnemy() const { return sumOfKind(8); }
int XPet::addPlayerHPRenew() const { return sumOfKind(10); }
int XPet::addPlayerAllSepStatus() const { return sumOfKind(11); }
int XPet::addPlayerFireAtk() const { return sumOfKind(14); }

// The table step is left out: nDefLv 4 with nEvolve 1 adds 14.
int XPet::addPlayerRedCd() const {
    int sum = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const PetRecord* p = battlePet(slot);
        if (p && p->nBonusKind == 9) sum += petGrade(*p);
    }
    return sum;
}

// Five times the grade, again without the step: nDefLv 4 with nEvolve 1 adds 70.
int XPet::addPlayerBaoqiTimer() const {
    int sum = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const PetRecord* p = battlePet(slot);
        if (p && p->nBonusKind == 12) sum += 5 * petGrade(*p);
    }
    return sum;
}

// Stops at the first match, so a second pet of this kind changes nothing.
int XPet::addPlayerRevival() const {
    for (int slot = 0; slot < 4; ++slot) {
        const PetRecord* p = battlePet(slot);
        if (p && p->nBonusKind == kRevivalKind) return 1;
    }
    return 0;
}

void XPet::setPetStatesInfo(std::string& out) const {
    int sums[kPetKinds] = {};
    for (int slot = 0; slot < 4; ++slot) {
        const PetRecord* p = battlePet(slot);
        // An out-of-range kind would index outside sums, so such a pet is skipped.
        if (!p || p->nBonusKind < 0 || p->nBonusKind >= kPetKinds) continue;
        if (p->nBonusKind == kRevivalKind) sums[kRevivalKind] += 1;
        else sums[p->nBonusKind] += petGrade(*p) * petStep(slot);
    }
    out.clear();
    for (int k = 0; k < kPetKinds; ++k) {
        if (sums[k] == 0) continue;
        out += GameText::strTalentName[k];
        // This kind shows its name alone, with no number and no closing semicolon.
        if (k == kRevivalKind) continue;
        out += std::to_string(sums[k]);
        // A sum of 81 for kind 1 reads "81%;" after the name.
        if (k == 1 || k == 8) out += "%";
        if (k == 9) out += "秒";
        out += ";";
    }
}
