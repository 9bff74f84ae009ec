// The values a player is ranked by; the town HUD shows the combat power.
#pragma once

class Games;

class Ranking {
public:
    // The one ranking object, made on first use and never freed.
    static Ranking* getInstance(Games* game);

    // 0 level, 1 gear score, 2 wealth (diamonds x 10 + gold), 3 combat power; -1 otherwise.
    int calc_user_data(int category);

    Games* games = nullptr;

private:
    explicit Ranking(Games* game) : games(game) {}
};
