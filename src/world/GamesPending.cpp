// Least forms of the game's drawing and stage operations until they are built.
#include "canvas/Catdisp.h"
#include "gtw/Vector.h"
#include "objects/XObj.h"
#include "world/Games.h"

void Games::draw(GTW::Graphics*) { nRedrawFlags = 0; }

int Games::insert(XObj* obj) {
    if (!obj || !obj->frames || !vecDrawList) return 0;
    vecDrawList->addElement(obj);
    return 1;
}

void Games::addWord(const std::string& text) {
    // Not again when the last banner is the text line 39.
    if (vecMapNameWords.size() > 1 && strTextLines.size() > 39 && vecMapNameWords.back().text == strTextLines[39])
        return;
    RisingWord w;
    w.text = text;
    const int h = catdisp ? catdisp->nScreenHeight : 0;
    const int line = catdisp ? catdisp->nLineHeight : 0;
    w.y = h + static_cast<int>(vecMapNameWords.size()) * line - 30;
    w.alpha = 0xFFFFFF;
    vecMapNameWords.push_back(w);
}

void Games::addWord2(const std::string& text) {
    RisingWord w;
    w.text = text;
    const int h = catdisp ? catdisp->nScreenHeight : 0;
    const int line = catdisp ? catdisp->nLineHeight : 0;
    w.y = h + static_cast<int>(vecPromptWords.size()) * line - 30;
    w.alpha = 0xFFFFFF;
    vecPromptWords.push_back(w);
}

void Games::handleBaoXiang() {}

int Games::CalculationFormula(int, XObj*) { return 0; }

void changeImage(void*, int, int) {}
