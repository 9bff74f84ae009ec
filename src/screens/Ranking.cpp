#include "screens/Ranking.h"

#include "canvas/Catdisp.h"
#include "objects/XPlayer.h"
#include "world/Games.h"

Ranking* Ranking::getInstance(Games* game) {
    static Ranking* instance = new Ranking(game);
    return instance;
}

int Ranking::calc_user_data(int category) {
    Games* g = games;
    XPlayer* hero = g ? g->player : nullptr;
    switch (category) {
        case 0: return hero ? hero->heroLevel() : 0;
        case 1: return g && hero ? g->CalculationFormula(14, hero) : 0;
        case 2: return disp ? disp->nDiamond * 10 + disp->nGold : 0;
        case 3: return g && hero ? g->CalculationFormula(13, hero) : 0;
        default: return -1;
    }
}
