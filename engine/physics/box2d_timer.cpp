// Box2D 2.4 times every phase of every step, and of every island in it, for b2World's profile
// (GetProfile) and its time-of-impact statistics: two clock reads per timer, hundreds in a step
// of a field of bugs that each make an island of their own, about half of a headless frame. The
// engine reads neither, so these definitions stand in for the library's own timer and cost
// nothing. The program's definitions come first when the dynamic linker binds libbox2d's calls
// to its exported b2Timer (and a static Box2D's timer object is never pulled in beside them).
// The timers only ever fill the profile and those statistics, which now read zero: no result of
// a step depends on them, so every step is the same bit for bit.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0;
}
