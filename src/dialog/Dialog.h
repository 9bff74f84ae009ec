#pragma once
// The one modal box: message, question, selection list, story text, notice,
// credits, title text and the opening picture. While open it takes all input
// and is drawn last. It never returns its answer to the opener: the opener
// stores a pending action first (setDialogInfo) and doKey carries it out.
#include <cstdint>
#include <string>
#include <vector>

class Catdisp;
class Games;
namespace GTW {
class Graphics;
}

// Flags of a box.
enum DialogFlag : int {
    DIALOG_YES = 1,
    DIALOG_NO = 2,
    DIALOG_NEXT_AREA = 4,
    DIALOG_ALERT = 8,
};

// Answer codes (a selection adds the option index in bits 8 and up).
enum DialogAnswer : int {
    ANSWER_YES = 1,
    ANSWER_NO = 2,
    ANSWER_CLOSED = 4,
};

class Dialog {
public:
    static constexpr int kMaxActionArgs = 10;

    // The one dialog, made on first use. It acts on the canvas's current game,
    // whatever game it was made with.
    static Dialog* getInstance(Games* game);

    void setDialogInfo(void* owner, const int* ints, int nInts, const std::string* texts, int nTexts, void** ptrs,
                       int nPtrs, int action);
    int select(const std::string& text, const std::vector<std::string>& options, bool withCancel);
    bool ask(const std::string& text, int type);
    int alert(const std::string& text, short* picture, int type);
    int setInfo(const std::string& text, int flags, int autoAnswer, const std::vector<std::string>* options,
                short* picture, int type);
    void doKey(int key, int packedTouch);
    void draw(GTW::Graphics* g);
    void resetDialog();
    void freeDialog();
    void clearStepMessage();
    void nBystep(const std::vector<std::string>& lines, int height, bool, int width, int top, int);
    void byStepDrawMessage(GTW::Graphics* g, int, int y, short* portrait, int count, int);
    void drawMessage(GTW::Graphics* g, int x, int y, int width, int height, const std::vector<std::string>& lines,
                     int first, short*, int colour, int outline, bool, int count);
    void Fin_setColor() {}

    bool isOpen() const { return strInfo != nullptr; }
    static int lineCount() { return strInfo ? int(strInfo->size()) : 0; }

    // ---- fields ----
    Catdisp* canvas = nullptr;
    // The game the dialog was made with, or as a caller set it; not read:
    // the dialog acts on the canvas's current game (disp->games).
    Games* game = nullptr;
    std::vector<std::string>* strOptionLines = nullptr;  // options as drawn; null = no list
    int16_t nBoxWidth = 0, nBoxHeight = 0, nTextHeight = 0, nBoxTop = 0;
    uint8_t nFlags = 0;
    uint8_t nSelected = 0;
    short* pPicture = nullptr;
    int nStepLine = 0;
    int nStepCounter = 0;
    int16_t nStepCounter2 = 0;
    uint8_t nStepSpeed = 0;
    std::vector<std::string>* strOptions = nullptr;  // options as given
    int nAutoAnswer = 0;
    int nAnswer = 0;
    int nAction = 0;
    uint8_t nSpeakerSide = 0;
    std::string strSpeaker;
    uint8_t nType = 0;
    void* pOwner = nullptr;
    int nActionInts[kMaxActionArgs] = {};
    int nActionIntCount = 0;
    std::string strActionTexts[kMaxActionArgs];
    int nActionTextCount = 0;
    void* pActionPtrs[kMaxActionArgs] = {};
    int nActionPtrCount = 0;
    int16_t nOptionRowHeight = 0;
    int nScroll = 0;
    int nPictureTicks = 0;  // the opening picture's counter

    static std::vector<std::string>* strInfo;  // wrapped lines of the open box; null = closed
    static int strInfoLength;
    static int strLength;
    static std::vector<std::string>* B_strInfo;  // story lines
    static int nSetColor;                        // fade counter of the title text

private:
    explicit Dialog(Games* g);
    Games* currentGame() const;
    int lineHeight() const;
    int screenW() const;
    int screenH() const;
    void touchToKey(int packedTouch, int& key);
    void runAction(int key);
    void close();
    void continueTrigger(int waiting, bool advance);
};

// Appends text to out without colour marks: '|' and "&digit" are dropped, an
// '&' before another character is dropped alone, a final '&' is kept.
void fitterString2(const std::string& text, std::string& out);
