#pragma once
// Platform service hooks: plain functions the game calls at fixed points
// (device type, analytics set-up, a flag query) and a set that nothing calls.
// Their bodies are empty on this platform; the call points stay so that a
// platform can give them a body without touching the callers.
#include <cstdint>

// Set by getDeviceType (0, 1, 0); nothing else reads them.
extern uint8_t isIpad;
extern uint8_t isIphone;
extern uint8_t isIpod;

void getDeviceType();
void configeUmeng();
int getFlag(int which);  // 0 here

// Hooks that nothing calls.
void report_memory(int bytes);
const char* GetPath(const char* name, const char* type);  // null
const char* GetSavPath(const char* name);                  // null
void backGameViewShow();
void toSendEmailShow();
void toOpenNetworkURL(const char* url);
void toLocalHtmPage(const char* page);
void toWebUrlPage(const char* url);
void setAdTopLeft();
void setAdBottomLeft();
void setAdToHidden();
void setAdToShow();
void updateGameScore(int board, int score);
void openGameAchievement(int id, int percent);
void resetGameAchievements();
void toLeaderboardShow();
void toAchievementShow();
void retrieveTopTenScores_C(void* scores, int board);
void loadAchievements_C(void* achievements);
int getAchievementIndex(const char* id);  // -1
void startWait();
void stopWait();
void startWait1();
void stopWait1();
void setGlView_480x320();
void publishStreamFB(const char* text);
void publishStreamTW(const char* text);
void userRating();
void getGuangGao();
void initBanner();
void showBanner();
void hideBanner();
void showMoreGamePage();
void loadInterstitial();
void loadInterstitialAlt();
void loadOfferWall();
void showOfferWall();
void UmengEvent(const char* event);
void UmengGetParm(const char* name);
void talkingdata();
// Logs the start (100), success (200) or failure (other codes) of a share, then the platform number.
void shareCallback(int platform, int result, const char* text);
