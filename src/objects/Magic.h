// A projectile or spell effect. Least form until projectiles are built.
#pragma once

#include "objects/XObj.h"

class Magic : public XObj {
public:
    int nRuns = 0;
    // One tick of the projectile in pool slot index.
    void run(int index);
    // Free while its animation row is 255.
    bool isFree() const { return !state || state[3] == -1; }
};
