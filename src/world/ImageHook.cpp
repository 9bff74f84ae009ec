// The image hook of the phone version; nothing to change here.
#include "world/Games.h"

void changeImage(void*, int, int) {}
