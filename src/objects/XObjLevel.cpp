#include "objects/XObj.h"

void XObj::setLevel(int, int, int, bool) {}
void XObj::setLevelRandom(int, int, int, bool) {}
void XObj::destoryRandom() {}
