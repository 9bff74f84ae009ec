#include <cstdlib>
#include <string>

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "gtw/Random.h"
#include "world/Games.h"
#include "objects/XObj.h"

int Games::CalculationFormula(int, XObj*) { return 0; }
int Games::TalentNeedLevel(int) { return 0; }
int Games::getTalentValue(int, int, int) { return 0; }
int Games::getSkillCDIndex(int) { return 0; }
int Games::getSkillTakeMPIndex(int) { return 0; }
int Games::getPassiveSkillValue(int) { return 0; }
int Games::getAffixNum(int type) {
    const int r = getRand(100);
    switch (type) {
    case 1: return r > 69 ? 1 : 0;
    case 2: return r <= 49 ? 0 : (r <= 79 ? 1 : 2);
    case 3: return r < 25 ? 1 : (r < 50 ? 2 : (r <= 74 ? 3 : 4));
    case 4:
    case 5: return 4;
    default: return 0;
    }
}

void Games::randSelect(int* values, int count, int n, short* out) {
    for (int i = 0; i < 4; ++i) out[i] = 0;
    if (count > 4 || count < 0 || n < 0) return;
    if (count < n) {
        for (int i = 0; i < count; ++i) {
            const int j = GTW::getRand1() % (n - i);
            out[i] = static_cast<int16_t>(values[j]);
            for (int k = j; k < n - i - 1; ++k) values[k] = values[k + 1];
        }
    } else {
        for (int i = 0; i < count && i < n; ++i) out[i] = static_cast<int16_t>(values[i]);
    }
}

void Games::getTempAffix(int count, const std::string& list, short* out) {
    if (list == "0") {
        eng::log("equipment radom is zero. \n");
        for (int i = 0; i < 4; ++i) out[i] = 0;
        return;
    }
    constexpr int kMaxParts = 30;
    std::string parts[kMaxParts];
    const int n = list.empty() ? 0 : Catdisp::splitString(list, '/', parts, kMaxParts);
    int values[kMaxParts] = {};
    for (int i = 0; i < n; ++i) values[i] = std::atoi(parts[i].c_str());
    randSelect(values, count, n, out);
}
void Games::GettingCard(int, bool, int) {}
