/*
 * Gathers the scene's hunters and soldiers once, then polls their public state each frame until
 * one of them shows a kill. The pointer in said_ doubles as the finished flag, so polling ends
 * with the first message.
 */
#include "rampage_levels/DownedMessage.h"

#include "platform/core/Engine.h"
#include "platform/render/TextMesh.h"
#include "rampage_levels/HunterScript.h"
#include "rampage_levels/Soldier_Fire.h"

namespace rampage {

void DownedMessage::onFirstFrame() {
  for (HunterScript* hunter : engine().findObjectsOfType<HunterScript>()) hunters_.emplace_back(hunter);
  for (Soldier_Fire* soldier : engine().findObjectsOfType<Soldier_Fire>()) {
    soldiers_.emplace_back(soldier);
    soldierStart_.push_back(soldier->chek);
  }
  if (panel) panel->setActive(false);
}

void DownedMessage::onFrame() {
  if (said_ != nullptr) return;
  if (const char* message = whoDowned()) say(message);
}

void DownedMessage::onCloned() {
  hunters_.clear();
  soldiers_.clear();
  soldierStart_.clear();
  said_ = nullptr;
}

const char* DownedMessage::whoDowned() const {
  // Soldiers are tested before hunters, so a shot wins when both show in the same frame.
  // soldierStart_ shares its index with soldiers_: a mark that went from 0 to 1 counts, one that
  // began at 1 does not.
  for (std::size_t i = 0; i < soldiers_.size(); ++i) {
    const Soldier_Fire* soldier = soldiers_[i].get();
    if (soldier != nullptr && soldierStart_[i] == 0.0f && soldier->chek != 0.0f) return kShot;
  }
  for (const auto& hunter : hunters_) {
    if (hunter && hunter->Animation_Playing == 1) return kCaught;
  }
  return nullptr;
}

void DownedMessage::say(const char* message) {
  said_ = message;
  if (auto* text = label ? label->getComponent<gm::TextMesh>() : nullptr) text->text = message;
  if (panel) panel->setActive(true);
}

}  // namespace rampage
