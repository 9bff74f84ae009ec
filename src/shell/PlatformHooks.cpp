/*
 * Gives the platform hooks bodies that do nothing or return a fixed answer. Two do more:
 * getDeviceType fills the three device flags, and shareCallback logs the outcome of a share and,
 * on success, lets the game check its tasks.
 */
#include "shell/PlatformHooks.h"

#include "canvas/Catdisp.h"
#include "engine/Log.h"
#include "world/Games.h"

uint8_t isIpad = 0;
uint8_t isIphone = 0;
uint8_t isIpod = 0;

// Nothing is detected here: the answer is fixed, and all three flags stay 0 until this runs.
void getDeviceType() {
    isIpad = 0;
    isIphone = 1;
    isIpod = 0;
}

void configeUmeng() {}
int getFlag(int) { return 0; }

void report_memory(int) {}
// The result is null, not an empty string, so a caller must test it before use.
const char* GetPath(const char*, const char*) { return nullptr; }
const char* GetSavPath(const char*) { return nullptr; }
void backGameViewShow() {}
void toSendEmailShow() {}
void toOpenNetworkURL(const char*) {}
void toLocalHtmPage(const char*) {}
void toWebUrlPage(const char*) {}
void setAdTopLeft() {}
void setAdBottomLeft() {}
void setAdToHidden() {}
void setAdToShow() {}
void updateGameScore(int, int) {}
void openGameAchievement(int, int) {}
void resetGameAchievements() {}
void toLeaderboardShow() {}
void toAchievementShow() {}
void retrieveTopTenScores_C(void*, int) {}
void loadAchievements_C(void*) {}
// The answer is -1 for every id, so it must not be used as an array index.
int getAchievementIndex(const char*) { return -1; }
void startWait() {}
void stopWait() {}
void startWait1() {}
void stopWait1() {}
void setGlView_480x320() {}
void publishStreamFB(const char*) {}
void publishStreamTW(const char*) {}
void userRating() {}
void getGuangGao() {}
void initBanner() {}
void showBanner() {}
void hideBanner() {}
void showMoreGamePage() {}
void loadInterstitial() {}
void loadInterstitialAlt() {}
void loadOfferWall() {}
void showOfferWall() {}
void UmengEvent(const char*) {}
void UmengGetParm(const char*) {}
void talkingdata() {}

void shareCallback(int platform, int result, const char* text) {
    if (result == 100)
        eng::log("share start: %s", text ? text : "");
    else if (result == 200) {
        // Null text is replaced by an empty string because %s needs a valid pointer.
        eng::log("share success: %s", text ? text : "");
        // The canvas and its game are both tested, so a share reported before either exists is
        // only logged.
        if (disp && disp->games) disp->games->judgeTaskComplete();  // a share can finish a task
    }
    else
        eng::log("share fail (%d): %s", result, text ? text : "");
    eng::log("platform num is : %d.", platform);
}
