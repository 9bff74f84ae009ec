#pragma once
// Rendered texts by (font, pixel size, string): each rendered once through
// the director's FontRasterizer, white, and tinted by modulation when drawn.
// Bounded: the least recently used entries go beyond the limit (labels
// retain the textures they show). Look-ups allocate nothing.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Types.h"

namespace eng {

class Texture;

class TextCache {
public:
    struct Entry {
        std::string font;
        int size = 0;
        std::string text;
        Texture* texture = nullptr;  // null for empty or unrenderable text
        Size contentSize;            // rendered size in pixels (0 x 0 when none)
        uint64_t lastUse = 0;
    };

    static TextCache* getInstance();

    // The entry of the text, rendered now when new. Never null; valid until
    // the next call that may evict (treat as short-lived).
    const Entry* get(const char* font, int size, const char* text);
    Size measure(const char* font, int size, const char* text) { return get(font, size, text)->contentSize; }

    void setCapacity(size_t entries);
    size_t capacity() const { return capacity_; }
    size_t size() const { return entries_.size(); }
    // Rasterizer calls so far (tests: a hit does not render).
    uint64_t renderCount() const { return renders_; }
    void clear();

private:
    void evictIfNeeded();
    std::unordered_multimap<uint64_t, Entry*> entries_;
    size_t capacity_ = 2048;
    uint64_t clock_ = 0;
    uint64_t renders_ = 0;
    Entry empty_;
};

}  // namespace eng
