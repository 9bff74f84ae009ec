// Least bodies until the screen is built.
#include "screens/UI_Skill.h"

UI_Skill* UI_Skill::getInstance(Games* game) {
    static UI_Skill* instance = new UI_Skill(game);
    return instance;
}

void UI_Skill::doKey(int key, int status, int /*packedTouch*/) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
}

void UI_Skill::drawUI(GTW::Graphics* /*g*/, int /*status*/) {}

void UI_Skill::initSkill() { GameUI::nUIStatus = 0; }
