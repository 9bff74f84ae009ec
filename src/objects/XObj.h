#pragma once
// The world object: monsters and NPCs are plain instances; the hero, the pet,
// projectiles and map buildings derive from it. It is a sprite node of the
// engine that owns one animation node (CCED_Sprite) for its looks and the
// game data the combat and AI code read: stat arrays, the frame table that
// animates it, the combat boxes of the current key frame and the hit numbers
// waiting to be shown. Map objects are "light": 3 attributes, 14 state bytes.
//
// Every array is a new[] array, so its element count is in its array header
// (GTW::arrayCount). The frame table belongs to the canvas's sprite classes.
#include <cstdint>
#include <string>

#include "engine/Sprite.h"

namespace GTW {
class Graphics;
class Vector;
}  // namespace GTW
namespace eng {
class Label;
}
class CCED_Sprite;
class Games;
class GameShare;
class GamesData;

// Sizes of the object arrays.
constexpr int kObjStatsCount = 6;
constexpr int kObjAttrsFull = 28, kObjAttrsLight = 3;
constexpr int kObjStateFull = 111, kObjStateLight = 14;
constexpr int kObjBonusesCount = 15;
constexpr int kBehaviourTimers = 10;
constexpr int kHitSlots = 256;   // one per projectile slot (GamesData's kMagicSlots)

// Row 255 (stored as -1 in the signed state byte) means no animation.
constexpr int8_t kNoRow = -1;

class XObj : public eng::Sprite {
public:
    XObj();
    explicit XObj(Games* g);
    ~XObj() override;
    XObj(const XObj&) = delete;
    XObj& operator=(const XObj&) = delete;

    using eng::Sprite::init;

    // ---- virtual operations, in slot order ----
    virtual void destory();
    virtual void reset();
    virtual void draw(GTW::Graphics* g, short* view);
    virtual void setData(int col, int row, short** frameTable, int type, int scriptIndex, int spriteId);
    virtual void doKey(int key, bool flag, int packedTouch) {}
    virtual int WhirlwindMove(int kind, signed char step) { return 0; }
    // World objects are drawn by the game's own passes, never by the engine.
    void draw(eng::DrawContext&) override {}

    // ---- fields, in declaration order ----
    CCED_Sprite* sprite = nullptr;          // kept alive by its layer
    uint8_t tintR = 255, tintG = 255, tintB = 255;
    eng::Label* nameLabel = nullptr;        // one reference held
    GameShare* share = nullptr;
    GamesData* gamesData = nullptr;
    Games* games = nullptr;
    GTW::Vector* vecSpare = nullptr;
    GTW::Vector* vecHitNumbers = nullptr;   // int[3] records {value, 1, critical multiplier %}
    GTW::Vector* vecPath = nullptr;
    int nSpriteId = -1;
    int nType = 0;                          // bits 0-3 frame delay, 4-9 kind, 16-31 passAble bytes
    int* stats = nullptr;                   // ObjStats (full objects)
    int16_t* attackBoxes = nullptr;         // 4 shorts per box
    short** frames = nullptr;               // per animation row its frame ids
    int16_t* magicFrames = nullptr;
    int16_t* bonuses = nullptr;             // ObjBonuses (full objects)
    int8_t** behaviours = nullptr;          // 32-byte AI records
    int16_t* attrs = nullptr;               // ObjAttrs
    int8_t* state = nullptr;                // ObjStateBytes
    int16_t nCoolDown1 = 0, nCoolDown2 = 0, nCoolDown3 = 0;
    int16_t nHudTimer = 0;
    int16_t nInvincible = 0;
    int16_t nMonsterRow = 0;
    int16_t nFrameHeight = 0, nFrameWidth = 0;
    uint8_t isSavedFlagA = 0;
    int16_t nSavedValue = 0;
    uint8_t nSavedByte = 0, isSavedFlagB = 0;
    uint8_t nAttackKind = 0;
    uint8_t nTitle = 0;
    int8_t nHitEffect = 0;
    uint8_t nKnockDir = 0;
    float fAnimTime = 0;
    uint8_t nKeyFlag = 1;
    int8_t* bodyBox = nullptr;              // 4 signed bytes {l, t, r, b}
    int8_t spots[10] = {};
    int8_t nCritRate = 0;
    uint8_t nEmoteFlag = 0, nEmote = 0, nEmoteFrame = 0;
    uint8_t isCameraTarget = 0;
    uint8_t isCameraFlagB = 0, isCameraFlagC = 0;   // the two flags beside it, cleared with it
    uint8_t isFull = 0;
    uint8_t isSavedFlagC = 0;
    uint8_t isOnScreenNow = 0;
    uint8_t isSkillHitEffect = 0;
    uint8_t isKnockedDown = 0;
    uint8_t hitBySlot[kHitSlots] = {};
    int8_t nHitEffectFlip = 0;
    int16_t nSavedShorts[6] = {};
    int nFacing = 1;
    int behaviourTimers[kBehaviourTimers][2] = {};
    std::string strLastTarget;
    int nHitCount = 0;
    int nBuffTimer = 0;
    uint8_t isBlocking = 0;
    int nKind = 0;
    uint8_t isPierced = 0;
    uint8_t isSpecialActive = 0;
    float fScale = 1.0f;
    int specialPhase[4] = {};
    int nEliteValue = 0;
    float fFrameTime = 1.0f / 30.0f;
    float fSpeedFactor = 1.0f;
    int nHurtWait = 0;                      // weather does not hurt the hero while above 0
    uint8_t* workBytes = nullptr;           // 4-byte working array of the per-tick run

    // ---- set-up ----
    // Allocates the arrays of a full or a light object (zero-filled), row 255.
    void init(bool full);
    // setData without a sprite (reused sprites of summoned monsters).
    void setOldData(int col, int row, short** frameTable, int type, int scriptIndex, int spriteId);
    void setPetData(int petClass);
    void setPetDataDraw(int petClass, int tag);

    // ---- queries ----
    bool isDead(bool checkKind) const;
    int getObjClass() const;
    static int checkType(XObj* o);
    static int checkType2(XObj* o);
    int getInsertY(int mode) const;
    short* getHeader() const;
    // Visibility against {left, top, right, bottom} in screen pixels.
    int isOnScreen(short* view);
    bool hitObj(short* box);
    int objKind() const { return (nType >> 4) & 63; }
    // Takes part in touches and hits. Row 255 means hidden or dead only for
    // objects that animate: map objects without frames (invisible trigger
    // objects) keep row 255 for good and are always active.
    bool isActive() const { return state && (!frames || state[7] != kNoRow); }
    int stateCount() const;
    int attrCount() const;
    bool isHero() const;
    bool isPet() const;
    // Row r of the frame table, null when there is none; its length in n.
    short* frameRow(int r, int* n) const;

    // ---- movement helpers ----
    void getAutoDir(signed char* dirs, int x, int y);
    void offsetMove(int distance, int dir);
    static int16_t* CalculateXYBySh(int x0, int y0, int x1, int y1, int x, int y, int step);
    int isOnRange(XObj* o, int type, int range);
    void getPos(int type);

    // ---- scripts ----
    int runTrigger(int kind);
    int runTrigger(int kind, int test);
    void setTrigger0(bool counted);

    // ---- animation states and combat boxes ----
    void setAction(int dir, int dir2, int action, bool useRow);
    int fillKeyFrameData(int row, int col, int type);
    void mirrorAttRect(short* box, int index, bool absolute);

    // ---- update: the per-tick run, its action states and the drawing (world-object engineer) ----
    int run(int key, int touch);
    GTW::Vector* vecAttackModes = nullptr;  // queued 29-byte attack records (new int8_t[29])
    uint8_t isActionDone = 0;
    uint8_t isFlying = 0;
    uint8_t isDying = 0;
    uint8_t isFrameHeld = 0;
    int nFrameHold = 0;
    uint8_t hitMarks[2] = {};
    int nMeteorCount = 0, nMeteorDelay = 0;
    uint8_t isManaDrain = 0;
    int nManaDrainDelay = 0, nManaDrainTicks = 0;
    int nReviveTimer = 0;
    int nIceTimer = 0;
    int nRevivedCount = 0;
    int nDashTicks = 0, nDashDir = 0;
    int nAiVariant = 0;
    uint8_t isHitByMagic = 0;
    // Length of the current row for stepping: its frames, or magicFrames when longer.
    int stepLength() const;
    void goIdle();
    void enterState(int s);
    // The strike of the current key frame with attack code c and skill record r.
    void keyFrameStrike(int code, short* record, bool frameTicked, bool lunge);
    // The attack-mode lunge: forward while the frame lies in the lunge frames.
    void attackModeLunge();
    // The hero's x kept inside the locked section of a segmented stage.
    int clampToSection(int x) const;
    // Moves to a pixel point; the grid cell follows.
    void moveTo(int x, int y);
    void clearPath();
    void clearAttackModes();
  private:
    // Work of the action states; they answer 1 when the run must answer 1 at once
    // and set `stop` when the run ends this tick without the input and lifetime steps.
    int runWalk(int kind, bool rowWrapped, bool frameTicked, bool& stop);
    void runHurt(int kind, bool rowWrapped, bool frameTicked);
    void runDeath(bool rowWrapped);
    void runSpecialState(int kind, bool rowWrapped, bool frameTicked);
    void runStatusEffects();
    void heroLunge();
    void makeProjectile(int x, int y, int type);
  public:
    // ---- end update ----

    // ---- effect overlays and floating numbers ----
    void playSoundEffect(int id, int group);
    void drawMagic(GTW::Graphics* g, short* view);
    void drawHit(GTW::Graphics* g, short* view);
    void drawBiaoQing(GTW::Graphics* g, short* view);
    void drawFuMo(GTW::Graphics* g, short* view);
    void drawBuffDebuff(GTW::Graphics* g, short* view);
    void drawJueXing(GTW::Graphics*, short*) {}
    void drawLingYu(GTW::Graphics*, short*) {}
    void setShaderMode(int) {}
    void drawDamageNumber(bool crit, bool other);
    void drawHpGoldNumer(int kind, int value);
    void removeDamageNumber();

    static int nDamageNumberCounter;   // 0-200
    static int nHpGoldCounter;         // 0-100

    // ---- combat: attack resolution, rolls, levels and deaths ----
    // Kinds of RunAttack.
    static constexpr int HIT_NORMAL = 3, HIT_SKILL_FRAME = 13, HIT_SKILL = 14, HIT_PET = 94, HIT_PET_SKILL = 95;
    int nHitEffectAngle = 0;            // rotation of the melee hit effect, 0-359
    int16_t nBossHitCount = 0;          // hits towards the boss's super-armour phase
    int16_t nArmorTimer = 0;
    uint8_t isArmored = 0;
    uint8_t isReflecting = 0;           // a monster's reflect phase
    int16_t nReflectTimer = 0;
    int16_t nReflectRate = 0;           // start chance of the reflect phase, percent
    uint8_t nEffectMode = 0;            // enchant status: 1 burning, 2 frost, 3 bound, 4 petrify, 5 absolute dodge
    int16_t nEffectTimer = 0;
    int16_t nBoundTimer = 0;
    uint8_t isAbsoluteDodge = 0;
    int nAbsoluteDodgeTime = 0;
    int nAbsoluteDodgeCd = 0;
    uint8_t isRevivable = 0;
    // ---- HUD: the facing the joystick asks for (hero input) ----
    int nFacingNext = 1;           // applied at the next turn
    uint8_t isFacingChanged = 0;
    // ---- end HUD ----
    // Resolves one attack box (world pixels) against every object of the game.
    void RunAttack(short* box, int kind, signed char direction, short* slot);
    // Hit roll against the target's dodge: true for a hit.
    bool AttackHitObj(XObj* target);
    // Critical roll: the damage percentage (100, or 150 + the critical bonus).
    int AttackProbability(XObj* target, int kind);
    // Base damage of the hero's skill (skill-table row).
    int getSkillStrenth(int skill);
    // A reflecting monster returns damage to the hero.
    void hanldeMonsterReflect(int damage);
    // Numbers of a monster-level row (story table / challenge table).
    void setLevel(int level, int row, int unused, bool levelUp);
    void setLevelRandom(int level, int row, int unused, bool levelUp);
    // Stage bookkeeping of a challenge death.
    void destoryRandom();
    // ---- end combat ----

protected:
    void placeOnGrid(int col, int row, int scriptIndex);
    void takeFrames(short** frameTable, int type, int spriteId);
    void finishPlacement();
    void hideSprite();
    int hurtRow(bool heroSide);
    void freeArrays();
};

// Deletes a world object (the list's XObjremoveAllElements): takes it off its
// layer and drops the owner's reference.
void deleteXObj(XObj* obj);
