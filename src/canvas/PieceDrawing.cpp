// Drawing picture pieces and frames through the drawing interface.
//
// A piece is four words: picture id and source point; transform, width and
// height; rotation and opacity; horizontal and vertical scale in percent.
#include <algorithm>

#include "canvas/CanvasLog.h"
#include "canvas/Catdisp.h"
#include "canvas/HeroLook.h"
#include "gtw/Graphics.h"
#include "gtw/Image.h"
#include "gtw/Memory.h"
#include "gtw/Vector.h"
#include "screens/UI_SelectStage.h"
#include "world/Games.h"

namespace {

constexpr int kElitePictureFrom = 231;
constexpr int kElitePictureTo = 498;

bool isQuarterTurned(int t) { return t == 1 || t == 3 || t == 6 || t == 7; }

int clampAlpha(int alpha) { return std::min(255, std::max(0, alpha)); }

}  // namespace

// Settles the picture id first, including the equipment swap, then decodes source point, turn,
// opacity and scale. A rotated piece is then drawn whole, without clip or limits; an unrotated one
// is centred on x and y and cut to the clip and to the picture's size.
void Catdisp::drawImgs(GTW::Graphics* g, int piece, int x, int y, short* clip, int srcDx, int limitW, int limitH,
                       bool replace, int, bool, bool mirror, int alpha, int rotation) {
    const int* w = pieceAt(piece);
    if (!w) {
        CANVAS_LOG_ONCE("drawImgs: no piece %d", piece);
        return;
    }
    if (!g) return;
    const uint32_t w0 = static_cast<uint32_t>(w[0]);
    const uint32_t w1 = static_cast<uint32_t>(w[1]);
    int pid = static_cast<int>(w0 >> 22);
    if (pid == PIECE_NO_PICTURE) return;
    if (pid == kElitePictureFrom && UI_SelectStage::getInstance(games)->nViewMode == 1) pid = kElitePictureTo;

    if (replace && games && nReplaceRowCount > 0) {
        int worn = canvas::heroWornWeaponValue(games);
        if (worn >= 0) {
            const int16_t* row0 = nReplaceRows[0];
            // Worn value 0 means no weapon, and then the picture in column 0 of row 0 is not drawn
            // at all.
            if (worn == 0 && GTW::arrayCount(row0) > 0 && pid == row0[0]) return;
            int cls = canvas::heroClass(games);
            int t = 0;
            for (int i = 0; i < nReplaceRowCount; i++) {
                if (cls == 0) t = 0;
                else if (cls == 1) t = (i == 0) ? 7 : 9;
                const int16_t* row = nReplaceRows[i];
                int n = GTW::arrayCount(row);
                int cur = nReplaceChoice[i];
                // Only the class's default picture of a row is swapped: for class 1 in row 0, a
                // piece showing column 7 is drawn with column 9 if the choice is 9. Choice 0 swaps
                // nothing.
                if (cur > 0 && cur < n && t < n && row[t] == pid) pid = row[cur];
            }
        }
    }

    if (!pictureIdValid(pid)) {
        CANVAS_LOG_ONCE("drawImgs: picture id %d of piece %d is beyond the picture table", pid, piece);
        return;
    }
    GTW::Image* img = imgPictures[pid];
    if (!img) return;

    // The 11-bit field is stored with 1024 added and wraps at 2048: with srcDx 0, a field of 1034
    // gives 10, while 0 gives -1024 and so 1024.
    int srcX = srcDx + static_cast<int>((w0 >> 11) & 0x7FF) - 1024;
    if (srcX < 0) srcX += 2048;
    int srcY = static_cast<int>(w0 & 0x7FF) - 1024;
    if (srcY < 0) srcY += 2048;

    int t = (w1 >> 24) & 0xFF;
    if (mirror) {
        if (t == 0) t = 4;
        else if (t == 4) t = 0;
    }
    int pw = (w1 >> 12) & 0xFFF;
    int ph = w1 & 0xFFF;

    int rot = rotation != 0 ? rotation : static_cast<int16_t>(static_cast<uint32_t>(w[2]) >> 16);
    int opacity = static_cast<int16_t>(w[2] & 0xFFFF);
    // The caller's alpha reaches only pieces stored fully opaque; one stored with 128 keeps 128.
    if (opacity == 255 && alpha != 255) opacity = alpha;
    int sx = static_cast<int16_t>(static_cast<uint32_t>(w[3]) >> 16);
    int sy = static_cast<int16_t>(w[3] & 0xFFFF);
    // Mirroring works through the sign of a scale. A quarter turn swaps the axes, so there the
    // vertical scale flips instead. The angle changes too: a mirrored quarter-turned piece with
    // stored angle 0 gets 180 and so takes the rotated path below.
    if (mirror && rotation == 0) {
        if (isQuarterTurned(t)) {
            sy = -sy;
            rot = 180 - rot;
        } else {
            sx = -sx;
            rot = -rot;
        }
    }
    const float scaleX = sx / 100.0f;
    const float scaleY = sy / 100.0f;

    if (rot != 0) {
        g->drawRegion(img, x, y, srcX, srcY, pw, ph, pw, ph, 0, GTW::ANCHOR_TOP | GTW::ANCHOR_LEFT, scaleX, scaleY,
                      static_cast<float>(rot), opacity);
        return;
    }

    int dw = pw, dh = ph;
    if (isQuarterTurned(t)) std::swap(dw, dh);
    int x1 = x - dw / 2, y1 = y - dh / 2;
    int x2 = x1 + dw, y2 = y1 + dh;
    int left = x1, top = y1, right = x2, bottom = y2;
    // The game's viewRect is recognised by its address, not its values, and skips the cutting. In
    // other clips, -1 as right or bottom edge stands for the screen's edge.
    if (clip && !(games && clip == games->viewRect)) {
        int cx1 = clip[0], cy1 = clip[1];
        int cx2 = clip[2] == -1 ? nScreenWidth : clip[2];
        int cy2 = clip[3] == -1 ? nScreenHeight : clip[3];
        if (std::max(x1, static_cast<int>(cx1)) > std::min(x2, cx2)) return;
        if (std::max(y1, static_cast<int>(cy1)) >= std::min(y2, cy2)) return;
        if (cx1 != -1 && x1 < cx1) left = cx1;
        if (cy1 != -1 && y1 < cy1) top = cy1;
        if (clip[2] != -1 && x2 > cx2) right = cx2;
        if (clip[3] != -1 && y2 > cy2) bottom = cy2;
    }
    if (top >= bottom || left >= right || top >= limitH || left >= limitW || bottom <= 0 || right <= 0) return;

    // The clipped box shows the part of the piece that lies inside it: the
    // source origin moves by what was cut on the side the picture starts on
    // (the right side when mirrored, the bottom when flipped).
    int cutW = right - left, cutH = bottom - top;
    // A piece spanning 100 to 130 and cut to start at 110 moves its source by 10; mirrored, the
    // same cut moves it by 0, because the picture then starts at the right edge.
    srcX += (sx < 0) ? (x2 - right) : (left - x1);
    srcY += (sy < 0) ? (y2 - bottom) : (top - y1);
    int picW = img->getw(), picH = img->geth();
    if (srcX + cutW > picW) cutW = picW - srcX;
    if (srcY + cutH > picH) cutH = picH - srcY;
    if (cutW <= 0 || cutH <= 0) return;
    g->drawRegion(img, left, top, srcX, srcY, cutW, cutH, cutW, cutH, 0, GTW::ANCHOR_TOP | GTW::ANCHOR_LEFT, scaleX,
                  scaleY, 0.0f, opacity);
}

// The index wraps in both directions, so -1 in a sequence of 4 picks slot 3. A negative piece
// draws the whole frame, any other value just that pair. The result is the frame's pair count,
// even if fewer were drawn, and 0 when there is no frame.
int Catdisp::drawFrame(GTW::Graphics* g, short* sequence, int x, int y, int index, int piece, short* clip,
                       int alpha, bool replace, int facing, int, int rotation) {
    int len = GTW::arrayCount(sequence);
    if (len <= 0) return 0;
    int slot = index % len;
    if (slot < 0) slot += len;
    int n = 0;
    int* frame = frameAt(sequence[slot], &n);
    if (!frame) {
        if (sequence[slot] >= nFrameTableCount || sequence[slot] < 0)
            CANVAS_LOG_ONCE("drawFrame: no frame %d", sequence[slot]);
        return 0;
    }
    int pairs = n / 2;
    alpha = clampAlpha(alpha);
    int limitW = (clip && clip[2] != -1) ? clip[2] : nScreenWidth;
    int limitH = (clip && clip[3] != -1) ? clip[3] : nScreenHeight;
    int first = piece < 0 ? 0 : piece;
    int last = piece < 0 ? pairs : std::min(piece + 1, pairs);
    for (int i = first; i < last; i++) {
        // Each offset is a 10-bit field stored with 512 added: fields 522 and 500 give dx 10 and
        // dy -12. At x = 100 the piece lands at 110, or at 90 when facing is 0, where the offset
        // and the picture are both mirrored.
        int pos = frame[2 * i];
        int dx = ((pos >> 10) & 0x3FF) - 512;
        int dy = (pos & 0x3FF) - 512;
        if (facing != 0)
            drawImgs(g, frame[2 * i + 1], x + dx, y + dy, clip, 0, limitW, limitH, replace, 0, false, false, alpha,
                     rotation);
        else
            drawImgs(g, frame[2 * i + 1], x - dx, y + dy, clip, 0, limitW, limitH, replace, 0, false, true, alpha,
                     rotation);
    }
    return pairs;
}

// The frame sequence is element 1 of the set, hence the size check. Equipment replacement is off
// and facing is 1, so the pieces are drawn unmirrored and with their own pictures.
void Catdisp::drawUI(GTW::Graphics* g, GTW::Vector* set, int x, int y, int frameIndex, int piece, short* clip,
                     int alpha, int rotation) {
    if (!set || set->size() < 2) return;
    drawFrame(g, static_cast<short*>(set->elementAt(1)), x, y, frameIndex, piece, clip, clampAlpha(alpha), false, 1,
              0, rotation);
}
