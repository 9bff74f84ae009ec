// The pet. Least form until the pet is built.
#pragma once

#include <cstdint>

#include "objects/XObj.h"

class XPet : public XObj {
public:
    uint8_t isShowMark = 0;   // in battle on this map
    int nPetClass = -1;
    // ---- objects: the pet set-up is the world object's (XObj::setPetData) ----
    void setPetData(int petClass) {
        nPetClass = petClass;
        XObj::setPetData(petClass);
    }
    // ---- end objects ----
    // ---- guide: the battle pets' HP bonus to the hero, 0 when none (least form) ----
    int addPlayerHP() { return 0; }
    // ---- end guide ----
};
