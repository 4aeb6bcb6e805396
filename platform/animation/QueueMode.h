#pragma once

namespace gm {

// When a clip queued with Animation::playQueued starts.
enum class QueueMode {
  CompleteOthers,  // once every clip playing (and queued) before it has finished
  PlayNow,         // at once, stopping what plays
};

}  // namespace gm
