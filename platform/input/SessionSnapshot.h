#pragma once
#include <string>

namespace gm {

class Engine;

// What a session ended in, as a JSON object's text: the frame, every saved
// value, and where each active top-level object stands. Two runs of the same
// input give the same text, so a replay can be checked against its recording.
std::string sessionSnapshot(const Engine& engine);

}  // namespace gm
