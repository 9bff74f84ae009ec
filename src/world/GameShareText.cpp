// The text step of the event scripts: one line a tick is put into the
// Dialog (speech with speaker, portrait and camera pan; narration; prompt
// lines; the opening picture). The Dialog moves the line on when the player
// passes it (textLineAnswered).
#include <cctype>
#include <string>

#include "canvas/Catdisp.h"
#include "dialog/Dialog.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "objects/XObj.h"
#include "objects/XPlayer.h"
#include "world/BufferMap.h"
#include "world/GameShare.h"
#include "world/Games.h"
#include "world/ScriptCallees.h"

namespace {

constexpr int kPortraitClassKind = 51;
// Serves both as portrait number and as speaker group: in either place 88 means the current hero.
constexpr int kHeroSpeaker = 88;
constexpr int kSpeakerPanSpeed = 32;

// Positions past the end give false, so a chain of tests cannot run off a short line. The cast
// matters because text outside ASCII has bytes that may be negative as char, which isdigit does
// not accept.
bool digitAt(const std::string& s, size_t i) { return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); }

// Frame list p of the map's portrait class (the first NPC class of kind 51).
short* portrait(Games* g, int p) {
    Catdisp* c = g->catdisp;
    const int16_t* classes = g->classTables[1];
    if (!c || !classes || !c->nClassIds || !c->nClassFrames) return nullptr;
    for (int i = 0; i < GTW::arrayCount(classes); ++i) {
        const int cls = classes[i];
        // The class number must fit both tables, since both are indexed with it below.
        if (cls < 0 || cls >= GTW::arrayCount(c->nClassIds) || cls >= GTW::arrayCount(c->nClassFrames)) continue;
        // The kind sits in bits 4 to 9 of the id: 0x330 >> 4 is 0x33, which is 51.
        if (((c->nClassIds[cls] >> 4) & 63) != kPortraitClassKind) continue;
        int16_t** frames = c->nClassFrames[cls];
        // The first class of this kind settles the result; a frame number outside its list means
        // no picture rather than a further search.
        if (!frames || p < 0 || p >= GTW::arrayCount(frames)) return nullptr;
        return frames[p];
    }
    return nullptr;
}

}  // namespace

// Moves the camera one step toward the speaker and returns non-zero once it has arrived or there
// is nobody to move to. Groups 1 and 88 both mean the hero.
int GameShare::panToSpeaker(int group) {
    Games* g = pGames;
    if (group == 1 || group == kHeroSpeaker) {
        XPlayer* hero = g->player;
        if (!hero || !hero->attrs) return 1;
        return runMoveScreen(g->nCameraX, g->nCameraY, hero->attrs[0], hero->attrs[1], kSpeakerPanSpeed);
    }
    int arrived = 0;
    bool found = false;
    for (int i = 0; g->vecNpcs && i < g->vecNpcs->size(); ++i) {
        XObj* o = static_cast<XObj*>(g->vecNpcs->elementAt(i));
        if (!o || !o->frames || !o->state || !o->attrs || o->state[13] != group) continue;
        found = true;
        // Several objects may share the group; one arrival is enough.
        if (runMoveScreen(g->nCameraX, g->nCameraY, o->attrs[0], o->attrs[1], kSpeakerPanSpeed)) arrived = 1;
    }
    // A speaker who is not on the map does not hold the conversation up.
    return found ? arrived : 1;
}

// Works on the line numbered nTextLine. The text is split and its prefixes are parsed afresh on
// each call, so only the counters in Games carry over between ticks. A line that opens the Dialog
// is counted on by textLineAnswered, any other at the end of this method.
void GameShare::runText(GameShare* r) {
    Games* g = pGames;
    if (Dialog::strInfo) return;   // a line is showing: the Dialog moves it on
    const char* t = text(r, g->nTextIndex);
    const int kind = g->nTextKind;
    std::vector<std::string> lines;
    if (kind == 6) {
        // Kind 6 is not split: the whole text counts as one line, and only its presence matters
        // because the Dialog gets a fixed string.
        if (t && *t) lines.push_back(t);
    } else {
        lines = splitLines(t);
    }
    const int count = static_cast<int>(lines.size());
    if (g->nTextLine >= count) {
        // A missing or empty text, or a line past its end: the script goes on.
        g->isTextSkipped = 0;
        advance(r);
        return;
    }
    std::string line = lines[static_cast<size_t>(g->nTextLine)];
    // Stays true for lines that name no speaker, so they do not wait for the camera.
    bool arrived = true;
    Dialog* dialog = Dialog::getInstance(g);
    void* ptrs[1] = {r};
    switch (kind) {
        case 1:
        case 2: {
            // Skipped speech opens no Dialog and falls through to the counting below, so the
            // remaining lines pass one a tick.
            if (kind == 1 && g->isTextSkipped) break;
            // Prefixes come in a fixed order: ^, then @ with four digits, then $ with the group,
            // then the name up to a colon. "@1203$5Guard:Halt" gives mark 1, side 2, portrait
            // number 3, group 5, speaker "Guard" and the text "Halt".
            if (!line.empty() && line[0] == '^') line.erase(0, 1);
            int mark = 0, side = 0;
            short* picture = nullptr;
            if (!line.empty() && line[0] == '@') {
                line.erase(0, 1);
                if (digitAt(line, 0) && digitAt(line, 1) && digitAt(line, 2) && digitAt(line, 3)) {
                    mark = line[0] - '0';
                    side = line[1] - '0';
                    const int p = (line[2] - '0') * 10 + (line[3] - '0');
                    line.erase(0, 4);
                    // Portrait numbers in the text start at 1 while the frame list starts at 0;
                    // number 0 shows no picture.
                    if (p == kHeroSpeaker) picture = portrait(g, g->nHeroIndex);
                    else if (p >= 1) picture = portrait(g, p - 1);
                }
            }
            std::string speaker;
            if (!line.empty() && line[0] == '$' && digitAt(line, 1)) {
                int group = line[1] - '0';
                size_t used = 2;
                // A second digit joins the group unless the first is 0: "$12" is group 12, but
                // "$07" is group 0 and the 7 stays in the text.
                if (digitAt(line, 2) && group != 0) {
                    group = group * 10 + (line[2] - '0');
                    used = 3;
                }
                line.erase(0, used);
                arrived = panToSpeaker(group) != 0;
                if (mark >= 1) {
                    if (group == 1 || group == kHeroSpeaker) ScriptCallees::setHeadMark(g->player, mark);
                    else
                        for (int i = 0; g->vecNpcs && i < g->vecNpcs->size(); ++i) {
                            XObj* o = static_cast<XObj*>(g->vecNpcs->elementAt(i));
                            if (o && o->state && o->state[13] == group) ScriptCallees::setHeadMark(o, mark);
                        }
                }
                const size_t colon = line.find(':');
                // Without a colon the speaker stays empty and the whole rest is spoken text.
                if (colon != std::string::npos) {
                    speaker = line.substr(0, colon);
                    line.erase(0, colon + 1);
                }
                // The hero's real name replaces whatever name the script line carries.
                if (group == kHeroSpeaker) speaker = ScriptCallees::heroName(g->nHeroIndex);
            }
            g->isTextSpeech = 1;
            // Kind 1 holds its line back until the camera is there, and the next tick pans
            // further. Kind 2 shows the line at once and passes the unfinished arrival in ints[0].
            if (kind == 1 && !arrived) break;
            const int ints[2] = {arrived ? 1 : 0, count};
            dialog->setDialogInfo(this, ints, 2, nullptr, 0, ptrs, 1, 21);
            dialog->alert(line, picture, kind);
            dialog->strSpeaker = speaker;
            dialog->nSpeakerSide = static_cast<uint8_t>(side);
            break;
        }
        case 3:
        case 4:
        case 5: {
            const int ints[2] = {0, count};
            dialog->setDialogInfo(this, ints, 2, nullptr, 0, ptrs, 1, 21);
            dialog->alert(line, nullptr, kind + 1);
            // The screen stays black over all lines of this text; textLineAnswered lifts it after
            // the last one.
            if (kind == 3 && g->bufferMap) g->bufferMap->isBlackScreen = 1;
            break;
        }
        case 6: {
            const int ints[2] = {0, 1};
            dialog->setDialogInfo(this, ints, 2, nullptr, 0, ptrs, 1, 21);
            dialog->alert("1$2", nullptr, 8);
            break;
        }
        case 7:
            // No Dialog opens for this kind, so the line is counted on in the same tick.
            g->addWord2(line);
            break;
        case 8:
            dialog->nPictureTicks = 0;
            if (g->nTextSound < 4 && g->catdisp) g->catdisp->playCgSound(g->nTextSound);
            dialog->setDialogInfo(this, nullptr, 0, nullptr, 0, ptrs, 1, 38);
            dialog->alert("开场cg", nullptr, 11);
            break;
        default:
            break;
    }
    // An open Dialog reports back through textLineAnswered, which counts the line; counting it
    // here too would skip the next one.
    if (Dialog::strInfo) return;
    // Nothing is showing: the line moves on unless it waits for its camera.
    if (kind == 1 && !arrived && !g->isTextSkipped) return;
    g->nTextLine += 1;
    if (g->nTextLine >= count) {
        g->isTextSkipped = 0;
        advance(r);
    }
}

void GameShare::textLineAnswered(GameShare* r) {
    Games* g = pGames;
    if (!g || !r) return;
    const int kind = g->nTextKind;
    const char* t = text(r, g->nTextIndex);
    // Has to count lines just as runText does, with kind 6 as a single line, or the script would
    // move on too early or too late.
    const int count = kind == 6 ? (t && *t ? 1 : 0) : static_cast<int>(splitLines(t).size());
    g->nTextLine += 1;
    // More lines follow: the script step stays the same and the next runText shows the next line.
    if (g->nTextLine < count) return;
    g->isTextSkipped = 0;
    if (kind == 3 && g->bufferMap) g->bufferMap->isBlackScreen = 0;
    advance(r);
}
