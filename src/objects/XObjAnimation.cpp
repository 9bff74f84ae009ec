// Animation states and combat boxes: setAction picks the animation row of an
// action state (and plays its sounds and camera effects), fillKeyFrameData
// decodes a frame's key-frame word into the body and attack boxes,
// mirrorAttRect turns an attack box for a left-facing object, hitObj tests a
// box against the body.
#include <algorithm>

#include "anim/CCED_Sprite.h"
#include "canvas/Catdisp.h"
#include "engine/ActionTransform.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "gtw/Memory.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "shell/SceneLayer.h"
#include "world/Games.h"

namespace {

constexpr int kFlyIndex = 20;    // first of the two flying rows
// The hero's class index is added to this, so each class has its own row for action 93.
constexpr int kBurstRowBase = 31;

// Zoom of a zoom step s.
float zoomFor(int s) {
    // Steps up to 10 zoom in and later ones zoom out: 4 gives 1.2, 10 gives 1.5 and 14 gives 0.8.
    const double z = s <= 10 ? 1.0 + 0.05 * s : 1.0 - 0.05 * (s - 10);
    return static_cast<float>(z);
}

// Sets the world layer up to scale about the hero's screen point.
eng::Node* worldAboutHero(Games* g) {
    eng::Node* world = getSceneLayer(LAYER_WORLD);
    if (!world || !g || !g->player || !g->player->attrs || !disp) return world;
    // At least 1, because the anchor below divides by the map size.
    const float mw = g->mapView.mapWidth > 0 ? g->mapView.mapWidth : 1;
    const float mh = g->mapView.mapHeight > 0 ? g->mapView.mapHeight : 1;
    const float hx = g->player->attrs[0];
    // Hero y counts from the top and layer y from the bottom: 200 on a screen 640 high gives 440.
    const float hy = static_cast<float>(disp->nScreenHeight) - g->player->attrs[1];
    world->setContentSize({mw, mh});
    world->setPosition(hx, hy);
    // The anchor is a fraction of the content size, so x 300 on a map 1200 wide gives 0.25. It
    // names the same point as the position, which keeps the layer from shifting at scale 1.
    world->setAnchorPoint({hx / mw, hy / mh});
    return world;
}

// Kind 0 does nothing, every kind from 1 shows the black layer, and kind 2 adds the speed lines.
void burstEffects(int kind) {
    if (kind == 2 && disp) {
        if (eng::Node* effects = getSceneLayer(LAYER_MAP_EFFECT)) {
            if (eng::ParticleSystem* lines = eng::ParticleSystem::create("speedline.plist")) {
                lines->setPosition(0, disp->nScreenHeight / 2.0f);
                lines->setBlendMode(eng::BlendMode::Additive);
                effects->addChild(lines, 0, 2);
            }
        }
    }
    if (kind >= 1) {
        if (eng::Node* screen = getSceneLayer(LAYER_SCREEN_EFFECT))
            if (eng::Node* black = screen->getChildByTag(TAG_BLACK_LAYER)) black->setVisible(true);
    }
}

// An answer of 0 means no sound, and the caller then plays none.
int swingSound(int heroClass, int step) {
    if (heroClass == 0) {
        switch (step) {
            case 0: case 2: return 21;
            case 1: return 22;
            case 3: return 23;
            case 4: return 24;
            default: return 0;
        }
    }
    switch (step) {
        case 0: case 2: return 25;
        case 1: return 26;
        case 3: return 27;
        case 4: return 28;
        case 5: return 29;
        default: return 0;
    }
}

// One of the two adjacent row values of the first battle pet's record; -1 without a pet.
int petRowValue(bool later) {
    if (!disp) return -1;
    const int slot = disp->nBattlePet[0];
    if (slot < 0 || slot >= 60) return -1;   // no pet, no pet value
    const PetRecord& p = disp->petRecords[slot];
    return later ? p.nPetValue17 : p.nPetValue6;
}

}  // namespace

// Records the directions and the action, then chooses the row and first frame that the drawing
// code reads from bytes 7 and 6. The early returns come after the recording, so the action can
// change while the picture stays.
void XObj::setAction(int dir, int dir2, int action, bool useRow) {
    if (!state) return;
    state[9] = static_cast<int8_t>(dir);
    state[11] = static_cast<int8_t>(dir2);
    state[10] = static_cast<int8_t>(action);
    // Directions outside both lists keep the present facing.
    if (dir == 1 || dir == 4 || dir == 5) nFacing = 1;
    else if (dir == 3 || dir == 6 || dir == 7) nFacing = 0;
    const bool full = stateCount() > kObjStateLight;
    if (full) state[43] = kNoRow;
    nKeyFlag = 1;
    // Objects without a frame table have no row to pick, yet their facing and action are already
    // updated.
    if (!frames) {
        state[7] = kNoRow;
        return;
    }
    // Light objects keep only 14 state bytes: the bytes past them read as 0.
    auto byte = [&](int i) -> int { return full ? state[i] : 0; };

    Games* g = games;
    XPlayer* hero = g ? g->player : nullptr;
    const int c = g ? g->nHeroIndex : 0;
    const int f = nFacing ? 1 : 0;
    // setPetData fills this byte as well, so the test can hold for a pet and not just for the
    // hero.
    const bool heroSide = state[13] == 1;
    const bool burst = heroSide && hero && hero->isBurst;
    int row = f;
    bool keepFrame = false;
    int frame = 0;

    switch (action) {
        case 0:
        case 7:
            row = useRow ? dir2 : (burst ? c + 32 : 0);
            // Going idle ends the combo, so the next attack starts again from step 0.
            state[12] = 0;
            fSpeedFactor = 1.0f;
            if (burst) {
                fScale = 1.2f;
                if (sprite) sprite->setScale(1.2f);
            }
            // Undoes a zoom started by action 14 or 108. Clearing the byte makes this happen once,
            // and a light object never gets here because its byte reads as 0.
            if (byte(96) >= 1) {
                if (eng::Node* world = worldAboutHero(g)) {
                    world->runAction(eng::ScaleTo::create(0.2f, 1.0f));
                    world->setPosition(0, 0);
                    world->setAnchorPoint({0, 0});
                }
                state[96] = 0;
            }
            break;
        case 1:
            row = burst ? c + 33 : 1;
            break;
        case 3:
            // The combo step selects the row: step 2 gives row 8, or 37 in a burst with class
            // index 1. The other side always uses row 10.
            if (heroSide) row = burst ? c + 34 + state[12] : state[12] + 6;
            else row = 10;
            if (hero) {
                // Every attacker turns by the hero's last attack key.
                const int key = hero->nLastAttackKey;
                if (key == -11 || key == -3 || key == -12 || key == 104) {
                    nFacing = 0;
                    eng::log("current is left");
                } else if (key == -10 || key == -4 || key == -13 || key == 106) {
                    nFacing = 1;
                    eng::log("current is right");
                }
            }
            if (hero && heroSide) {
                hero->isAttackStarted = 1;
                const int sound = swingSound(c, state[12]);
                if (sound && disp) disp->playSound(sound);
            }
            break;
        case 5:
            row = heroSide ? 5 : 9;
            if (!isHero() && disp) disp->playSound(70);
            break;
        case 6: row = heroSide ? f + 59 : f + 20; break;
        case 8:
            // Leaves before the row and frame are written, so a hit during phases 2 to 4 does not
            // interrupt the running animation, although byte 10 already holds 8.
            if (nKind == 2 && specialPhase[0] >= 2 && specialPhase[0] <= 4) return;
            row = hurtRow(heroSide);
            break;
        case 9: row = f + 12; break;
        case 11:
        case 12:
            // The frame counter carries over, so a change between the flying actions does not
            // restart the motion.
            keepFrame = true;
            row = kFlyIndex + f;
            break;
        case 13: row = byte(61); break;
        case 14:
            row = byte(61);
            // Byte 101 decides which action starts the zoom and the effects: 0 leaves them to
            // action 14, 1 or more to action 108.
            if (byte(101) == 0) {
                if (byte(96) >= 1)
                    if (eng::Node* world = worldAboutHero(g))
                        world->runAction(eng::ScaleTo::create(0.1f, zoomFor(byte(96))));
                burstEffects(byte(95));
            }
            break;
        case 93:
            keepFrame = true;
            row = c + kBurstRowBase;
            if (disp) disp->playSound(53);
            break;
        // Without a battle pet the value is -1, which is stored as kNoRow.
        case 94: row = petRowValue(true); break;
        case 95: row = petRowValue(false); break;
        case 96:
            row = 2;
            // Value 3 in byte 27 starts the boss intro; any other plays the arrival sound.
            if (byte(27) == 3) {
                if (disp) {
                    disp->isBossFight = 1;
                    disp->nBossIntroTimer = 90;
                }
            } else if (disp) {
                disp->playSoundFreshMonster();
            }
            break;
        case 97:
        case 101: row = 11; break;
        case 99: row = 12; break;
        case 100: row = 14; break;
        // Enters row 10 at frame 9, whereas action 103 plays the same row from frame 0.
        case 102: frame = 9; row = 10; break;
        case 103: row = 10; break;
        case 104: frame = byte(99); row = 9; break;
        // Becomes -1 in the signed byte, which is kNoRow and hides the object.
        case 105: row = 255; break;
        case 106:
        case 107:
        case 112: row = 1; break;
        case 108:
            row = byte(101);
            if (g) g->isTimeStop = 1;
            if (byte(101) >= 1) {
                if (byte(96) >= 1)
                    if (eng::Node* world = worldAboutHero(g))
                        world->runAction(eng::ScaleTo::create(0.5f, zoomFor(byte(96))));
                burstEffects(byte(95));
            }
            break;
        case 109: row = 5; break;
        case 110: row = 0; break;
        case 111: row = 16; break;
        default:
            row = f;
            state[12] = 0;
            break;
    }
    if (!keepFrame) state[6] = static_cast<int8_t>(frame);
    // Rows above 127 turn negative here, so hurtRow and isOnScreen cast the byte back to unsigned.
    state[7] = static_cast<int8_t>(row);
}

// Picks the row from the hit effect, the side and the row now showing. It must run before
// setAction stores the new row, because it reads the old one.
int XObj::hurtRow(bool heroSide) {
    const int current = static_cast<uint8_t>(state[7]);
    const int r = Games::getRand(100);
    // Repeated hits alternate: row 3 is followed by 4 or 6, and those two by 3, so each hit shows
    // as a new movement. From any other row the roll decides, for example 35 gives row 4, unless
    // plainSix asks for 6.
    auto mixed = [&](bool plainSix) {
        if (current == 3) return r > 49 ? 6 : 4;
        if (current == 4 || current == 6) return 3;
        if (plainSix) return 6;
        if (r < 20) return 3;
        if (r < 50) return 4;
        if (r < 70) return 6;
        return 3;
    };
    switch (nHitEffect) {
        case 1: case 2: case 3: case 4:
            return heroSide ? 3 : mixed(false);
        case 5:
            return heroSide ? 4 : 10;
        case 6: case 7: case 8: case 11:
            // The hero's side returns before the flag is set and is therefore never marked as
            // knocked down here.
            if (heroSide) return 4;
            isKnockedDown = 1;
            return r > 49 ? 10 : 8;
        case 10:
            if (heroSide) return 4;
            isKnockedDown = 1;
            return 8;
        case 12:
            return heroSide ? 4 : 7;
        default:
            return heroSide ? 3 : mixed(true);
    }
}

// Splits the key-frame word into a flag (bits 28 to 31), an attack index (14 to 27) and a body
// index (0 to 13), and decodes the part that type asks for. Returns 1 for the flag, 2 for attack
// boxes, 4 for the body and 0 when nothing was decoded.
int XObj::fillKeyFrameData(int row, int col, int type) {
    // Happens for every type, so asking for the flag or the body also wipes attack boxes decoded
    // earlier; type 1 has to come last if they are needed.
    if (attackBoxes) std::fill(attackBoxes, attackBoxes + GTW::arrayCount(attackBoxes), int16_t(0));
    int n = 0;
    short* frameIds = frameRow(row, &n);
    if (!frameIds || col < 0 || col >= n || !disp) return 0;
    const int w = disp->getKeyFrameData(frameIds[col]);
    if (w == -1) return 0;
    const uint32_t word = static_cast<uint32_t>(w);
    switch (type) {
        case 0:
            nKeyFlag = static_cast<uint8_t>(word >> 28);
            return 1;
        case 2: {
            const int i = static_cast<int>(word & 0x3FFF);
            // Index 255 means no body box, and the previous one stays in place.
            if (i == 255) return 0;
            const uint32_t a = static_cast<uint32_t>(disp->getArea(i));
            if (a == 0 || !bodyBox) return 0;
            // Each byte is stored with 128 added: the word 0x6030A080 decodes to -32, -80, 32, 0.
            bodyBox[0] = static_cast<int8_t>(static_cast<int>(a >> 24) - 128);
            bodyBox[1] = static_cast<int8_t>(static_cast<int>((a >> 16) & 0xFF) - 128);
            bodyBox[2] = static_cast<int8_t>(static_cast<int>((a >> 8) & 0xFF) - 128);
            bodyBox[3] = static_cast<int8_t>(static_cast<int>(a & 0xFF) - 128);
            return 4;
        }
        case 1: {
            const int i = static_cast<int>((word >> 14) & 0x3FFF);
            if (i == 2047) return 0;
            const uint32_t first = static_cast<uint32_t>(disp->getArea(i));
            if (first == 0) return 0;
            // The top five bits of the first word hold the box count, at most 31, above the
            // coordinates of the first corner.
            const int count = static_cast<int>(first >> 27);
            // Ends the life of any pointer into the old array, so callers must fetch attackBoxes
            // again after this call.
            delete[] attackBoxes;
            attackBoxes = new int16_t[static_cast<size_t>(4 * count)]();
            // Coordinates are ten bits with 512 added: 472 means -40, and the range is -512 to
            // 511.
            auto hiField = [](uint32_t v) { return static_cast<int16_t>(static_cast<int>((v >> 16) & 0x3FF) - 512); };
            auto loField = [](uint32_t v) { return static_cast<int16_t>(static_cast<int>(v & 0x3FF) - 512); };
            for (int k = 0; k < count; ++k) {
                // Missing words read as 0 (getArea answers 0 out of range).
                const uint32_t a = static_cast<uint32_t>(disp->getArea(i + 2 * k));
                const uint32_t b = static_cast<uint32_t>(disp->getArea(i + 2 * k + 1));
                attackBoxes[4 * k] = hiField(a);
                attackBoxes[4 * k + 1] = loField(a);
                attackBoxes[4 * k + 2] = hiField(b);
                attackBoxes[4 * k + 3] = loField(b);
            }
            return 2;
        }
        default:
            return 0;
    }
}

// Leaves the box untouched for an object facing right.
void XObj::mirrorAttRect(short* box, int index, bool absolute) {
    if (nFacing != 0 || !box || !attrs) return;
    const int x = attrs[0], y = attrs[1];
    if (absolute) {
        // Both edges are saved first because each new one comes from the opposite old one: with x
        // 100, a box from 110 to 150 becomes 50 to 90.
        const short l = box[0], r = box[2];
        box[0] = static_cast<short>(2 * x - r);
        box[2] = static_cast<short>(2 * x - l);
        return;
    }
    const int boxes = GTW::arrayCount(attackBoxes) / 4;
    if (index < 0 || index >= boxes) return;
    const int16_t* k = attackBoxes + 4 * index;
    // Here the box is rebuilt from the stored offsets and its old contents are ignored: offsets 10
    // to 50 at x 100 also give 50 to 90. Only x is mirrored.
    box[0] = static_cast<short>(x - k[2]);
    box[1] = static_cast<short>(y + k[1]);
    box[2] = static_cast<short>(x - k[0]);
    box[3] = static_cast<short>(y + k[3]);
}

bool XObj::hitObj(short* box) {
    if (!games || !attrs || !box) return false;
    int l, t, r, b;
    if (frames) {
        // Called without the kind check, so kinds above 44 can still be hit.
        if (isDead(false) || !bodyBox) return false;
        l = bodyBox[0];
        t = bodyBox[1];
        r = bodyBox[2];
        b = bodyBox[3];
    } else {
        const int w = games->mapHeader[MH_TILE_W] / 2, h = games->mapHeader[MH_TILE_H] / 2;
        // An object without frames is hit on its tile plus a margin of 2: a 32 by 32 tile reaches
        // 18 to each side.
        l = -w - 2;
        t = -h - 2;
        r = w + 2;
        b = h + 2;
    }
    int16_t p[2] = {0, 0};
    games->posToGrid(attrs[0], attrs[1], p, false);
    const int bl = p[0] + l, bt = p[1] + t, br = p[0] + r, bb = p[1] + b;
    // Overlap with positive width and height: touching edges do not count.
    return box[0] < br && bl < box[2] && box[1] < bb && bt < box[3];
}
