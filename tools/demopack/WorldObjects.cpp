#include "demopack/WorldObjects.h"

#include <string>
#include <vector>

#include "anim/CedsFile.h"
#include "content/ByteWriter.h"
#include "content/CedsWriter.h"
#include "content/KeyFrameWords.h"
#include "demopack/DemoPack.h"
#include "demopack/WorldScenery.h"

namespace {

using content::Box;

struct ClassLook {
    int cls;
    int picture;                 // picture id of the strip of frame variants
    int width, height;           // one variant
    int variants;                // frame variants in the strip
    uint32_t body, trim;         // colours
    int kind;                    // class kind (bits 4-9 of the class word)
    int delay;                   // frame delay (bits 0-3)
    int rows;                    // animation rows
    int framesPerRow;
    std::vector<int> attackRows; // rows whose second frame strikes
};

// A strip of simple figures: a body block that bobs one pixel per variant.
void drawStrip(DemoPack& demo, const ClassLook& c) {
    content::Picture p(c.width * c.variants, c.height, 0x00000000);
    for (int v = 0; v < c.variants; ++v) {
        const int x = v * c.width, bob = v % 2;
        p.fillRect(x + c.width / 6, c.height / 4 + bob, c.width * 2 / 3, c.height * 3 / 4 - bob, c.body);
        p.frameRect(x + c.width / 6, c.height / 4 + bob, c.width * 2 / 3, c.height * 3 / 4 - bob, 0x000000FF);
        p.fillRect(x + c.width / 4, c.height / 8 + bob, c.width / 2, c.height / 6, c.trim);
    }
    demo.savePng(p, std::to_string(c.picture) + ".png");
}

void addClass(DemoPack& demo, const ClassLook& c) {
    content::ContentPack& pack = demo.pack;
    content::ResourceIndex& idx = pack.index;
    drawStrip(demo, c);

    // Areas: the body box, then the attack boxes (two words per box).
    const Box body{-c.width / 3, -c.height, c.width / 3, 0};
    const int bodyArea = static_cast<int>(idx.areas.size());
    idx.areas.push_back(content::bodyAreaWord(body));
    const int attackArea = static_cast<int>(idx.areas.size());
    for (int32_t w : content::attackAreaWords({{0, -c.height * 2 / 3, c.width, -c.height / 4}})) idx.areas.push_back(w);

    std::vector<int> pieces;
    for (int v = 0; v < c.variants; ++v)
        pieces.push_back(pack.addPiece({c.picture, v * c.width, 0, c.width, c.height}));

    content::SpriteClass sc;
    sc.word = (c.kind << 4) | c.delay;
    ceds::File file;
    file.name = "class" + std::to_string(c.cls);
    file.tickUnit = 1;
    for (int v = 0; v < c.variants; ++v) {
        ceds::PieceRecord r;
        r.pictureId = static_cast<int16_t>(c.picture);
        r.srcX = static_cast<int16_t>(v * c.width);
        r.srcW = static_cast<int16_t>(c.width);
        r.srcH = static_cast<int16_t>(c.height);
        file.pieces.push_back(r);
    }
    for (int row = 0; row < c.rows; ++row) {
        bool strikes = false;
        for (int a : c.attackRows) strikes = strikes || a == row;
        std::vector<int16_t> ids;
        ceds::ActionRecord action;
        action.name = "row" + std::to_string(row);
        for (int f = 0; f < c.framesPerRow; ++f) {
            const int v = (row + f) % c.variants;
            const int word = content::keyFrameWord(strikes && f == 1 ? 1 : 0,
                                                   strikes && f == 1 ? attackArea : content::kNoAttackArea, bodyArea);
            ids.push_back(static_cast<int16_t>(pack.addFrame({{0, -c.height / 2, pieces[v]}}, true, word)));
            ceds::FrameRecord frame;
            frame.ticks = static_cast<uint8_t>(c.delay);
            frame.placed.push_back({static_cast<int16_t>(v), 0.0f, -c.height / 2.0f});
            action.frames.push_back(frame);
        }
        sc.sequences.push_back(ids);
        file.actions.push_back(action);
    }
    if (static_cast<int>(idx.classes.size()) <= c.cls) idx.classes.resize(static_cast<size_t>(c.cls) + 1);
    idx.classes[static_cast<size_t>(c.cls)] = sc;
    demo.ok = content::writeWholeFile(demo.path(std::to_string(c.cls) + ".cedS"), content::writeCeds(file)) && demo.ok;
}

}  // namespace

void addWorldObjects(DemoPack& demo) {
    // Hero rows cover idle, walk, hurt, death, the five-step combo (6-10), the
    // dizzy and flying rows; the monster's include appear (2), death (9) and attack (10).
    addClass(demo, {kDemoHeroClassA, kDemoObjectPictures[0], 48, 72, 4, 0x3060E0FF, 0xF0D0A0FF, 1, 3, 22, 2, {6, 7, 8, 9, 10}});
    addClass(demo, {kDemoHeroClassB, kDemoObjectPictures[1], 48, 72, 4, 0xC03070FF, 0xF0D0A0FF, 1, 3, 22, 2, {6, 7, 8, 9, 10}});
    // The monster's rows have 8 frames: walk (1), appear (2), hurt, death (9) and attack (10, striking at frame 1).
    addClass(demo, {kDemoMonsterClass, kDemoObjectPictures[3], 48, 48, 4, 0x40A040FF, 0xE0E020FF, 2, 3, 15, 8, {10}});
    // The town house and the other props and backdrops of the maps.
    addSceneryProps(demo);
}
