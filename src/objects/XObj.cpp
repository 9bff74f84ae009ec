#include "objects/XObj.h"

XObj::~XObj() = default;

void XObj::destory() {}
void XObj::reset() {}
void XObj::draw(GTW::Graphics*, short*) {}
void XObj::setData(int, int, short**, int, int, int) {}
void XObj::doKey(int, bool, int) {}
void XObj::WhirlwindMove(int, signed char) {}

void deleteXObj(XObj* obj) {
    if (!obj) return;
    obj->removeFromParentAndCleanup(true);
    obj->release();
}
