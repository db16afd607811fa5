#pragma once
// What a counted bug's kill asks of a play mode that replaces every bug eaten (the timer mode's
// controller implements it). A bug finds it in its scene when it starts; most scenes have none.

namespace snaptongue {

class BugReplacement {
  public:
    virtual ~BugReplacement() = default;
    // Lets in a replacement for the bug just eaten.
    virtual void SpawnNewBug() = 0;
};

}  // namespace snaptongue
