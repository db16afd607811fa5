#pragma once
// The timer mode's rules that depend on counts alone: which kind of bug replaces an eaten one,
// when the number of bugs kept alive grows, and how many seconds a kill adds.

namespace snaptongue {

enum class HangrySpawn { Boss, PowerUp, Strong, Normal, Moth };

// Every twentieth spawn lets in one more bug for good.
bool AddsABugAt(int totalBugsSpawned);
// The replacement for the spawn total as it stands after any extra bug.
HangrySpawn ReplacementAt(int totalBugsSpawned);
// Seconds a kill adds: fewer as more bugs are kept alive.
float SecondsPerKill(int maxNumBugsAllowed);

}  // namespace snaptongue
