// Event scripts: the game's system object and the trigger records it steps.
// The system object runs a record's words (trigger), steps the record a
// waiting word left in a sub-step (stepRecord, once per tick in GS_SCRIPT),
// changes the map (Transport) and runs the scripted world frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Games;
class XObj;

enum TriggerKind : int {
    TK_NEW_GAME = 0,
    TK_MAP_ENTRY = 1,
    TK_DEATH = 2,
    TK_TOUCH = 4,
    TK_TALK = 7,
    TK_YES = 9,
    TK_NO = 10,
    TK_CHOICE = 11,
    TK_MAP_START = 12,
    TK_MISSING = 13,
    TK_STEP4 = 14,
};

class GameShare {
public:
    // The system object of a game.
    explicit GameShare(Games* game);
    // A trigger record.
    GameShare(int scriptIndex, int kind, int value, XObj* source);
    virtual ~GameShare();
    GameShare(const GameShare&) = delete;
    GameShare& operator=(const GameShare&) = delete;

    int nPc = 0;
    int nScriptIndex = 0;
    int nValue = 0;
    int nStep = 0;
    XObj* pSource = nullptr;
    int16_t* pScratchPoint = nullptr;
    Games* pGames = nullptr;
    int nKind = 0;
    int nTargetMap = 0;

    // Starts the system script (kind, map script flag).
    void triggerSystem(int kind, bool mapScript);
    // Runs a record's words from nPc; 1 when a touch word ran or a map change started.
    int trigger(GameShare* record);
    // One step of the last queued record (GS_SCRIPT), called by the per-tick run.
    void stepRecord(GameShare* record);
    // Changes to that map and cell at once.
    int Transport(int map, int col, int row, int dir);
    // ---- AI: monster and pet decisions, paths (world-object engineer) ----
    // The per-tick decision for one monster, NPC or the pet (event, flag bits, kind).
    void aiMove(XObj* obj, int context, int flags, int kind);
    void AttackMode(XObj* obj, int context, int distance);
    void attacking(XObj* obj, int entry);
    void ExeAttackMode(XObj* obj);
    void moving(XObj* obj, int distance, bool fromAttack);
    void RoundObj(XObj* obj, int spread, bool setTargetOnly);
    void aiAutoMove(XObj* obj, int col, int row);
    void DirMove(XObj* obj, int col, int row);
    void movingToSomeWhere(XObj* obj, int a, int b);
    int getNewMoveDir(XObj* obj, int* dir);
    void petMovingAttack(XObj* pet, int offset, XObj* target);
    void RestartAI(XObj* obj);
    void MoveException(XObj* obj);
    void changeMode(XObj* obj);
    int checkPosition(XObj* obj, int range);
    int* getRect(int* rect) { return rect; }
    void StandBackAI(XObj*) {}
    void petMove(XObj*) {}
    XObj* pPetTarget = nullptr;   // the NPC the pet last headed for
    // ---- end AI ----

    // ---- scripts: interpreter, sub-steps and scripted frames ----
    // 1 when the script has a word of kind (1, 4 or 7 only) for value (0-15).
    static int isTrigger(const int32_t* words, int kind, int value);
    // One scripted world frame: the hero, unless heroOnly the NPCs and projectiles.
    void runDynamic(bool cameraAtTarget, bool heroOnly);
    // One step of a camera pan; 1 when arrived.
    int runMoveScreen(int16_t x, int16_t y, int16_t toX, int16_t toY, int speed);
    // 1 once the hero and every NPC with frames have finished walking.
    int startMove();
    // Sub-step 11: 1 once the scripted actor's action has ended.
    int doAction();
    // 1 once the full-screen animation has ended.
    int playCedAnimation();
    // Takes a finished record off the queue; it is freed once nothing holds it.
    void retire(GameShare* record);
    bool isRetired(const GameShare* record) const;
    // Retires every queued record (a map change, leaving the game).
    void retireAll();
    // The text step (sub-step 8) of a record.
    void runText(GameShare* record);
    // The Dialog passed a line of the text step: the same advance rule.
    void textLineAnswered(GameShare* record);

private:
    enum class Leave { Next, Stop };
    // Executes one matching word; Next goes on with the following word.
    Leave execute(GameShare* r, uint32_t w, int& answer);
    Leave opMapChange(GameShare* r, uint32_t w, int& answer);
    Leave opControl(GameShare* r, uint32_t w);
    Leave opControlGuide(GameShare* r, int t, int s);
    void opSpawnSetup(GameShare* r, uint32_t w);
    void opGive(uint32_t w);
    Leave opActor(GameShare* r, uint32_t w, int& answer);
    Leave opActorScreen(GameShare* r, int g, int a, int b);
    Leave opTask(GameShare* r, uint32_t w);
    Leave opAsk(GameShare* r, uint32_t w);
    Leave opSelect(GameShare* r, uint32_t w);
    void opPlace(GameShare* r, uint32_t w);
    void opHeroStrike(GameShare* r, uint32_t w);
    void opNpcState(GameShare* r, uint32_t w, bool mapState);
    // Waits in sub-step n on this word.
    static Leave wait(GameShare* r, int step);
    // Branches: the record runs its words of kind 9 (taken) or 10 from this word.
    static Leave branch(GameShare* r, bool taken);
    // Target of opcode 9: 1 the hero, 2 and above the first live NPC of that group.
    XObj* target(int g) const;
    // The map of a map field (0 = the current map) and an NPC field (0 = own script).
    int mapField(int v) const;
    static int npcField(const GameShare* r, int v) { return v == 0 ? r->nScriptIndex : v - 1; }
    // Text i of the record's script, null when missing.
    const char* text(const GameShare* r, int i) const;
    // A text split at line breaks, at most 250 lines; none for a missing or empty text.
    static std::vector<std::string> splitLines(const char* text);
    // Pans toward the speaker of a '$' header; 1 once the camera has arrived.
    int panToSpeaker(int group);
    void collectRetired();
    bool heldByDialog(const GameShare* record) const;
    void stepWaitWalk(GameShare* r);
    void stepTaskScreen(GameShare* r);
    static void advance(GameShare* r) {
        r->nStep = 0;
        r->nPc += 1;
    }
    std::vector<GameShare*> retired_;   // off the queue, not yet freed
    // ---- end scripts ----
};
