#include "screens/UI_Skill.h"

#include "screens/ScreenStub.h"

UI_Skill* UI_Skill::getInstance(Games* game) {
    static UI_Skill* instance = new UI_Skill(game);
    return instance;
}

void UI_Skill::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_Skill::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Skills"); }
