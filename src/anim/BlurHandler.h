#pragma once
// A sprite drawn through the blur effect program bound to "example_Blur.fsh".
// The program is rebuilt when the app returns to the foreground.
#include <string>

#include "engine/Sprite.h"

namespace eng {
class Texture;
}

class blurHandler : public eng::Sprite {
public:
    // New autoreleased blur sprite of the whole texture; null for a null
    // texture or a failed initialisation.
    static blurHandler* createWithTexture(eng::Texture* texture);
    static blurHandler* createWithTexture(eng::Texture* texture, const std::string& unusedName);
    static blurHandler* create(const std::string& file);
    static blurHandler* create(eng::Sprite* sprite);

    ~blurHandler() override;

    bool initWithTexture(eng::Texture* texture, const eng::Rect& rect) override;
    void draw(eng::DrawContext& ctx) override;

    // Blur step := (1 / width, 1 / height) x size.
    void setBlurSize(float size);
    // Rebuilds the effect program (after the graphics context came back).
    void listenBackToForeground();

    float blurStep[2] = {0, 0};         // uniform "blurSize"
    float subtractColour[4] = {0, 0, 0, 0};  // uniform "substract"
    int blurSizeLocation = -1;
    int substractLocation = -1;

    // Set for the stage blurs: the one-at-a-time flag is cleared when the
    // sprite goes, however it goes.
    bool isStageBlur = false;

private:
    void initProgram();
    bool observing_ = false;
};
