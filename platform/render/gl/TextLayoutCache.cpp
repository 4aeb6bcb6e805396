/*
 * Looks layouts up by text and layout settings, and recycles entries not used in the current
 * frame. On a miss get() calls make(), whose result may still hold another text's layout until the
 * caller's fill overwrites it. newFrame() has to run between frames, since without it no entry
 * would become stale.
 */
#include "platform/render/gl/TextLayoutCache.h"

#include <algorithm>

#include "platform/core/BitCast.h"

namespace gm {

std::size_t TextLayoutCache::Hash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::string_view>{}(k.text);
  for (const float f : {k.align, k.lineSpacing, k.wrapWidth}) {
    h ^= std::hash<std::uint32_t>{}(bitCast<std::uint32_t>(f)) + 0x9e3779b9u + (h << 6) + (h >> 2);
  }
  return h;
}

const TextLayout* TextLayoutCache::find(const Key& key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  found->second.lastUsed = frame_;
  return &found->second.layout;
}

TextLayout& TextLayoutCache::make(const Key& key) {
  const auto stale = std::find_if(entries_.begin(), entries_.end(),
                                  [this](const auto& entry) { return entry.second.lastUsed < frame_; });
  // Entries used this frame are never taken, so layouts already handed out keep their contents.
  if (stale == entries_.end()) {
    const StoredKey stored{std::string(key.text), key.align, key.lineSpacing, key.wrapWidth};
    return entries_.emplace(stored, Entry{TextLayout{}, frame_}).first->second.layout;
  }
  // Re-keyed in its own node: the text and the layout keep their storage.
  auto node = entries_.extract(stale);
  node.key().text.assign(key.text);
  node.key().align = key.align;
  node.key().lineSpacing = key.lineSpacing;
  node.key().wrapWidth = key.wrapWidth;
  node.mapped().lastUsed = frame_;
  return entries_.insert(std::move(node)).position->second.layout;
}

void TextLayoutCache::newFrame() {
  ++frame_;
  if (frame_ % kKeepFrames != 0) return;
  // The sweep runs every 120 frames: a layout last used at frame 1 survives frame 120 and goes at
  // 240.
  std::erase_if(entries_, [this](const auto& entry) { return entry.second.lastUsed + kKeepFrames < frame_; });
}

}  // namespace gm
