// The pet. Least form until the pet is built.
#pragma once

#include <cstdint>

#include "objects/XObj.h"

class XPet : public XObj {
public:
    uint8_t isShowMark = 0;   // in battle on this map
    int nPetClass = -1;
    // Turns the object into the pet of that sprite class.
    void setPetData(int petClass) { nPetClass = petClass; }
};
