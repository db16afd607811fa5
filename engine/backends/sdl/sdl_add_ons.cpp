#include "engine/backends/sdl/sdl_add_ons.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

// Fills a table of calls from one library, and tells whether it got them all.
class Binder {
  public:
    Binder(const char* soname, Log& log) : soname_(soname), log_(log) {
#ifndef __EMSCRIPTEN__
        library_ = SDL_LoadObject(soname);
        if (!library_) Fail(std::string("Cannot open ") + soname + ": " + SDL_GetError());
#endif
    }
    bool Complete() const {
        return complete_;
    }

    // The library's call of that name (a desktop build opens the library for it).
    template <class Slot>
    void Find(const char* name, Slot& slot) {
        if (!library_) return;
        slot = reinterpret_cast<Slot>(SDL_LoadFunction(library_, name));
        if (!slot) Fail(std::string(soname_) + " has no " + name + ": " + SDL_GetError());
    }
    // The call itself (the web build links the library in).
    template <class Slot>
    void Take(Slot& slot, Slot call) {
        slot = call;
    }

  private:
    void Fail(const std::string& why) {
        if (complete_) log_.Error(why);
        complete_ = false;
    }

    const char* soname_;
    Log& log_;
    void* library_ = nullptr;
    bool complete_ = true;
};

#ifdef __EMSCRIPTEN__
#define SNAPTONGUE_BIND(name) bind.Take(calls.name, &::name);
#else
#define SNAPTONGUE_BIND(name) bind.Find(#name, calls.name);
#endif

// The calls of one library, bound on the first ask and kept for the run (the library stays open).
template <class Calls>
const Calls* Library(const char* soname, Log& log, void (*bindAll)(Binder&, Calls&)) {
    static const std::optional<Calls> calls = [&]() -> std::optional<Calls> {
        Calls bound;
        Binder binder(soname, log);
        bindAll(binder, bound);
        if (!binder.Complete()) return std::nullopt;
        return bound;
    }();
    return calls ? &*calls : nullptr;
}

}  // namespace

const ImageCalls* OpenSdlImage(Log& log) {
    return Library<ImageCalls>("libSDL2_image-2.0.so.0", log, [](Binder& bind, ImageCalls& calls) {
        SNAPTONGUE_IMAGE_CALLS(SNAPTONGUE_BIND)
    });
}

const MixerCalls* OpenSdlMixer(Log& log) {
    return Library<MixerCalls>("libSDL2_mixer-2.0.so.0", log, [](Binder& bind, MixerCalls& calls) {
        SNAPTONGUE_MIXER_CALLS(SNAPTONGUE_BIND)
    });
}

const TextCalls* OpenSdlTtf(Log& log) {
    return Library<TextCalls>("libSDL2_ttf-2.0.so.0", log, [](Binder& bind, TextCalls& calls) {
        SNAPTONGUE_TEXT_CALLS(SNAPTONGUE_BIND)
    });
}

}  // namespace engine
