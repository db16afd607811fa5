/*
 * Prints the reason to stderr, then aborts; Ref's checked dereferences end here.
 */
#include "engine/core/ref.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void FailNullRef() {
    std::fprintf(stderr, "fatal: a null Ref was dereferenced (its target is gone)\n");
    std::abort();
}

}  // namespace engine
