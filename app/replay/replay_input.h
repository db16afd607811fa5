#pragma once
// The pointer and keys of a session, as each frame saw them. Recording reads the engine's input
// after every frame and writes down what changed; playing queues those changes before their
// frame, so the game sees the same input, frame for frame, whatever device made it (a mouse in
// a window, a finger, the autoplayer).

#include <cstdint>
#include <span>
#include <vector>

#include "app/replay/replay_file.h"

namespace snaptongue::app {

class InputRecorder {
  public:
    // After frame `frame` ran: its input, as the game read it.
    void AfterFrame(int64_t frame, const engine::Input& input);
    const std::vector<ReplayEvent>& Events() const { return events_; }

  private:
    std::vector<ReplayEvent> events_;
    engine::Vec2 position_;
};

// Queues the events of the frame about to run (`frame`), taking them from the front of
// `events`, which is sorted by frame; returns what is left.
std::span<const ReplayEvent> QueueEventsOfFrame(int64_t frame, std::span<const ReplayEvent> events,
                                                engine::Input& input);

}  // namespace snaptongue::app
