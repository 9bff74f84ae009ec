/*
 * Constant data without logic: the audio file names and one music value per map. A sound id
 * becomes a row by subtracting 21, so id 65 is row 44, success.mp3. A name inserted in the middle
 * would shift the ids behind it and the group starts in the header. The include matters for
 * linking too: its extern declarations give both const arrays external linkage, which a const at
 * namespace scope lacks by default.
 */
#include "canvas/SoundTable.h"

// Order matters: sound ids and monster, story, voice and music numbers index it.
const char soundFiles[SoundTable::FILE_COUNT][SoundTable::ENTRY_BYTES] = {
    // 0-56: effects (sound ids 21-77; there is no 29.mp3)
    "20.mp3", "21.mp3", "22.mp3", "23.mp3", "24.mp3", "25.mp3",
    "26.mp3", "27.mp3", "28.mp3", "30.mp3", "31.mp3", "32.mp3",
    "33.mp3", "34.mp3", "35.mp3", "36.mp3", "37.mp3", "38.mp3",
    "39.mp3", "40.mp3", "41.mp3", "42.mp3", "43.mp3", "44.mp3",
    "45.mp3", "46.mp3", "47.mp3", "48.mp3", "49.mp3", "50.mp3",
    "51.mp3", "52.mp3", "baoqi.mp3", "sword.mp3", "quantao.mp3", "levelup.mp3",
    "pointer2.mp3", "opening.mp3", "win.mp3", "death.mp3", "stun.mp3", "bossalert.mp3",
    "soundGold.mp3", "addItem.mp3", "success.mp3", "zhandouliup.mp3", "sound_gamble.mp3", "gamble_result.mp3",
    "walk.mp3", "death.wav", "jiesuan.mp3", "fm_sound.wav", "fresh_monster.wav", "gogogo.mp3",
    "drinkHp.mp3", "open_6.mp3", "bossdefeat.mp3",
    // 57-77: monster sounds 0-20
    "m0.mp3", "m1.mp3", "m2.mp3", "m3.mp3", "m4.mp3", "m5.mp3",
    "m6.mp3", "m7.mp3", "m8.mp3", "m9.mp3", "m10.mp3", "m11.mp3",
    "m12.mp3", "m13.mp3", "m14.mp3", "m15.mp3", "m16.mp3", "m17.mp3",
    "m18.mp3", "m19.mp3", "m20.mp3",
    // 78-81: story sounds
    "cg1.mp3", "cg2.mp3", "cg3.mp3", "cg4.mp3",
    // 82-83: hero-choice voices
    "char_male.mp3", "char_female.mp3",
    // 84-86: music tracks 0-2
    "1.mp3", "2.mp3", "3.mp3",
    // 87: logo
    "logo.wav",
};

// Indexed by map number, 25 values to a row, so map 30 is the sixth value of the second row.
// Raising MAP_COUNT without adding values here still compiles and leaves the new maps at 0.
const signed char sound[SoundTable::MAP_COUNT] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};
