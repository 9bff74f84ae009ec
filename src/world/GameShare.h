// Event scripts: the game's system object and the trigger records it steps.
// Least form until the script machinery is built: records, the queue step
// that finishes a record, and the new game's map change of the global script.
#pragma once

#include <cstdint>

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
    // The spawn set-up word of a map-entry script: prepares the record's monster for the stage.
    void spawnSetup(GameShare* record, uint32_t word);
    // ---- end AI ----
};
