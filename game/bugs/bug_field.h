#pragma once
// BugField: all a bug asks of the play field it flies in. The play controllers implement it
// (and the developer scenes that let bugs in); whoever lets a bug in hands it the field, and a
// bug that lets others in hands them its own. A bug without a field still flies and takes hits;
// nothing is then counted, played, shaken or switched on.

#include "engine/core/component.h"
#include "game/bugs/bug_kind.h"

namespace snaptongue {

class Bug;

// The three power-up modes a bug's kill or hit can switch on.
enum class PowerUp { Hangry, Swollen, Freeze };

class BugField : public engine::Component {
  public:
    // A counted bug was eaten. Comes before ReplaceEatenBug and before the kind's kill ability.
    virtual void CountKill() = 0;
    // A bug let in by another bug (the death's-head's moths) joins the level's counters.
    virtual void CountSpawn() = 0;
    // After a counted kill: a mode that replaces every bug eaten lets a new one in.
    virtual void ReplaceEatenBug() = 0;
    // Whether a bug may call in more counted bugs; the timer mode, which replaces every bug
    // eaten, says no.
    virtual bool AdmitsCalledInBugs() const = 0;

    // The kind's sound (its row of the kind table) and a camera shake.
    virtual void PlayBugSound(BugKind kind) = 0;
    virtual void ShakeCamera(float duration, float shakeFactor) = 0;

    // The Freeze factor on the bugs' velocities: 1 while it is off.
    virtual float BugSpeedFactor() const = 0;
    // Switches a mode on (again) for its full run.
    virtual void SwitchOn(PowerUp mode) = 0;

    // The first boss of a kind in the field, whose minions follow it; null when there is none.
    virtual Bug* Boss(BugKind kind) const = 0;
};

}  // namespace snaptongue
