#pragma once
// What the tutorial's start popup asks of its play controller: the tutorial waits, its bug
// already flying, until the player presses start (the tutorial controller implements it).

namespace snaptongue {

class TutorialStart {
  public:
    virtual ~TutorialStart() = default;
    virtual void StartGame() = 0;
};

}  // namespace snaptongue
