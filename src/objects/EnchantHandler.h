// The enchant effects of the hero. Least form until enchanting is built:
// the timers the running game counts down.
#pragma once

class Games;

class EnchantHandler {
public:
    // The one enchant object, made on first use and never freed.
    static EnchantHandler* getInstance(Games* game);

    int nTimer = 0;        // active-effect countdown
    int nElement = 0;      // the active enchant element (0 = none)
    int nCoolDown = 0;
    int nEffectValue = 0;

private:
    EnchantHandler() = default;
};
