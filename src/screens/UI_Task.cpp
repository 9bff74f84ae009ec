#include "screens/UI_Task.h"

#include "screens/ScreenStub.h"
#include "world/Games.h"

UI_Task* UI_Task::getInstance(Games* game) {
    static UI_Task* instance = new UI_Task(game);
    return instance;
}

void UI_Task::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    ScreenStub::doKey(*this, key, packedTouch);
}

void UI_Task::drawUI(GTW::Graphics* g, int /*status*/) { ScreenStub::drawUI(*this, g, "Tasks"); }

void UI_Task::initMain() {
    if (!games) return;
    for (int chain = 0; chain < 3; ++chain) games->checkMainTask(chain);
}

void UI_Task::initDaily() {
    if (!games) return;
    for (int slot = 0; slot < 3; ++slot) games->checkDailyTask(slot);
}
