/*
 * Lays the chips out once, on the first frame with objectives set, then while play runs compares
 * each used chip's kill count with the one last shown. kinds_ maps chip slots to kinds and
 * shownKills_ remembers the written counts, so layOut must run before refresh relies on them.
 */
#include "rampage_levels/TargetChips.h"

#include <algorithm>
#include <charconv>

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "rampage_levels/Objectives.h"

namespace rampage {

namespace {

// "k/n" into a short text, with no allocation beyond the string's own buffer.
void writeCount(std::string& text, std::int32_t kills, std::int32_t total) {
  // Ten characters hold the largest 32-bit count, 2147483647; after the slash at least 13 remain
  // for total, which needs at most 11 with a sign.
  char buffer[24];
  char* end = std::to_chars(buffer, buffer + 10, kills).ptr;
  *end++ = '/';
  end = std::to_chars(end, buffer + sizeof buffer, total).ptr;
  text.assign(buffer, end);
}

}  // namespace

void TargetChips::onFrame() {
  if (!objectives) return;
  if (!laidOut_) layOut();
  const bool playing = Objectives::objective_chek == 1 && used_ > 0;
  if (row && row->activeSelf() != playing) row->setActive(playing);
  if (!playing) return;
  for (int i = 0; i < used_; ++i) refresh(i);
}

// The level's kinds fill the chips from the left, each row centred on its
// chips; a level with many kinds splits them over two rows.
void TargetChips::layOut() {
  laidOut_ = true;
  // 0 is a valid kind, so unused slots need -1.
  kinds_.fill(-1);
  used_ = 0;
  for (int kind = 0; kind < kObjectiveKindCount && used_ < kChipCount; ++kind) {
    if (objectives->targetTotal(static_cast<ObjectiveKind>(kind)) > 0) kinds_[static_cast<std::size_t>(used_++)] = kind;
  }
  // Seven kinds give rows of 4 and 3; chip 4 then opens row 1 at x = (0 - 1) * 1.4 = -1.4 with the
  // default pitch.
  const int perRow = used_ <= kMostInARow ? used_ : (used_ + 1) / 2;
  for (int i = 0; i < kChipCount; ++i) {
    Chip& chip = chips[static_cast<std::size_t>(i)];
    if (!chip.root) continue;
    const int kind = kinds_[static_cast<std::size_t>(i)];
    chip.root->setActive(kind >= 0);
    // With no kinds perRow is 0, and this skip keeps the division below from being reached.
    if (kind < 0) continue;
    const int row = i / perRow;
    const int inRow = std::min(perRow, used_ - row * perRow);
    const float x = (static_cast<float>(i - row * perRow) - static_cast<float>(inRow - 1) * 0.5f) * pitch;
    const glm::vec3 at = chip.root->transform().localPosition();
    chip.root->transform().setLocalPosition(glm::vec3(x, -static_cast<float>(row) * rowPitch, at.z));
    if (auto* renderer = chip.picture ? chip.picture->getComponent<gm::SpriteRenderer>() : nullptr) {
      renderer->sprite = pictures[static_cast<std::size_t>(kind)];
    }
    shownKills_[static_cast<std::size_t>(i)] = -1;
  }
}

void TargetChips::refresh(int chip) {
  const auto index = static_cast<std::size_t>(chip);
  const auto kind = static_cast<ObjectiveKind>(kinds_[index]);
  const std::int32_t total = objectives->targetTotal(kind);
  // A negative remainder counts as 0: a total of 5 with -1 left shows 5/5 rather than 6/5.
  const std::int32_t kills = total - std::max(objectives->targetLeft(kind), 0);
  if (kills == shownKills_[index]) return;
  shownKills_[index] = kills;
  Chip& c = chips[index];
  if (auto* text = c.count ? c.count->getComponent<gm::TextMesh>() : nullptr) writeCount(text->text, kills, total);
  if (c.tick) c.tick->setActive(kills >= total);
}

}  // namespace rampage
