#include "objects/EnchantHandler.h"

EnchantHandler* EnchantHandler::getInstance(Games* game) {
    static EnchantHandler* instance = new EnchantHandler();
    if (!instance->games) instance->games = game;
    return instance;
}
int EnchantHandler::calcFmValue(int) { return 0; }
int EnchantHandler::getFmStatusAtk() { return 0; }
void EnchantHandler::setFmStatus() {}
bool EnchantHandler::isBattleHandleFm() { return false; }
float EnchantHandler::getDmgHurtAdd() { return 0.0f; }
void EnchantHandler::tickTimers() {
    const bool running = nFmTime > 0;
    if (nFmTime > 0) --nFmTime;
    if (running && nFmTime <= 0) {
        // The status has run out: its cool-down starts.
        nFmTime = 0;
        nFmStatus = 0;
        nFmCooldown = 300;
    }
    if (nFmCooldown > 0) --nFmCooldown;
}
