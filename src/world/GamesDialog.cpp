// The world's dialog boxes and toasts. A box never returns its answer: the
// pending action is stored first and the dialog carries it out.
#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "dialog/Dialog.h"
#include "world/Games.h"

namespace {
constexpr int kActionBackToMenu = 32;
constexpr int kActionBuyBag = 36;
}  // namespace

bool Games::isDialogOpen() { return Dialog::strInfo != nullptr; }

void Games::askBackToMenu() {
    Dialog* dialog = Dialog::getInstance(this);
    dialog->setDialogInfo(this, nullptr, 0, nullptr, 0, nullptr, 0, kActionBackToMenu);
    dialog->ask("Back to main menu?", 0);
}

void Games::showLoadFailure(const std::string& text) { Dialog::getInstance(this)->alert(text, nullptr, 0); }

void Games::askBuyBag() {
    Dialog* dialog = Dialog::getInstance(this);
    dialog->setDialogInfo(this, nullptr, 0, nullptr, 0, nullptr, 0, kActionBuyBag);
    dialog->ask("bag is full. Would you like to spend 20 diamonds to get another equip bags?", 0);
}

void Games::toast(const char* text) { CommonAnimation::flashString(text, false); }
