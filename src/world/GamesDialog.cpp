// The world's dialog boxes and toasts.
#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "world/Games.h"

bool Games::isDialogOpen() { return false; }

void Games::askBackToMenu() { eng::log("Back to main menu?"); }

void Games::showLoadFailure(const std::string& text) { eng::log("%s", text.c_str()); }

void Games::askBuyBag() {
    eng::log("bag is full. Would you like to spend 20 diamonds to get another equip bags?");
}

void Games::toast(const char* text) { CommonAnimation::flashString(text, false); }
