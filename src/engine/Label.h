#pragma once
// UTF-8 text in a named font at a pixel size. The content size is the
// rendered text's size; the texture comes from the TextCache and is tinted
// by the label's colour.
#include <string>

#include "engine/Node.h"

namespace eng {

class Texture;

class Label : public Node {
public:
    static Label* create(const std::string& text, const std::string& font, float size);
    // From the label pool; set font, size and text on it.
    static Label* createPooled();

    Label();
    ~Label() override;
    bool initWithString(const std::string& text, const std::string& font, float size);

    void setString(const std::string& text);
    void setString(const char* text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return font_; }
    void setFontSize(float size);
    float getFontSize() const { return size_; }
    // Font, size and text in one go (one cache look-up).
    void set(const char* font, float size, const char* text);

    void draw(DrawContext& ctx) override;
    void resetForReuse() override;

private:
    void refresh();
    std::string text_;
    std::string font_ = "Arial";
    float size_ = 26;
    Texture* texture_ = nullptr;
};

}  // namespace eng
