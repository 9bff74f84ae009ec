#pragma once
// Event scripts of the demo maps and the classes they and the stage need:
// the first stage's start (bars, a pan over the stage and back, speech with
// speakers and portraits, the monsters' stage set-up, the move lesson), the
// town villager's talks, the hazard classes (kinds 40-43) and the portrait
// class (kind 51) of the first stage.
namespace content {
struct MapFile;
}
struct DemoPack;

// Sprite classes and pictures of the hazards and portraits.
void addWorldScriptClasses(DemoPack& demo);

// Scripts and class entries of the first stage and of a town.
void addFirstStageScripts(content::MapFile& m);
void addVillagerScript(content::MapFile& m);

// Classes of the hazards (kinds 40-43) and of the portraits (kind 51).
constexpr int kDemoHazardClassFirst = 190;
constexpr int kDemoPortraitClass = 194;
