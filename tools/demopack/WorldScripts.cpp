/*
 * Draws the hazard and portrait strips, registers them as sprite classes in the demo pack, and
 * fills map files with event scripts that use them. The class half turns each strip into a picture
 * file, pieces, frames and frame lists. The script half sets texts and assembled words on a map,
 * where a word line picks a text by its position in the list. The two halves meet in the class and
 * picture numbers, so a change to one must reach the other.
 */
#include "demopack/WorldScripts.h"

#include <string>
#include <vector>

#include "content/KeyFrameWords.h"
#include "content/MapFileWriter.h"
#include "content/ScriptAssembler.h"
#include "demopack/DemoPack.h"
#include "demopack/WorldMaps.h"

namespace {

// Ground pictures take 260 plus the map number, so a map numbered 30 or higher would run into this
// range.
constexpr int kHazardPictureFirst = 290;
constexpr int kPortraitPicture = 294;

// A still class: one frame list per variant of a strip, every frame with
// the body box as its key frame.
void addStripClass(DemoPack& demo, int cls, int kind, int picture, const content::Picture& strip, int w, int h,
                   const content::Box& body, bool listPerVariant) {
    content::ContentPack& pack = demo.pack;
    demo.savePng(strip, std::to_string(picture) + ".png");
    // The index is read before the push, so it names the box added next; the frames of the strip
    // share it through one key word.
    const int area = static_cast<int>(pack.index.areas.size());
    pack.index.areas.push_back(content::bodyAreaWord(body));
    const int key = content::keyFrameWord(0, content::kNoAttackArea, area);
    content::SpriteClass sc;
    // The kind sits above the low four bits, which hold 2: kind 40 gives 642.
    sc.word = kind << 4 | 2;
    std::vector<int16_t> all;
    for (int v = 0; v < strip.width() / w; ++v) {
        const int piece = pack.addPiece({picture, v * w, 0, w, h});
        // The offset lifts the piece by half its height, so its lower edge meets the origin, where
        // the body box ends too: -24 for a 48-high hazard.
        const int16_t frame = static_cast<int16_t>(pack.addFrame({{0, -h / 2, piece}}, true, key));
        // With a list per variant the three portraits become lists 0, 1 and 2 of one frame each;
        // otherwise the four hazard frames form one list that plays through.
        if (listPerVariant) sc.sequences.push_back({frame});
        else all.push_back(frame);
    }
    if (!listPerVariant) sc.sequences.push_back(all);
    // The table only grows: class 190 needs 191 entries, and skipped numbers stay default entries.
    if (static_cast<int>(pack.index.classes.size()) <= cls) pack.index.classes.resize(static_cast<size_t>(cls) + 1);
    pack.index.classes[static_cast<size_t>(cls)] = sc;
}

// Flames (40), spikes (41), a poison pool (42) and a rolling log (43), four
// frames each.
content::Picture hazardStrip(int kind) {
    constexpr int w = 48, h = 48;
    content::Picture p(w * 4, h);
    for (int v = 0; v < 4; ++v) {
        const int x = v * w;
        switch (kind) {
            case 40:
                // Top and height change together, so the flame grows upward while its foot stays
                // at 48: 20 + 28 in frame 0, 17 + 31 in frame 3.
                p.fillRect(x + 10, 20 - v, 28, 28 + v, 0xE04010FF);
                p.fillRect(x + 16, 28 - v, 16, 20 + v, 0xF0C020FF);
                break;
            case 41:
                // Neighbouring spikes start at 24 and 28 and swap heights with each frame.
                for (int s = 0; s < 4; ++s) p.fillRect(x + 4 + s * 11, 24 + (s + v) % 2 * 4, 6, 24, 0xB0B0C0FF);
                break;
            case 42:
                p.fillRect(x + 2, 34, 44, 14, 0x60C040C0);
                p.fillRect(x + 8 + v * 6, 30, 8, 6, 0x80E060FF);
                break;
            default:
                p.fillRect(x + 4, 20, 40, 28, 0x805030FF);
                p.frameRect(x + 4, 20, 40, 28, 0x402010FF);
                p.fillRect(x + 10 + v * 7, 26, 6, 16, 0x603818FF);
                break;
        }
    }
    return p;
}

// Faces for the speech lines: the two heroes, then the scout.
content::Picture portraitStrip() {
    constexpr int w = 96, h = 96;
    const uint32_t skin = 0xF0D0A0FF;
    // The order here fixes which frame list shows which face.
    const uint32_t hair[3] = {0x3060E0FF, 0xC03070FF, 0x40A040FF};
    content::Picture p(w * 3, h);
    for (int v = 0; v < 3; ++v) {
        const int x = v * w;
        p.fillRect(x + 16, 20, 64, 70, skin);
        p.fillRect(x + 12, 8, 72, 22, hair[v]);
        p.fillRect(x + 30, 46, 10, 8, 0x202020FF);
        p.fillRect(x + 56, 46, 10, 8, 0x202020FF);
        p.frameRect(x + 16, 20, 64, 70, 0x000000FF);
    }
    return p;
}

}  // namespace

void addWorldScriptClasses(DemoPack& demo) {
    // Kind, class and picture step together: k = 2 gives kind 42, class 192, picture 292.
    for (int k = 0; k < 4; ++k)
        addStripClass(demo, kDemoHazardClassFirst + k, 40 + k, kHazardPictureFirst + k, hazardStrip(40 + k), 48, 48,
                      {-20, -40, 20, 0}, false);
    addStripClass(demo, kDemoPortraitClass, 51, kPortraitPicture, portraitStrip(), 96, 96, {-40, -90, 40, 0}, true);
}

void addFirstStageScripts(content::MapFile& m) {
    for (int k = 0; k < 4; ++k) m.npcClasses.push_back(static_cast<int16_t>(kDemoHazardClassFirst + k));
    m.npcClasses.push_back(kDemoPortraitClass);
    // The bound is inclusive to take in the portrait picture, 290 + 4.
    for (int k = 0; k <= 4; ++k) m.pictureIds.push_back(static_cast<int16_t>(kHazardPictureFirst + k));
    // Script 1 is the map start. The monsters are NPC number 2 and run script 2
    // (an object's group becomes its script number; group 1 is the hero's side),
    // whose map-entry set-up word readies them for the stage.
    if (m.scripts.size() < 2) m.scripts.resize(2);
    content::MapScript& start = m.scripts[0];
    // The first two literals have no comma between them, so they join into text 0 with two lines;
    // a comma would move the hero's answer from text 1 to text 2.
    start.texts = {
        "@0003$7Scout:Monsters gather by the hut at the end of the path.\n"
        "@0003$7Scout:They wait until you are ready.",
        "@0088$88:Then I had better learn to move first.",
    };
    start.words = content::assembleOrDie(R"(
        12 0 ACTOR sub=5 g=2 a=1                     # the bars open
        12 0 ACTOR sub=5 g=5 a=25 b=6                # pan over the stage to the hut
        12 0 TEXT text=0 textKind=1                  # the scout speaks
        12 0 ACTOR sub=5 g=5 a=3 b=6                 # pan back to the hero
        12 0 TEXT text=1 textKind=1                  # the hero answers
        12 0 ACTOR sub=5 g=2 a=0                     # the bars close
        12 0 CONTROL group=7 s=8 t=62 d=-14          # the banner (screen animation set 62)
        12 0 CONTROL group=2 t=18                    # the move lesson
    )");
    content::MapScript& monsters = m.scripts[1];
    // Words already present are kept, unlike those of script 1, which are replaced.
    if (monsters.words.empty()) monsters.words = content::assembleOrDie("1 0 SPAWN_SETUP levelKind=0 level=0 dir=0");
}

void addVillagerScript(content::MapFile& m) {
    content::MapScript s;
    s.texts = {
        "$7Villager:Welcome, traveller.",
        "Take 500 gold for the road?",
        "$7Villager:The first stage waits beyond the gate.",
        "Go to the first stage now?",
    };
    // The state changes under the same 7 1 as the question, not under the 9 1 of a yes, so the
    // gold is offered once whatever the answer.
    s.words = content::assembleOrDie(R"(
        7 1 TEXT text=0 textKind=2                  # first talk
        7 1 ASK text=1
        9 1 GIVE k=0 id=1 count=105                 # yes: 500 gold
        7 1 NPC_STATE map=0 npc=0 state=2           # the next talk differs
        7 2 TEXT text=2 textKind=2                  # later talks
        7 2 ASK text=3
        9 2 MAP_CHANGE mode=0 a=4                   # yes: to the first stage
        9 2 MAP_CHANGE mode=1 a=4 b=6 dir=1
    )");
    // Appended at the end, so its script number depends on how many scripts the map already holds.
    m.scripts.push_back(s);
}
