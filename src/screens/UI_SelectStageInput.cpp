// Least input and drawing of the stage select screen until it is built.
#include "screens/UI_SelectStage.h"

void UI_SelectStage::doKey(int /*key*/, int /*status*/, int /*packedTouch*/) { ++nDoKeyCalls; }

void UI_SelectStage::drawUI(GTW::Graphics* /*g*/, int /*status*/) {}
