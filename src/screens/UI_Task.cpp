// Least bodies until the screen is built.
#include "screens/UI_Task.h"

#include "world/Games.h"

UI_Task* UI_Task::getInstance(Games* game) {
    static UI_Task* instance = new UI_Task(game);
    return instance;
}

void UI_Task::doKey(int key, int status, int /*packedTouch*/) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
}

void UI_Task::drawUI(GTW::Graphics* /*g*/, int /*status*/) {}

void UI_Task::initMain() {
    if (!game) return;
    for (int chain = 0; chain < 3; ++chain) game->checkMainTask(chain);
}

void UI_Task::initDaily() {
    if (!game) return;
    for (int slot = 0; slot < 3; ++slot) game->checkDailyTask(slot);
}
