// Builds the demo pack: a small, complete and valid data set that the game
// reads by default. Usage: demopack <outdir>

#include <cstdio>
#include <filesystem>

#include "demopack/DemoPack.h"
#include "demopack/FrontendContent.h"  // front end
#include "demopack/WorldMaps.h"  // world
#include "demopack/WorldObjects.h"  // objects
#include "demopack/WorldObjectMarks.h"  // objects: marks, elite bar
#include "demopack/DialogBoxSet.h"  // dialog
#include "demopack/HeroTables.h"  // hero
#include "demopack/CombatEffects.h"  // combat
#include "demopack/CombatTables.h"  // combat
#include "demopack/GuideContent.h"  // tutorial guide
#include "demopack/HudContent.h"  // HUD
#include "content/DemoSounds.h"  // sounds
#include "demopack/ItemScreens.h"  // screens
#include "demopack/GachaStoreScreens.h"  // gacha, store, sign-in, leaderboard
#include "demopack/WorldScripts.h"  // scripts

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: demopack <outdir>\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    DemoPack demo(argv[1]);

    // ---- content families: one call line each, marked by its owner ----
    addCanvasIndex(demo);       // canvas
    addCanvasScreenSets(demo);  // canvas
    addCanvasTables(demo);      // canvas
    addHeroTables(demo);        // hero (replaces its generic tables)
    addCanvasPictures(demo);    // canvas
    addFrontendContent(demo);   // front end
    addWorldMaps(demo);         // world
    addWorldObjects(demo);      // objects
    addDialogBoxSet(demo);      // dialog (replaces the generic set 31)
    addCombatTables(demo);      // combat
    addCombatEffects(demo);     // combat
    addGuideContent(demo);      // tutorial guide (set 38, frames of sets 2 and 48, sets 26, 33, 62)
    addHudContent(demo);        // HUD (frames of sets 2, 48, 60 by index; the HUD's effect sets)
    addWorldObjectMarks(demo);  // objects: marks, elite bar (extends frame 1 of set 2: after the guide)
    demo.ok = content::writeDemoSounds(demo.dir) && demo.ok;  // sounds: one file per sound-table entry
    addItemScreens(demo);       // screens: status, bag, options, pause, death
    addItemTables(demo);        // screens: affixes and the bag's rows (after the hero's tables)
    addGachaStoreScreens(demo);  // gacha, store, sign-in, leaderboard (sets 14, 17 frame 2, 27, 36, 53-57, 61)
    addGachaStoreTables(demo);   // the gamble table; store suits and sign-in pets (after the bag's rows)
    addWorldScriptClasses(demo);  // scripts
    // ---- end content families ----

    demo.ok = demo.pack.write(demo.dir) && demo.ok;
    if (!demo.ok) {
        std::fprintf(stderr, "demopack: writing %s failed\n", argv[1]);
        return 1;
    }
    return 0;
}
