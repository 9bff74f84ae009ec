// The hero's skill cards and the cast skill's parameters.
#include "objects/XPlayer.h"

int XPlayer::initCardSkill(int, bool) { return 0; }
int XPlayer::addCard(int, int, bool) { return 1; }
void XPlayer::deleteCard(int) {}
void XPlayer::updataCard(short*, int, int, int, int, int, int, int, int, int) {}
void XPlayer::addCardsExp(short*, int, int) {}
short* XPlayer::addSimulationCardsExp(short* copy, int) {
    short* out = new short[kCardRecordShorts]();
    if (copy) for (int i = 0; i < kCardRecordShorts; ++i) out[i] = copy[i];
    return out;
}
int XPlayer::getAttributeValueDifferences(int, int) { return 0; }
