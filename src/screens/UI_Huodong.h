// Events popup; kind 8 is the seven-day sign-in: one reward a new day,
// claimed in order, the cycle starting again after the seventh.
#pragma once

#include <cstdint>

#include "screens/GameUI.h"

class UI_Huodong : public GameUI {
public:
    static constexpr int kSignIn = 8;
    static constexpr int kNoDay = 11111;   // the host's "no day" answer

    // The one screen object, made on first use and never freed.
    static UI_Huodong* getInstance(Games* game);

    // Input once per tick while the screen's status holds; drawing once per frame.
    void doKey(int key, int status, int packedTouch);
    void drawUI(GTW::Graphics* g, int status);
    // Stores the kind; nothing else is loaded.
    void initHuodong(int kind);

    // Day buttons 301-307: the claim rules with their toasts; true when a reward was paid.
    bool claimDay(int code);
    // Day 1-7's reward paid into the profile and the pets.
    void payReward(int day);
    // Claimed days of the cycle; a stored count outside 0-6 reads as 0.
    int signInDays();

    int nPopupKind = 0;   // which popup: 8 the seven-day sign-in

    int nLastKey = 0;     // last key and status handed to doKey, and the calls
    int nLastStatus = 0;
    int nDoKeyCalls = 0;

private:
    explicit UI_Huodong(Games* game) : GameUI(game) {}
    void close();
};
