#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/gl/FontAtlas.h"

namespace gm {

// Text layouts kept from frame to frame: a text is laid out again only when
// its text, alignment, line spacing or wrap width changes. A new text takes
// over the storage of one not drawn this frame, so a ticking clock allocates
// nothing once warm; layouts unused for a while are dropped.
class TextLayoutCache {
 public:
  struct Key {
    std::string_view text;
    float align = 0.0f;
    float lineSpacing = 1.0f;
    float wrapWidth = 0.0f;  // text pixels at the baked size; 0 without wrapping
  };
  // The layout for key; fill(TextLayout&) lays it out only when it is not kept yet.
  template <class Fill>
  const TextLayout& get(const Key& key, const Fill& fill) {
    if (const TextLayout* kept = find(key)) return *kept;
    TextLayout& made = make(key);
    fill(made);
    return made;
  }
  // Once a frame: forgets layouts unused for kKeepFrames frames.
  void newFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  static constexpr std::uint64_t kKeepFrames = 120;
  struct StoredKey {
    std::string text;
    float align;
    float lineSpacing;
    float wrapWidth;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const Key& k) const;
    std::size_t operator()(const StoredKey& k) const {
      return (*this)(Key{k.text, k.align, k.lineSpacing, k.wrapWidth});
    }
  };
  struct Equal {
    using is_transparent = void;
    static Key view(const StoredKey& k) { return Key{k.text, k.align, k.lineSpacing, k.wrapWidth}; }
    static Key view(const Key& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const Key x = view(a), y = view(b);
      return x.text == y.text && x.align == y.align && x.lineSpacing == y.lineSpacing && x.wrapWidth == y.wrapWidth;
    }
  };
  struct Entry {
    TextLayout layout;
    std::uint64_t lastUsed = 0;
  };

  const TextLayout* find(const Key& key);
  TextLayout& make(const Key& key);  // an entry for key, reusing a stale one's storage when there is one

  std::unordered_map<StoredKey, Entry, Hash, Equal> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace gm
