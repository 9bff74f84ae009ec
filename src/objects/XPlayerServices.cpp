// The hero's reset, red dots, look and small services.
#include "objects/XPlayer.h"

#include "canvas/Catdisp.h"

void XPlayer::reset() {}
void XPlayer::judgeRedPoint(int) {}
void XPlayer::replaceUI(int16_t*, int16_t*) {}
void XPlayer::replaceEquipment() {}
void XPlayer::blackScreen() {}
void XPlayer::removeBlackScreen() {}
void XPlayer::playerZoomOut() {}
void XPlayer::playerZoomOut2() {}
int XPlayer::CheckObj(int, int, int) { return 0; }
void XPlayer::taskGood(int, int) {}
int XPlayer::TakeMP(int) { return 0; }
bool XPlayer::Response(signed char) { return true; }
void XPlayer::addWord(std::string&) {}
void XPlayer::drawAttribute(GTW::Graphics* g, int x, int y, std::string& text) {
    if (catdisp) catdisp->drawString(g, x, y, text, false, nullptr, 14, 12, 255);
}
int XPlayer::isEqpChangeSuit() { return 0; }
int XPlayer::checkSkill(int) { return 0; }
int XPlayer::getHuodongOpen() { return 0; }
int XPlayer::WhirlwindMove(int, signed char) { return 0; }
