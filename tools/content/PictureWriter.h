#pragma once
// Pictures drawn by program, saved as PNG or JPEG.
#include <cstdint>
#include <string>
#include <vector>

namespace content {

class Picture {
public:
    Picture(int width, int height, uint32_t rgba = 0x00000000);
    int width() const { return width_; }
    int height() const { return height_; }
    // Colours are 0xRRGGBBAA.
    void fill(uint32_t rgba);
    void fillRect(int x, int y, int w, int h, uint32_t rgba);
    void frameRect(int x, int y, int w, int h, uint32_t rgba);
    // A vertical gradient from top to bottom colour.
    void gradient(uint32_t top, uint32_t bottom);
    // A 3x5 block digit (0-9) scaled by cell pixels.
    void digit(int x, int y, int d, int cell, uint32_t rgba);
    uint32_t pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    bool savePng(const std::string& path) const;
    bool saveJpg(const std::string& path, int quality = 90) const;

private:
    int width_, height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace content
