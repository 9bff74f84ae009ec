// Every packed file cut at many lengths: reading never crashes or reads out
// of bounds, and what does load is whole.
#include <fstream>
#include <iterator>

#include "canvas/FramePack.h"
#include "content/ByteWriter.h"
#include "gtw/Vector.h"

namespace {

// Extends the frame pack with data tables, blobs, texts, a class and replaceable rows, so that the
// packed files have real content to lose when they are cut.
content::ContentPack fullPack() {
    content::ContentPack pack = FramePack::make();
    for (int id = 0; id < content::ContentPack::kDataSets; id++) {
        content::DataTable t;
        t.fields = {{"name", true, 0}, {"a", false, 32}, {"b", false, 8}, {"c", false, 12}};
        for (int r = 0; r < 3; r++) t.rows.push_back({"row " + std::to_string(r), r, r + 1, r + 2});
        pack.tables[id] = t;
    }
    pack.blobs = {{1, 2, 3, 4}, std::vector<uint8_t>(40, 7)};
    pack.index.texts = {"a", "bb", "ccc"};
    pack.index.classes.push_back({0x10, {{0, 1}, {4}}});
    pack.index.replaceRows = {{1, 2, 3}, {4, 5}};
    pack.index.screen.keyRemap = {1, 2};
    return pack;
}

// Binary mode keeps the bytes exact. A file that cannot be opened gives an empty vector, which the
// test rejects before cutting.
std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

class TruncatedFiles : public CanvasFixture {
protected:
    // Exercises every reader and every table of a constructed canvas.
    void exercise(Catdisp* c) {
        c->Fin_LoadData();
        for (int id = 0; id < 64; id++) {
            GTW::Vector* set = c->uiSetById(id);
            if (!set) continue;
            c->resLoadUI(id, set, true);
            // A set loads all three of its parts or none; a cut must not leave it half filled.
            EXPECT_TRUE(set->size() == 0 || set->size() == 3);
            for (int f = 0; f < 6; f++) {
                c->drawUI(GTW::g, set, 100, 100, f, -1, nullptr, 255, 0);
                short out[4] = {};
                c->Fin_getFrame(nullptr, set, 0, 0, f, 0, out);
                c->getItemRect(0, 0, set, f, out);
                // The result is either null or an array the caller owns, and delete[] accepts
                // both.
                delete[] c->Fin_getFrameWH(nullptr, set, 0, 0, f, -1);
            }
        }
        for (int id = 0; id < DS_COUNT; id++) {
            GTW::Vector* set = c->dataSetById(id);
            if (!set) continue;
            // Two leading entries and two for each of the three rows make 8; otherwise the set
            // must be empty.
            EXPECT_TRUE(set->size() == 0 || set->size() == 2 + 2 * 3) << "data set " << id;
            std::string text;
            // Rows 0 to 2 and fields 0 to 3 exist in the whole pack, so both loops also step just
            // outside on either side.
            for (int r = -1; r < 4; r++)
                for (int f = -1; f < 5; f++) c->vecGetSetData(set, r, f, 0, &text, false);
        }
        for (int n = -1; n < 3; n++) delete[] c->resLoadRes(n);
        for (int f = -1; f < 8; f++) {
            c->getKeyFrameData(f);
            short box[4] = {};
            c->getFrameRect(0, 0, f, box, -1);
        }
        for (int i = -1; i < 4; i++) c->getArea(i);
        // In the whole pack column 2 exists in row 0, while row 1 has two columns and 5 is beyond
        // them.
        c->replaceUI(0, 2);
        c->replaceUI(1, 5);
        c->Fin_freeData();
        clearDrawn();
    }
};

TEST_F(TruncatedFiles, EveryFileCutAtManyLengths) {
    ASSERT_TRUE(fullPack().write(dir));
    writePicture("1.png", 64, 64);
    const char* files[] = {"res.bin", "resFrame.bin", "resDataSets.bin", "resUI.bin", "resFiles.bin"};
    for (const char* name : files) {
        const std::vector<uint8_t> whole = readAll(dir + "/" + name);
        ASSERT_FALSE(whole.empty()) << name;
        int n = static_cast<int>(whole.size());
        std::vector<int> cuts;
        // Every length up to 64 is tried, then every seventh (71, 78 and so on) to keep the run
        // short. The length one byte short of the whole is added separately, since the steps may
        // miss it.
        for (int len = 0; len < n; len += (len < 64 ? 1 : 7)) cuts.push_back(len);
        cuts.push_back(n - 1);
        for (int len : cuts) {
            SCOPED_TRACE(std::string(name) + " cut at " + std::to_string(len));
            std::vector<uint8_t> part(whole.begin(), whole.begin() + len);
            ASSERT_TRUE(content::writeWholeFile(dir + "/" + name, part));
            exercise(construct());
        }
        // A damaged middle: the bytes flipped.
        std::vector<uint8_t> flipped = whole;
        // Every third byte is inverted while the length stays the same, so the reader meets wrong
        // values instead of a missing end.
        for (size_t i = 0; i < flipped.size(); i += 3) flipped[i] ^= 0xFF;
        ASSERT_TRUE(content::writeWholeFile(dir + "/" + name, flipped));
        exercise(construct());
        // The file is restored before the next one is damaged, so only one file is bad at a time
        // and the final check finds a whole pack.
        ASSERT_TRUE(content::writeWholeFile(dir + "/" + name, whole));
    }
    // The whole pack still reads completely.
    Catdisp* c = construct();
    c->Fin_LoadData();
    EXPECT_EQ(c->vecSkill->size(), 8);
    EXPECT_EQ(c->vecUI2->size(), 3);
}
