/*
 * Turns the records of an animation file into a tree of actions, frames and placed pieces, then
 * plays and draws it. Building makes one temporary Patch_Data for each piece record; frames pick
 * from these by index and create a sprite of their own for each placement. Every level holds one
 * reference on the level below and releases it in its destructor. In play, update counts ticks and
 * moves nFrame on, while draw shows the frame that nAction and nFrame select, with the current
 * tint and opacity.
 */
#include "anim/CCED_Sprite.h"

#include <algorithm>

#include "anim/CedsFile.h"
#include "canvas/GameText.h"
#include "engine/DrawContext.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "gtw/InputStream.h"

namespace {

bool inList(const std::string (&list)[100], const std::string& name) {
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// Without both lists the id is kept. The first match ends the search, so a replaced id is not
// looked up again: fromIds {3, 5} and toIds {5, 9} turn id 3 into "5.png", not "9.png".
std::string pictureName(int id, const std::vector<int>* fromIds, const std::vector<int>* toIds) {
    if (fromIds && toIds) {
        size_t n = std::min(fromIds->size(), toIds->size());
        for (size_t i = 0; i < n; ++i) {
            if ((*fromIds)[i] == id) {
                id = (*toIds)[i];
                break;
            }
        }
    }
    return std::to_string(id) + ".png";
}

}  // namespace

// ---- Patch_Data ----

Patch_Data* Patch_Data::create(std::string name, int x, int y, int width, int height, float scaleX, float scaleY,
                               short rotation, short opacity) {
    return create(std::move(name), eng::Rect{float(x), float(y), float(width), float(height)}, scaleX, scaleY,
                  rotation, opacity);
}

Patch_Data* Patch_Data::create(std::string name, eng::Rect rect, float scaleX, float scaleY, short rotation,
                               short opacity) {
    auto* p = new Patch_Data();
    p->name = std::move(name);
    p->rect = rect;
    p->scaleX = scaleX;
    p->scaleY = scaleY;
    p->rotation = rotation;
    p->opacity = opacity;
    p->autorelease();
    return p;
}

// ---- CCED_Patchs ----

CCED_Patchs* CCED_Patchs::create(std::string& name, eng::Rect rect, float scaleX, float scaleY, short rotation,
                                 short opacity) {
    auto* piece = new CCED_Patchs();
    piece->scaleX = scaleX;
    piece->scaleY = scaleY;
    piece->opacity = opacity;
    eng::Texture::setDefaultPixelFormat(eng::PixelFormat::RGBA8888);
    eng::Sprite* sprite = eng::Sprite::create(name, rect);
    if (!sprite && name.size() >= 3) {
        // Swaps the last three characters: "12.png" becomes "12.jpg". The blend list below is
        // still searched by the original name.
        std::string jpg = name.substr(0, name.size() - 3) + "jpg";
        sprite = eng::Sprite::create(jpg, rect);
    }
    if (sprite) {
        sprite->setScale(scaleX, scaleY);
        sprite->setRotation(rotation);
        sprite->setOpacity(static_cast<uint8_t>(opacity & 0xFF));
        sprite->retain();
        if (isNeedccBlendFunc(name)) sprite->setBlendMode(eng::BlendMode::Additive);
    }
    piece->sprite = sprite;
    piece->autorelease();
    return piece;
}

CCED_Patchs* CCED_Patchs::create(Patch_Data* d) { return create(d->name, d->rect, d->scaleX, d->scaleY, d->rotation, d->opacity); }

CCED_Patchs::~CCED_Patchs() {
    if (sprite) sprite->release();
}

void CCED_Patchs::draw(eng::DrawContext& ctx) {
    if (sprite) sprite->visit(ctx);
}

bool CCED_Patchs::isNeedccBlendFunc(std::string& name) { return inList(GameText::strBlendPic, name); }
bool CCED_Patchs::isNeedLoad8888(std::string& name) { return inList(GameText::strPic8888, name); }
bool CCED_Patchs::isNeedLoad888(std::string& name) { return inList(GameText::strPic888, name); }

// ---- CCED_Frame ----

CCED_Frame* CCED_Frame::create(const ceds::FrameRecord& r, const std::vector<Patch_Data*>& pieces) {
    auto* frame = new CCED_Frame();
    frame->ticks = r.ticks;
    for (const ceds::BoxRecord& b : r.boxesA) frame->boxesA.push_back({float(b.x), float(b.y), float(b.w), float(b.h)});
    for (const ceds::BoxRecord& b : r.boxesB) frame->boxesB.push_back({float(b.x), float(b.y), float(b.w), float(b.h)});
    for (const ceds::PlacedPiece& p : r.placed) {
        // The index comes from the file, so it is checked before pieces is read; a bad one costs
        // only that placement, not the frame.
        if (p.piece < 0 || p.piece >= static_cast<int>(pieces.size())) {
            eng::log("ceds: frame places piece %d of %zu; skipped", p.piece, pieces.size());
            continue;
        }
        CCED_Patchs* piece = CCED_Patchs::create(pieces[p.piece]);
        // The file's y grows downwards, the engine's upwards.
        if (piece->sprite) piece->sprite->setPosition(p.x, -p.y);
        piece->retain();
        frame->placed.push_back(piece);
    }
    frame->autorelease();
    return frame;
}

CCED_Frame::~CCED_Frame() {
    for (CCED_Patchs* p : placed) p->release();
}

void CCED_Frame::draw(eng::DrawContext& ctx) {
    for (CCED_Patchs* p : placed) {
        if (!p->sprite) continue;
        p->sprite->setColor(eng::Color3B{255, 0, 0});
        p->sprite->visit(ctx);
    }
}

void CCED_Frame::drawFrame(eng::DrawContext& ctx, eng::Color3B tint, int alpha, bool /*flag*/) {
    for (CCED_Patchs* p : placed) {
        eng::Sprite* s = p->sprite;
        // A piece with opacity 0 is skipped before alpha is applied, so the invisible marker
        // pieces stay hidden even when the caller asks for another opacity.
        if (!s || s->getOpacity() == 0) continue;
        s->setColor(tint);
        // alpha replaces the piece's opacity and does not scale it: a piece of 128 drawn with
        // alpha 100 shows at 100, then goes back to 128 from p->opacity. Without that reset a
        // later draw with 255 would still show 100.
        if (alpha != 255) s->setOpacity(static_cast<uint8_t>(alpha & 0xFF));
        s->visit(ctx);
        s->setColor(eng::Color3B{255, 255, 255});
        s->setOpacity(static_cast<uint8_t>(static_cast<int>(p->opacity) & 0xFF));
    }
}

// ---- CCED_Action ----

CCED_Action::~CCED_Action() {
    for (CCED_Frame* f : frames) f->release();
}

int CCED_Action::getFreq(int frame) const {
    if (frame < 0 || frame >= static_cast<int>(frames.size())) return tickUnit;
    // A tick unit of 2 and a frame of 3 ticks give 6 updates.
    return tickUnit * frames[frame]->getFreq();
}

// ---- CCED_Sprite ----

CCED_Sprite::CCED_Sprite(std::string file, std::vector<int>* fromIds, std::vector<int>* toIds) {
    ceds::File records;
    GTW::InputStream in;
    if (!in.openinputStream(file.c_str())) {
        eng::log("ceds: cannot open %s", file.c_str());
        return;
    }
    if (!ceds::read(in, records)) eng::log("ceds: %s is short or damaged; kept what was sound", file.c_str());
    in.closeinputStream();
    if (records.pieces.empty()) eng::log("-1error ceds:%s", file.c_str());
    build(records, fromIds, toIds);
}

CCED_Sprite::CCED_Sprite(const ceds::File& file, std::vector<int>* fromIds, std::vector<int>* toIds) {
    build(file, fromIds, toIds);
}

void CCED_Sprite::build(const ceds::File& file, std::vector<int>* fromIds, std::vector<int>* toIds) {
    std::vector<Patch_Data*> pieces;
    pieces.reserve(file.pieces.size());
    for (const ceds::PieceRecord& r : file.pieces) {
        // Opacity 0 makes drawFrame pass over the marker piece, yet it still gets an entry, so the
        // indices in the file's placements stay lined up with pieces.
        short opacity = r.pictureId == ceds::kInvisiblePicture ? 0 : r.opacity;
        Patch_Data* d = Patch_Data::create(pictureName(r.pictureId, fromIds, toIds), r.srcX, r.srcY, r.srcW,
                                           r.srcH, r.scaleX, r.scaleY, r.rotation, opacity);
        d->retain();
        pieces.push_back(d);
    }
    for (const ceds::ActionRecord& a : file.actions) {
        // No retain here: the reference from new is the one the destructor releases.
        auto* action = new CCED_Action(file.tickUnit);
        for (const ceds::FrameRecord& f : a.frames) {
            CCED_Frame* frame = CCED_Frame::create(f, pieces);
            frame->retain();
            action->frames.push_back(frame);
        }
        actions.push_back(action);
    }
    // The placed pieces keep their own engine sprites.
    for (Patch_Data* d : pieces) d->release();
}

CCED_Sprite::~CCED_Sprite() {
    for (CCED_Action* a : actions) a->release();
}

CCED_Action* CCED_Sprite::currentAction() const {
    if (nAction < 0 || nAction >= static_cast<int>(actions.size())) return nullptr;
    return actions[nAction];
}

// An index out of range leaves the present action playing. A valid one restarts from frame 0, even
// when it is already the current action.
void CCED_Sprite::setAction(int i) {
    if (i < 0 || i >= static_cast<int>(actions.size())) return;
    nAction = i;
    nFrame = 0;
    nTick = 0;
    isEnd = false;
}

// Answers 1 when f had to be replaced by the last frame. The unsigned comparison catches negative
// values too: with 4 frames, both -1 and 7 give frame 3.
int CCED_Sprite::setFrameIdOver(int f) {
    CCED_Action* a = currentAction();
    if (!a) return 0;
    unsigned count = static_cast<unsigned>(a->frames.size());
    if (static_cast<unsigned>(f) >= count) {
        nFrame = static_cast<int>(count) - 1;
        return 1;
    }
    nFrame = f;
    return 0;
}

void CCED_Sprite::setFrameId(int f) { setFrameIdOver(f); }

void CCED_Sprite::setFrameDirction(int direction, bool flag) {
    bool turned = flag ? direction == 1 : direction == 0;
    setRotationY(turned ? 180.0f : 0.0f);
}

int CCED_Sprite::getFrameSize() const {
    CCED_Action* a = currentAction();
    return a ? static_cast<int>(a->frames.size()) : 0;
}

void CCED_Sprite::setLastFrame() { nFrame = getFrameSize() - 1; }

// Wraps to frame 0 after the last frame and sets isEnd, which the next step clears again if the
// action has more than one frame. With a single frame it stays set.
void CCED_Sprite::nextFrame() {
    ++nFrame;
    if (nFrame >= getFrameSize()) {
        nFrame = 0;
        isEnd = true;
    } else {
        isEnd = false;
    }
}

void CCED_Sprite::update(float /*dt*/) {
    CCED_Action* a = currentAction();
    if (!a) return;
    ++nTick;
    // The >= lets a frame whose product is 0 or less move on at each update, and covers a frame
    // change that leaves nTick above the new limit.
    if (nTick >= a->getFreq(nFrame)) {
        nTick = 0;
        nextFrame();
    }
}

void CCED_Sprite::draw(eng::DrawContext& ctx) {
    CCED_Action* a = currentAction();
    // setFrameIdOver and setLastFrame leave nFrame at -1 when the action has no frames, so both
    // ends are checked.
    if (!a || nFrame < 0 || nFrame >= static_cast<int>(a->frames.size())) return;
    a->frames[nFrame]->drawFrame(ctx, tint, nOpacity, drawFlag);
}
