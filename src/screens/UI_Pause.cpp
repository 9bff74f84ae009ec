/*
 * Runs the pause menu: doKey maps five touch areas to codes 1 to 5 and acts on three of them, and
 * drawUI draws the panel with the current state of the switch. Giving up is the long path: the
 * stage is left, the hero's HP corrected, the game saved and the burst state cleared, in that
 * order.
 */
#include "screens/UI_Pause.h"

#include "canvas/Catdisp.h"
#include "canvas/TouchInput.h"
#include "engine/Node.h"
#include "objects/XPet.h"
#include "objects/XPlayer.h"
#include "screens/ScreenLayout.h"
#include "screens/StageExit.h"
#include "shell/SceneLayer.h"
#include "world/Games.h"

namespace {

constexpr int kResume = 2, kGiveUp = 3, kSoundSwitch = 4;
constexpr int kClickSound = 57;

}  // namespace

UI_Pause* UI_Pause::getInstance(Games* game) {
    static UI_Pause* instance = new UI_Pause(game);
    return instance;
}

void UI_Pause::giveUp() {
    Catdisp* c = catdisp;
    if (eng::Node* effects = getSceneLayer(LAYER_MAP_EFFECT)) effects->removeAllChildren();
    c->isStageOver = 0;
    XPlayer* hero = games->player;
    stageExit::goHome(games);
    if (hero && hero->isFull) {
        const int petHp = games->pet ? games->pet->addPlayerHP() : 0;
        // Takes the pet's HP back out of the maximum and refills to the new maximum. This comes
        // before AutoSave, so the saved hero does not keep the bonus.
        if (petHp > 0) {
            hero->stats[1] -= petHp;
            hero->stats[0] = hero->stats[1];
        }
    }
    c->AutoSave();
    if (hero && hero->isFull) {
        hero->attrs[4] = 0;
        hero->isBurst = 0;
        hero->nBurstCharges = 0;
        hero->nBurstTicks = 0;
        hero->nBurstTime = 0;
    }
    games->judgeTaskComplete();
}

void UI_Pause::doKey(int key, int status, int packedTouch) {
    nLastKey = key;
    nLastStatus = status;
    ++nDoKeyCalls;
    if (!games || !catdisp) return;
    const int code = touchCommand(key, packedTouch, [&] {
        // Area i + 1 lies on anchor i + 6, so the switch, code 4, is on anchor 9, where drawUI
        // shows its state.
        for (int i = 0; i < 5; ++i) layout::rectAt(i + 1, layout::anchor(0, i + 6, catdisp->vecUI30), 60, 60, i + 1);
    });
    if (code != 0) catdisp->playSound(kClickSound);
    switch (code) {
    case kResume:
    case KEY_BACK:
        ExitGameUI();
        games->isUIOpen = 0;
        break;
    case kGiveUp: giveUp(); break;
    case kSoundSwitch: {
        // Music follows its flag at once, as on the options screen.
        const bool on = !catdisp->isMusicOn;
        // The stop call goes out before the flag drops, and the start call below after it is set.
        if (!on) catdisp->playSound(-1, -1);
        catdisp->isMusicOn = on ? 1 : 0;
        // Sound copies the music flag, so one press brings the two together even if they differed.
        catdisp->isSoundOn = catdisp->isMusicOn;
        if (on) catdisp->playSound(0, -1);
        break;
    }
    default: break;
    }
    catdisp->clearKey();
    Catdisp::ClearPointerRect();
}

void UI_Pause::drawUI(GTW::Graphics* g, int /*status*/) {
    if (!catdisp) return;
    layout::piece(g, 0, -1, 255, catdisp->vecUI30);
    const ScreenPoint a = layout::anchor(0, 9, catdisp->vecUI30);
    if (a.ok) layout::pieceAt(g, catdisp->vecUI30, a.x, a.y, 1, catdisp->isMusicOn ? 0 : 1);
}
