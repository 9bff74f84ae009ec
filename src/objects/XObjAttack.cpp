#include "objects/XObj.h"

void XObj::RunAttack(short*, int, signed char, short*) {}
