#pragma once
// A picture of small elements packed on shelves, each element a piece: the
// screens' demo content draws its buttons, boxes and numbers into one.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "content/ContentPack.h"
#include "content/PictureWriter.h"

namespace demo {

struct Atlas {
    Atlas(content::ContentPack* pack, int picture, int height = 1024)
        : pic(1024, height, 0x00000000), pack(pack), picture(picture) {}
    content::Picture pic;
    int x = 0, y = 0, shelf = 0;
    content::ContentPack* pack;
    int picture;   // picture id the pieces name
    // Draws a w x h region and answers its piece.
    int add(int w, int h, const std::function<void(content::Picture&, int, int)>& draw) {
        if (x + w > pic.width()) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        draw(pic, x, y);
        const int piece = pack->addPiece({picture, x, y, w, h});
        x += w + 2;
        shelf = std::max(shelf, h);
        return piece;
    }
    int box(int w, int h, uint32_t fill, uint32_t edge) {
        return add(w, h, [=](content::Picture& p, int px, int py) {
            p.fillRect(px, py, w, h, edge);
            p.fillRect(px + 3, py + 3, w - 6, h - 6, fill);
        });
    }
    int outline(int w, int h, uint32_t edge, int thick) {
        return add(w, h, [=](content::Picture& p, int px, int py) {
            for (int t = 0; t < thick; ++t) p.frameRect(px + t, py + t, w - 2 * t, h - 2 * t, edge);
        });
    }
    // A box with a number on it in white digits of `cell` pixels.
    int number(int w, int h, uint32_t fill, uint32_t edge, int value, int cell = 4) {
        return add(w, h, [=](content::Picture& p, int px, int py) {
            p.fillRect(px, py, w, h, edge);
            p.fillRect(px + 3, py + 3, w - 6, h - 6, fill);
            const std::string d = std::to_string(value);
            const int advance = 4 * cell;
            int cx = px + w / 2 - int(d.size()) * advance / 2;
            for (char c : d) {
                p.digit(cx, py + h / 2 - (5 * cell) / 2, c - '0', cell, 0xFFFFFFFF);
                cx += advance;
            }
        });
    }
};

}  // namespace demo
