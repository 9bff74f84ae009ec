// Least camera until the camera is built.
#include "world/BufferMap.h"

void BufferMap::init() { ++nInitCount; }
void BufferMap::PlayerCenter(XObj*) { ++nCenterCalls; }
void BufferMap::PlayerLockCenter(XObj*) { ++nLockCenterCalls; }
void BufferMap::initBlackScreen() {}
