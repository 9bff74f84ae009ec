/*
 * Checks how picture names become Image handles: which file is found, which pixel format and blend
 * mode it gets, and how long its texture lives. Each test writes small pictures into a temporary
 * folder that is the only search path, loads them through Image, and inspects the handle, the log
 * or the shared texture cache. The base fixture supplies the recording device and empties the
 * cache afterwards.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "RecordingEngine.h"
#include "canvas/Catdisp.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "gtw/Image.h"

using GTW::Image;

namespace {

// Pictures in the recording device's raw format, in a folder of their own.
class ImageTest : public RecordingEngineTest {
protected:
    void SetUp() override {
        RecordingEngineTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "arpg-image-XXXXXX").string();
        // mkdtemp replaces the X's inside pattern itself, so the real folder name can be read only
        // after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        savedPaths = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->setSearchPaths({folder});
    }
    void TearDown() override {
        // Deleting is harmless when makeCanvas was not called. The global disp has to be cleared
        // as well, or the next test would start with a pointer to a deleted canvas.
        delete canvas;
        canvas = nullptr;
        disp = nullptr;
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        RecordingEngineTest::TearDown();
    }

    // The bytes are in the raw format whatever the extension, so .png and .jpg here only steer the
    // name lookup and never pick a decoder.
    void writePicture(const std::string& name, int w = 8, int h = 4) {
        const auto bytes = eng::RecordingRenderDevice::encodeRaw(
            eng::RecordingRenderDevice::solidBitmap(w, h, {1, 2, 3, 255}));
        ASSERT_TRUE(eng::FileUtils::writeFile(folder + "/" + name, bytes));
    }

    // The canvas answers the picture-name lists.
    void makeCanvas() {
        // The fixture owns the canvas; disp is a second pointer to it, and TearDown ends both.
        canvas = new Catdisp();
        disp = canvas;
    }

    std::string folder;
    std::vector<std::string> savedPaths;
    Catdisp* canvas = nullptr;
};

TEST_F(ImageTest, JpegStandsInForMissingPngWithThePngsChoices) {
    writePicture("12.jpg", 8, 4);
    eng::LogCapture log;
    std::unique_ptr<Image> image(Image::createImagePngJpg("12"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getw(), 8);
    EXPECT_EQ(image->geth(), 4);
    // The cache key is the name of the file that was found, not of the PNG asked for first.
    EXPECT_EQ(image->texture->getKey(), "12.jpg");
    EXPECT_EQ(image->texture->getPixelFormat(), eng::PixelFormat::RGBA4444);
    EXPECT_TRUE(log.contains("current temp is 12.png"));
    EXPECT_TRUE(log.contains("current temp is 12.jpg"));
    // One line for each name tried and no more: falling back to the JPEG is not reported as an
    // error.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(ImageTest, PixelFormatAndBlendFollowTheCanvasLists) {
    makeCanvas();
    struct Case {
        const char* stem;
        bool jpgOnly;
        eng::PixelFormat format;
        bool additive;
    } const cases[] = {
        {"50", false, eng::PixelFormat::RGBA4444, false},  // on no list
        {"9", false, eng::PixelFormat::RGBA8888, false},   // 32-bit list
        {"14", true, eng::PixelFormat::RGB888, false},     // 24-bit list, found as JPEG
        {"123", true, eng::PixelFormat::RGBA4444, true},   // additive list, found as JPEG
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        // Only one of the two files exists for each stem, so a jpgOnly case has to pass through
        // the failed PNG lookup before its list is applied.
        writePicture(std::string(c.stem) + (c.jpgOnly ? ".jpg" : ".png"));
        std::unique_ptr<Image> image(Image::createImagePngJpg(c.stem));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->texture->getPixelFormat(), c.format);
        EXPECT_EQ(image->additive, c.additive);
    }
    // By path: a picture on no list loads as 32-bit colour.
    writePicture("51.png");
    writePicture("29.png");
    writePicture("124.png");
    std::unique_ptr<Image> plain(Image::createImage("51.png"));
    std::unique_ptr<Image> rgb(Image::createImage("29.png"));
    std::unique_ptr<Image> blend(Image::createImage("124.png"));
    ASSERT_TRUE(plain && rgb && blend);
    EXPECT_EQ(plain->texture->getPixelFormat(), eng::PixelFormat::RGBA8888);
    EXPECT_EQ(rgb->texture->getPixelFormat(), eng::PixelFormat::RGB888);
    EXPECT_TRUE(blend->additive);
    EXPECT_FALSE(plain->additive);
}

TEST_F(ImageTest, MissingPicturesGiveNull) {
    EXPECT_EQ(Image::createImagePngJpg("404"), nullptr);
    EXPECT_EQ(Image::createImage("404.png"), nullptr);
    EXPECT_EQ(Image::createImage(nullptr), nullptr);
    // Here the file exists but its four bytes are no picture, so the failure comes from decoding
    // and not from the search.
    ASSERT_TRUE(eng::FileUtils::writeFile(folder + "/bad.png", {'n', 'o', 'p', 'e'}));
    EXPECT_EQ(Image::createImage("bad.png"), nullptr);
}

TEST_F(ImageTest, HandlesShareOneCachedTextureThatOutlivesFreeImage) {
    writePicture("7.png", 16, 2);
    std::unique_ptr<Image> a(Image::createImagePngJpg("7"));
    std::unique_ptr<Image> b(Image::createImagePngJpg("7"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->texture, b->texture);

    // A null name must be logged and leave the cache as it was, hence the count before and after.
    const size_t cached = eng::TextureCache::getInstance()->count();
    {
        eng::LogCapture log;
        Image::freeImage(nullptr);
        EXPECT_TRUE(log.contains("Invalid filename for sprite"));
    }
    EXPECT_EQ(eng::TextureCache::getInstance()->count(), cached);

    Image::freeImage("7.png");
    EXPECT_EQ(eng::TextureCache::getInstance()->getTextureForKey("7.png"), nullptr);
    // The handles still hold the texture (no dangling pointer under ASan).
    EXPECT_EQ(a->getw(), 16);
    EXPECT_EQ(b->geth(), 2);
    a.reset();
    EXPECT_EQ(b->getw(), 16);
    // Loading again after the removal makes a fresh cached texture.
    std::unique_ptr<Image> c(Image::createImagePngJpg("7"));
    ASSERT_NE(c, nullptr);
    // Comparing addresses is sound because b still holds the old texture, so the new one cannot
    // have been given the same memory.
    EXPECT_NE(c->texture, b->texture);
    Image::freeImageJpg("7.png");
    EXPECT_EQ(eng::TextureCache::getInstance()->getTextureForKey("7.png"), nullptr);
}

}  // namespace
