/*
 * Keeps rendered text as textures, found by font, size and string. get() looks up a hash, confirms
 * the match, and on a miss renders, stores and then evicts the entry unused for longest. The cache
 * owns its entries and one reference to each texture, so a returned pointer lasts only until a
 * later get(), setCapacity() or clear() deletes the entry.
 */
#include "engine/TextCache.h"

#include <cstring>

#include "engine/Display.h"
#include "engine/RenderDevice.h"
#include "engine/Texture.h"

namespace eng {

namespace {
// FNV-1a; taking h as an argument lets several fields be chained into one hash.
uint64_t fnv(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}
uint64_t keyHash(const char* font, int size, const char* text) {
    uint64_t h = 1469598103934665603ull;
    // The terminating zero is hashed too and marks where the font name ends.
    h = fnv(h, font, std::strlen(font) + 1);
    h = fnv(h, &size, sizeof size);
    return fnv(h, text, std::strlen(text));
}
}  // namespace

TextCache* TextCache::getInstance() {
    static TextCache* c = new TextCache();
    return c;
}

const TextCache::Entry* TextCache::get(const char* font, int size, const char* text) {
    if (!font) font = "";
    if (!text) text = "";
    const uint64_t h = keyHash(font, size, text);
    auto range = entries_.equal_range(h);
    for (auto it = range.first; it != range.second; ++it) {
        Entry* e = it->second;
        // Different keys can share a hash, so the fields themselves decide.
        if (e->size == size && e->font == font && e->text == text) {
            e->lastUse = ++clock_;
            return e;
        }
    }
    FontRasterizer* fonts = Display::getInstance()->getFontRasterizer();
    // Nothing is stored here, so a later call tries again.
    if (!fonts) return &empty_;

    auto* e = new Entry();
    e->font = font;
    e->size = size;
    e->text = text;
    e->lastUse = ++clock_;
    if (*text) {
        Bitmap bmp;
        ++renders_;
        if (fonts->render(e->font, size, e->text, bmp) && bmp.width > 0 && bmp.height > 0 &&
            bmp.rgba.size() >= size_t(bmp.width) * size_t(bmp.height) * 4) {
            e->contentSize = {float(bmp.width), float(bmp.height)};
            e->texture = Texture::createWithBitmap(std::move(bmp), PixelFormat::RGBA8888);
            e->texture->retain();
        } else {
            // A failed render is cached too, with a measured size and no texture, and is not
            // retried while the entry lives.
            e->contentSize = fonts->measure(e->font, size, e->text);
        }
    }
    entries_.emplace(h, e);
    evictIfNeeded();
    return e;
}

void TextCache::evictIfNeeded() {
    while (entries_.size() > capacity_ && !entries_.empty()) {
        auto oldest = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second->lastUse < oldest->second->lastUse) oldest = it;
        Entry* e = oldest->second;
        entries_.erase(oldest);
        if (e->texture) e->texture->release();
        delete e;
    }
}

void TextCache::setCapacity(size_t entries) {
    // At least one entry must fit, or get() would evict the very entry it is about to return.
    capacity_ = entries < 1 ? 1 : entries;
    evictIfNeeded();
}

void TextCache::clear() {
    for (auto& kv : entries_) {
        if (kv.second->texture) kv.second->texture->release();
        delete kv.second;
    }
    entries_.clear();
}

}  // namespace eng
