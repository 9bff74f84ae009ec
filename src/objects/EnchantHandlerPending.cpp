// Least enchant object until enchanting is built.
#include "objects/EnchantHandler.h"

EnchantHandler* EnchantHandler::getInstance(Games*) {
    static EnchantHandler* instance = new EnchantHandler();
    return instance;
}
