#pragma once
// The world object: a sprite node of the engine with the game's virtual
// operations in this slot order. Minimal for now: the bodies are empty.
#include <cstdint>

#include "engine/Sprite.h"

namespace GTW {
class Graphics;
}
class Games;

class XObj : public eng::Sprite {
public:
    XObj() = default;
    ~XObj() override;
    using eng::Sprite::draw;
    using eng::Sprite::init;

    virtual void destory();
    virtual void reset();
    virtual void draw(GTW::Graphics* g, short* view);
    virtual void setData(int a, int b, short** data, int c, int d, int e);
    virtual void doKey(int key, bool flag, int packedTouch);
    virtual void WhirlwindMove(int a, signed char b);

    // ---- world: fields and operations the running game uses (world engineer) ----
    // Least forms until the world object is built; names as the world object has them.
    Games* games = nullptr;
    uint8_t tintR = 255, tintG = 255, tintB = 255;
    int nType = 0;                 // bits 0-3 frame delay, 4-9 kind
    int* stats = nullptr;          // int[6] (full objects)
    short** frames = nullptr;      // frame table; null for map objects that do not animate
    int16_t* bonuses = nullptr;    // s16[15] (full objects)
    int16_t* attrs = nullptr;      // s16[28] full, s16[3] light; 0/1 = x/y
    int8_t* state = nullptr;       // s8[111] full, s8[14] light
    int16_t nInvincible = 0;       // hit-immunity countdown
    int8_t bodyBox[4] = {};        // body box of the current key frame
    uint8_t isFull = 0;
    uint8_t isBlocking = 0;        // kind-50 objects block only while set
    int nKind = 0;                 // copy of the kind bits of nType
    // Allocates the arrays (full or light); state[7] := 255.
    void init(bool full);
    // Kind bits of the type word.
    int objKind() const { return (nType >> 4) & 63; }
    // Animation row shown (state[7] not 255).
    bool isActive() const;
    // Body overlap test of box {x1, y1, x2, y2}.
    bool hitObj(short* box);
    // Raises the object's scripts of that trigger kind; non-zero when one runs.
    int runTrigger(int kind);
    // Whether a script of that kind would run (nothing runs).
    int runTrigger(int kind, int unused);
    // Per-tick update; non-zero when the rest of the play tick must not run.
    int run(int key, int touch);
    void setAction(int dir, int dir2, int action, bool useRow);
    // Frees what init() allocated when the object goes.
    struct WorldArrays {
        XObj* owner;
        ~WorldArrays();
    } worldArrays{this};
    // ---- end world ----
};

// Deletes a world object (the list's XObjremoveAllElements): takes it off its
// layer and drops the owner's reference.
void deleteXObj(XObj* obj);
