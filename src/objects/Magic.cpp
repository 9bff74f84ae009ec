#include "objects/Magic.h"

Magic::Magic() { allocate(); }
Magic::Magic(Games* g) : XObj(g) { allocate(); }
Magic::~Magic() = default;

void Magic::allocate() {
    state = new int8_t[kMagicStateCount]();
    state[MS_ROW] = kNoRow;
    nKeyFlag = 1;
}

void Magic::setFree() { if (state) state[MS_ROW] = kNoRow; }
void Magic::setBullet(int, int, short**, int, int, int, int, XObj*, int, signed char*) {}
void Magic::run(int) {}
void Magic::hurt(XObj*, XObj*, int) {}
void Magic::OperationHurt(XObj*, signed char, short, XObj*, int) {}
int Magic::AttackProbability(XObj*, XObj*, int) { return 100; }
void Magic::draw(GTW::Graphics*, short*) {}
void Magic::release() { caster = nullptr; frames = nullptr; }
int Magic::fillKeyFrameData(int, int, int) { return 0; }
void Magic::mirrorAttRect(short*, int, bool) {}
bool Magic::hitObj(XObj*, short*) { return false; }
int getState(int side) { return side == 1 ? 1 : 0; }
