#pragma once
// Sprite classes of the world objects in the demo maps: the two heroes
// (classes 0 and 1) and the monster (3), each with frame lists whose frames
// carry key-frame words (body and attack boxes), and one ".cedS" animation per
// class with an action per animation row; the town house (2) is a still
// picture among the scenery classes.
struct DemoPack;

void addWorldObjects(DemoPack& demo);

constexpr int kDemoHeroClassA = 0;
constexpr int kDemoHeroClassB = 1;
constexpr int kDemoHouseClass = 2;
constexpr int kDemoMonsterClass = 3;
// Pictures of those classes, which every demo map lists for the picture cache.
constexpr int kDemoObjectPictures[4] = {240, 241, 242, 243};
