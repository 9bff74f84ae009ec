#pragma once
// The demo pack under construction: the packed resource files in memory plus
// the folder that loose asset files (pictures, sounds, maps) are written to.
// Each content family adds itself in a function of its own file.
#include <string>

#include "content/ContentPack.h"
#include "content/PictureWriter.h"

struct DemoPack {
    explicit DemoPack(std::string dir) : dir(std::move(dir)) {}
    std::string dir;
    content::ContentPack pack;
    bool ok = true;

    std::string path(const std::string& name) const { return dir + "/" + name; }
    void savePng(const content::Picture& p, const std::string& name) { ok = p.savePng(path(name)) && ok; }
    void saveJpg(const content::Picture& p, const std::string& name) { ok = p.saveJpg(path(name)) && ok; }
};

// Content families of the canvas (one file each).
void addCanvasPictures(DemoPack& demo);    // numbered and named front-end pictures
void addCanvasIndex(DemoPack& demo);       // texts, areas, sprite classes, screen block, replaceable rows
void addCanvasScreenSets(DemoPack& demo);  // pieces, frames and all 64 screen animation sets
void addCanvasTables(DemoPack& demo);      // the 19 game tables
