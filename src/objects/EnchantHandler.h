#pragma once
// The hero's enchant effects: eighteen values from the six enchant groups
// and the enchant table, and the timed in-battle status (fire, ice or
// thunder) the hero starts from the HUD.
class Games;

class EnchantHandler {
public:
    // The one enchant object, made on first use and never freed.
    static EnchantHandler* getInstance(Games* game);

    Games* games = nullptr;
    int nFmStatus = 0;     // 0 none, 1 fire, 2 ice, 3 thunder
    int nFmCooldown = 0;   // ticks before a new status may start
    int nFmTime = 0;       // ticks the running status still lasts

    // Value of effect e (0-17); 0 outside.
    int calcFmValue(int effect);
    // Extra damage of the running status.
    int getFmStatusAtk();
    // Starts a status when none runs and the cool-down is over.
    void setFmStatus();
    // The HUD offers the status: group 0 trained and the hero above level 19.
    bool isBattleHandleFm();
    // Low-health damage bonus as a fraction (0.01 = one percent).
    float getDmgHurtAdd();
    // One tick of the status and cool-down timers (the world update).
    void tickTimers();

private:
    EnchantHandler() = default;
};
