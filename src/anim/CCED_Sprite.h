#pragma once
// Animated sprites of ".cedS" files. CCED_Sprite is an engine node that draws
// the current frame of its current action when the engine draws it; its owner
// picks the action and frame, and sets the tint, opacity and facing. Pictures
// can be replaced by id at load time (the hero's equipment look).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {
class Sprite;
}
namespace ceds {
struct File;
struct PieceRecord;
struct FrameRecord;
struct ActionRecord;
}  // namespace ceds

// A piece record as loaded; lives only while a sprite is being built.
class Patch_Data : public eng::Ref {
public:
    static Patch_Data* create(std::string name, int x, int y, int width, int height, float scaleX, float scaleY,
                              short rotation, short opacity);
    static Patch_Data* create(std::string name, eng::Rect rect, float scaleX, float scaleY, short rotation,
                              short opacity);

    std::string name;
    eng::Rect rect;
    float scaleX = 1, scaleY = 1;
    short rotation = 0;
    short opacity = 255;
};

// One placed piece: an engine sprite of the picture rectangle, drawn by its frame.
class CCED_Patchs : public eng::Node {
public:
    static CCED_Patchs* create(std::string& name, eng::Rect rect, float scaleX, float scaleY, short rotation,
                               short opacity);
    static CCED_Patchs* create(Patch_Data* data);
    ~CCED_Patchs() override;

    // Renders the piece's sprite at once, under the transform in force.
    void draw(eng::DrawContext& ctx) override;

    static bool isNeedccBlendFunc(std::string& name);
    static bool isNeedLoad8888(std::string& name);
    static bool isNeedLoad888(std::string& name);

    float scaleX = 1, scaleY = 1;
    eng::Sprite* sprite = nullptr;  // one reference held; null when the picture is missing
    float opacity = 255;            // the piece's own
};

class CCED_Frame : public eng::Node {
public:
    static CCED_Frame* create(const ceds::FrameRecord& record, const std::vector<Patch_Data*>& pieces);
    ~CCED_Frame() override;

    int getFreq() const { return ticks; }
    // Draws every piece tinted red; nothing draws a frame this way.
    void draw(eng::DrawContext& ctx) override;
    // Draws the frame's pieces with a tint and an opacity (255 keeps each piece's own).
    void drawFrame(eng::DrawContext& ctx, eng::Color3B tint, int opacity, bool flag);
    void setFrameGray(class CCED_Sprite* /*sprite*/) {}

    int unusedA = 150, unusedB = 250;
    int ticks = 0;
    std::vector<eng::Rect> boxesA, boxesB;
    std::vector<CCED_Patchs*> placed;  // each retained
};

class CCED_Action : public eng::Ref {
public:
    CCED_Action(int tickUnit) : tickUnit(tickUnit) {}
    ~CCED_Action() override;
    // The tick unit times the frame's ticks; the tick unit alone out of range.
    int getFreq(int frame) const;

    int tickUnit = 1;
    std::vector<CCED_Frame*> frames;  // each retained
};

class CCED_Sprite : public eng::Node {
public:
    // Reads the file; with both id lists, picture fromIds[i] is read from the
    // file of toIds[i] (the first i below both lengths that matches).
    CCED_Sprite(std::string file, std::vector<int>* fromIds, std::vector<int>* toIds);
    // Builds from records already read (tests, tools).
    CCED_Sprite(const ceds::File& file, std::vector<int>* fromIds, std::vector<int>* toIds);
    ~CCED_Sprite() override;

    void setAction(int i);
    void setFrameId(int f);
    int setFrameIdOver(int f);
    void setFrameDirction(int direction, bool flag);
    int getFrameSize() const;
    void setLastFrame();
    bool isPlayEnd() const { return isEnd; }
    void nextFrame();
    void setSprtieGray() {}

    void update(float dt) override;
    void draw(eng::DrawContext& ctx) override;

    int getActionCount() const { return static_cast<int>(actions.size()); }
    CCED_Action* currentAction() const;

    int ownerValueA = 100, ownerValueB = 100;  // kept for the owner
    int nAction = 0;
    int nFrame = 0;
    std::vector<CCED_Action*> actions;  // each retained
    bool isEnd = false;
    int nTick = 0;
    eng::Color3B tint;                  // white
    int nOpacity = 255;
    bool drawFlag = false;

private:
    void build(const ceds::File& file, std::vector<int>* fromIds, std::vector<int>* toIds);
};
