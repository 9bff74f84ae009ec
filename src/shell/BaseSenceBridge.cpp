// The host methods and platform hooks of the engine layer.
#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "shell/BaseSence.h"
#include "shell/JavaBridge.h"

void BaseSence::ExitGame() { JavaBridge::callStaticVoidMethod(JavaBridge::kActivityClass, "exit_game", "()V"); }

void BaseSence::getRealTime() {
    int day = 0;
    // A host without the method leaves 0: no day is known.
    if (!JavaBridge::callStaticIntMethod(JavaBridge::kActivityClass, "getGameTime", day, "()I")) day = 0;
    if (disp) disp->nCurrentDay = day;
    eng::log("current day is %d\n", day);
}

void BaseSence::viewRewardVedio() {
    eng::log("call reward vedio");
    JavaBridge::callStaticVoidMethod(JavaBridge::kActivityClass, "viewRewardVedio", "()V");
}

void BaseSence::viewMoreGame() {
    eng::log("view more game. \n");
    JavaBridge::callStaticVoidMethod(JavaBridge::kActivityClass, "viewMoreGame", "()V");
    eng::log("call more game \n");
}

void BaseSence::viewBBS() {
    eng::log("view more game. \n");
    JavaBridge::callStaticVoidMethod(JavaBridge::kActivityClass, "showBBS", "()V");
    eng::log("call more game \n");
}

// Analytics and advertising: empty on this platform; the call points stay.
void BaseSence::umengStageStart(int) {}
void BaseSence::umengStageEnd(int) {}
void BaseSence::umengStageFail(int) {}
void BaseSence::umengLevel(int) {}
void BaseSence::dismissBanner() {}
void BaseSence::addIntershow() {}
void BaseSence::addBanner() {}
