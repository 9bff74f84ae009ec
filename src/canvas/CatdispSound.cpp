// Sounds by table index: settings switches, the three music tracks, preload
// groups, monster sounds of the map and the spaced-out repeats.
#include "anim/CommonAnimation.h"
#include "canvas/Catdisp.h"
#include "canvas/SoundTable.h"
#include "engine/Log.h"
#include "shell/BaseMusic.h"
#include "world/Games.h"

namespace {

// Turns sound numbers into entries of soundFiles and passes the file names to baseMusic. Music,
// logo and story sounds obey isMusicOn, while voices, monsters and other effects obey isSoundOn.
// Monster sounds go through a list: setMonsterSound notes them, loadMonsterSound loads what is
// noted, and freeMonsterSound unloads them and empties the list. Numbers from callers are checked
// before the file table is read, and bad ones are reported and dropped. Without baseMusic nothing
// is loaded or played.
bool validEntry(int entry, const char* what, int value) {
    if (entry >= 0 && entry < SoundTable::FILE_COUNT) return true;
    eng::log("%s: no sound for %d", what, value);
    return false;
}

// Reads the table without a check, so the entry must have passed validEntry or come from one of
// the counted groups.
const char* fileOf(int entry) { return soundFiles[entry]; }

constexpr int kHurtWait = 20, kMonsterArrivalWait = 80, kGoWait = 120;
constexpr int kIdSword = 54, kIdFist = 55, kIdMonsterArrival = 73, kIdGo = 74;
constexpr float kMusicVolume = 0.3f;

}  // namespace

void Catdisp::loadLogoSound() {
    eng::log("load sound");
    if (baseMusic) baseMusic->SoundLoad(fileOf(SoundTable::LOGO));
}

void Catdisp::playLogoSound(int n) {
    if (!isMusicOn || !baseMusic) return;
    // Counts on from the logo entry, and the check covers the whole table rather than a logo
    // group.
    const int entry = SoundTable::LOGO + n;
    if (!validEntry(entry, "playLogoSound", n)) return;
    baseMusic->SoundSetVolume(1.0f);
    baseMusic->SoundPlay(fileOf(entry));
}

void Catdisp::Fin_LoadSound() {
    if (baseMusic) {
        for (int i = 0; i < SoundTable::EFFECT_COUNT; ++i) baseMusic->SoundLoad(fileOf(SoundTable::FIRST_EFFECT + i));
    }
    // Empties the monster list, even without baseMusic. Call this before setMonsterSound, or the
    // noted sounds are lost.
    for (int& slot : nMonsterSound) slot = -1;
}

// Notes a monster sound without loading it. A number already in the list is not entered twice, so
// it takes one slot however many monsters share it.
void Catdisp::setMonsterSound(int n) {
    if (n < 0 || n >= SoundTable::MONSTER_COUNT) {
        eng::log("setMonsterSound: no monster sound %d", n);
        return;
    }
    for (int slot : nMonsterSound)
        if (slot == n) return;
    for (int& slot : nMonsterSound) {
        if (slot == -1) {
            slot = n;
            return;
        }
    }
    // all 21 slots in use: the request is dropped
}

void Catdisp::loadMonsterSound() {
    if (!baseMusic) return;
    for (int slot : nMonsterSound)
        if (slot >= 0 && slot < SoundTable::MONSTER_COUNT) baseMusic->SoundLoad(fileOf(SoundTable::FIRST_MONSTER + slot));
}

void Catdisp::freeMonsterSound() {
    for (int& slot : nMonsterSound) {
        if (baseMusic && slot >= 0 && slot < SoundTable::MONSTER_COUNT)
            baseMusic->SoundFree(fileOf(SoundTable::FIRST_MONSTER + slot));
        // Each slot is emptied whether or not there was a file to unload, which makes room for the
        // next map's monsters.
        slot = -1;
    }
}

void Catdisp::loadCgSound() {
    if (!baseMusic) return;
    for (int i = 0; i < SoundTable::STORY_COUNT; ++i) baseMusic->SoundLoad(fileOf(SoundTable::FIRST_STORY + i));
    loadCharSound();
}

void Catdisp::freeCgSound() {
    if (!baseMusic) return;
    // One run over both groups that loadCgSound loaded. It depends on the voice entries following
    // the story entries directly in the table.
    for (int i = 0; i < SoundTable::STORY_COUNT + SoundTable::VOICE_COUNT; ++i)
        baseMusic->SoundFree(fileOf(SoundTable::FIRST_STORY + i));
}

void Catdisp::loadCharSound() {
    if (!baseMusic) return;
    for (int i = 0; i < SoundTable::VOICE_COUNT; ++i) baseMusic->SoundLoad(fileOf(SoundTable::FIRST_VOICE + i));
}

void Catdisp::playCgSound(int n) {
    if (!isMusicOn || !baseMusic) return;
    if (n < 0 || n >= SoundTable::STORY_COUNT) {
        eng::log("playCgSound: no story sound %d", n);
        return;
    }
    baseMusic->SoundSetVolume(1.0f);
    baseMusic->SoundPlay(fileOf(SoundTable::FIRST_STORY + n));
}

// Does not ask the music switch, so a story sound that began before the switch was turned off can
// still be stopped.
void Catdisp::skipSound(int n) {
    if (n < 0 || n >= SoundTable::STORY_COUNT) {
        eng::log("skipSound: no story sound %d", n);
        return;
    }
    if (baseMusic) baseMusic->SoundStop(fileOf(SoundTable::FIRST_STORY + n));
}

void Catdisp::playCharSound(int n) {
    if (!isSoundOn || !baseMusic) return;
    if (n < 0 || n >= SoundTable::VOICE_COUNT) {
        eng::log("playCharSound: no voice %d", n);
        return;
    }
    baseMusic->SoundSetVolume(1.0f);
    baseMusic->SoundPlay(fileOf(SoundTable::FIRST_VOICE + n));
}

void Catdisp::playSound(int id) {
    if (!baseMusic) return;
    // Comes before the switch test, so the volume goes back to full even when effects are off.
    baseMusic->SoundSetVolume(1.0f);
    if (!isSoundOn) return;
    // The id is not a table index; entryForId translates it. playEffect takes a table index
    // directly.
    const int entry = SoundTable::entryForId(id);
    if (!validEntry(entry, "playSound", id)) return;
    baseMusic->SoundPlay(fileOf(entry));
}

void Catdisp::playMonsterEffect(int n) {
    // A number that is too high is shown on the screen, a negative one goes to the log alone. Both
    // are reported before the switch is tested, so they show up with effects off too.
    if (n >= SoundTable::MONSTER_COUNT) {
        CommonAnimation::flashString("怪物音效错了！", false);
        return;
    }
    if (n < 0) {
        eng::log("playMonsterEffect: no monster sound %d", n);
        return;
    }
    if (!isSoundOn || !baseMusic) return;
    baseMusic->SoundSetVolume(1.0f);
    baseMusic->SoundPlay(fileOf(SoundTable::FIRST_MONSTER + n));
}

void Catdisp::playEffect(int index, int) {
    if (!isSoundOn || !baseMusic) return;
    if (!validEntry(index, "playEffect", index)) return;
    baseMusic->SoundSetVolume(1.0f);
    baseMusic->SoundPlay(fileOf(index));
}

void Catdisp::playSound(int music, int) {
    // The draw happens even with music off: the order of random draws is part of the rules.
    const int track = music == -1 ? -1 : music == 99 ? 0 : Games::getRand(SoundTable::MUSIC_COUNT);
    if (!isMusicOn || !baseMusic) return;
    baseMusic->MusicSetVolume(kMusicVolume);
    if (track == -1) {
        baseMusic->MusicSetVolume(kMusicVolume);
        baseMusic->MusicStop();
        // Forgetting the track lets the same one start again later; otherwise the test below would
        // take it for still playing.
        nMusicTrack = -1;
        return;
    }
    if (track == nMusicTrack) return;  // the playing track goes on
    // The old track is stopped before the new file is loaded, and nMusicTrack is set so that the
    // next request for this track leaves it running.
    baseMusic->MusicStop();
    Fin_LoadMusic(track);
    nMusicTrack = track;
    baseMusic->MusicSetVolume(kMusicVolume);
    baseMusic->MusicPlay(true);
}

void Catdisp::Fin_LoadMusic(int track) {
    if (track < 0 || track >= SoundTable::MUSIC_COUNT || !baseMusic) return;
    baseMusic->MusciLoad(fileOf(SoundTable::FIRST_MUSIC + track));
}

// The waits are set even with effects off, so the first hit after switching
// effects on may be silent.
void Catdisp::playSoundHurt() {
    // While the wait is above 0 further hits stay silent, so a burst of hits gives one sound. Hero
    // 1 has a sound of its own; otherwise, or without a running game, the sword is heard.
    if (nHurtSoundWait > 0) return;
    playSound(games && games->nHeroIndex == 1 ? kIdFist : kIdSword);
    nHurtSoundWait = kHurtWait;
}

void Catdisp::playSoundFreshMonster() {
    if (nMonsterSoundWait > 0) return;
    playSound(kIdMonsterArrival);
    nMonsterSoundWait = kMonsterArrivalWait;
}

void Catdisp::playSoundGogogo() {
    if (nGoSoundWait > 0) return;
    // Plays through disp, and the wait is set even when disp is null.
    if (disp) disp->playSound(kIdGo);
    nGoSoundWait = kGoWait;
}
