#include "screens/UI_SelectStage.h"

UI_SelectStage* UI_SelectStage::getInstance(Games* /*game*/) {
    static UI_SelectStage* instance = new UI_SelectStage();
    return instance;
}

void UI_SelectStage::initStage() {}
