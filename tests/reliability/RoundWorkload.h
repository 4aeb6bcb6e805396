#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/prefs/Preferences.h"

namespace gm::test {

// The durability tests' workload. Each round is one frame: the key "round"
// and six of 120 slots with long values, so the table spans many pages and
// a commit rewrites old keys as well as the latest; every eleventh round
// also deletes a slot. From the round read back, every slot's value is known.
class RoundWorkload {
 public:
  static constexpr int kSlots = 120;

  static std::vector<int> slotsWrittenIn(int round) {
    std::vector<int> slots;
    for (int j = 0; j < 6; ++j) slots.push_back((round * 37 + j * 53) % kSlots);
    return slots;
  }
  static int slotDeletedIn(int round) { return round % 11 == 0 ? (round * 7) % kSlots : -1; }
  static std::string slotKey(int slot) { return "slot" + std::to_string(slot); }
  static std::string slotValue(int slot, int round) {
    return "slot " + std::to_string(slot) + " of round " + std::to_string(round) +
           std::string(static_cast<std::size_t>(150 + (slot * 31 + round * 17) % 400),
                       static_cast<char>('a' + round % 26));
  }

  static void write(Preferences& prefs, int round) {
    prefs.setInt("round", round);
    for (int slot : slotsWrittenIn(round)) prefs.setString(slotKey(slot), slotValue(slot, round));
    if (const int slot = slotDeletedIn(round); slot >= 0) prefs.deleteKey(slotKey(slot));
  }

  // True when every slot holds what the round read back says it must.
  static bool consistent(const Preferences& prefs) {
    const int round = prefs.getInt("round");
    std::set<int> settled;
    for (int r = round; r >= 1 && static_cast<int>(settled.size()) < kSlots; --r) {
      if (const int slot = slotDeletedIn(r); slot >= 0 && settled.insert(slot).second && prefs.hasKey(slotKey(slot))) {
        return false;
      }
      for (int slot : slotsWrittenIn(r)) {
        if (settled.insert(slot).second && prefs.getString(slotKey(slot), "(absent)") != slotValue(slot, r)) {
          return false;
        }
      }
    }
    for (int slot = 0; slot < kSlots; ++slot) {
      if (settled.count(slot) == 0 && prefs.hasKey(slotKey(slot))) return false;
    }
    return true;
  }
};

}  // namespace gm::test
