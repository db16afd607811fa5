# Compiler settings of the web build. Debian's Emscripten has libc++ 13: the few C++20 pieces it
# lacks come from browser/compat, included in every file; its coroutines need -fcoroutines-ts
# (and clang 14 warns in every file that they are the old kind).
set(SNAPTONGUE_TESTS OFF CACHE BOOL "" FORCE)
set(SNAPTONGUE_BENCH OFF CACHE BOOL "" FORCE)
set(SNAPTONGUE_SANITIZE OFF CACHE BOOL "" FORCE)
add_compile_options(-fcoroutines-ts -Wno-deprecated-experimental-coroutine "SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/compat/libcxx13.h")
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
# SDL2_image reads PNG with its vendored stb_image here, yet its installed config still asks for
# libpng: nothing to link, so an empty target answers for it.
add_library(PNG::PNG INTERFACE IMPORTED)
