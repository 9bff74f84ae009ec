#pragma once
// The demo pack under construction: the packed resource files in memory plus
// the folder that loose asset files (pictures, sounds, maps) are written to.
// Each content family adds itself in a function of its own file.
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "content/ContentPack.h"
#include "content/PictureWriter.h"

struct DemoPack {
    explicit DemoPack(std::string dir) : dir(std::move(dir)) {}
    std::string dir;
    content::ContentPack pack;
    bool ok = true;

    std::string path(const std::string& name) const { return dir + "/" + name; }
    void savePng(const content::Picture& p, const std::string& name) { ok = claim(name) && p.savePng(path(name)) && ok; }
    void saveJpg(const content::Picture& p, const std::string& name) { ok = claim(name) && p.saveJpg(path(name)) && ok; }

    // Two families drawing the same picture id would silently replace each
    // other's pieces: every picture file is written once.
    bool claim(const std::string& name) {
        if (written.insert(name).second) return true;
        std::fprintf(stderr, "demopack: picture %s is written twice\n", name.c_str());
        return false;
    }
    std::set<std::string> written;
};

// Helpers the content families share: a piece of a picture's rectangle
// (opacity 0-255, rotation in degrees) and a frame of pairs; each answers its index.
namespace demo {
inline int piece(content::ContentPack& pack, int picture, int x, int y, int w, int h, int opacity = 255,
                 int rotation = 0) {
    content::Piece p;
    p.picture = picture;
    p.srcX = x;
    p.srcY = y;
    p.width = w;
    p.height = h;
    p.opacity = opacity;
    p.rotation = rotation;
    return pack.addPiece(p);
}
inline int16_t frame(content::ContentPack& pack, const std::vector<content::FramePair>& pairs) {
    return static_cast<int16_t>(pack.addFrame(pairs));
}
}  // namespace demo

// Content families of the canvas (one file each).
void addCanvasPictures(DemoPack& demo);    // numbered and named front-end pictures
void addCanvasIndex(DemoPack& demo);       // texts, areas, sprite classes, screen block, replaceable rows
void addCanvasScreenSets(DemoPack& demo);  // pieces, frames and all 64 screen animation sets
void addCanvasTables(DemoPack& demo);      // the 19 game tables
