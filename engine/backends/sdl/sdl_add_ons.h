#pragma once
// SDL2_image, SDL2_mixer and SDL2_ttf, reached through tables of their calls that are filled the
// first time a window needs each. The program does not link them: a headless run (a test, a bot,
// a bench) maps none of them, nor the dozens of libraries they bring in (image codecs, the MIDI
// synthesiser and its glib, the font shapers). The web build links them in as usual, and its
// tables point straight at them.

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace engine {

class Log;

#define SNAPTONGUE_IMAGE_CALLS(CALL) \
    CALL(IMG_Init)                   \
    CALL(IMG_Quit)                   \
    CALL(IMG_Load)                   \
    CALL(IMG_SavePNG)

#define SNAPTONGUE_MIXER_CALLS(CALL) \
    CALL(Mix_Init)                   \
    CALL(Mix_Quit)                   \
    CALL(Mix_OpenAudio)              \
    CALL(Mix_CloseAudio)             \
    CALL(Mix_AllocateChannels)       \
    CALL(Mix_LoadWAV_RW)             \
    CALL(Mix_LoadMUS)                \
    CALL(Mix_FreeChunk)              \
    CALL(Mix_FreeMusic)              \
    CALL(Mix_MusicDuration)          \
    CALL(Mix_PlayChannelTimed)       \
    CALL(Mix_PlayMusic)              \
    CALL(Mix_HaltChannel)            \
    CALL(Mix_HaltMusic)              \
    CALL(Mix_Volume)                 \
    CALL(Mix_VolumeMusic)            \
    CALL(Mix_Playing)                \
    CALL(Mix_PlayingMusic)

#define SNAPTONGUE_TEXT_CALLS(CALL) \
    CALL(TTF_Init)                  \
    CALL(TTF_Quit)                  \
    CALL(TTF_OpenFontRW)            \
    CALL(TTF_CloseFont)             \
    CALL(TTF_SetFontWrappedAlign)   \
    CALL(TTF_FontLineSkip)          \
    CALL(TTF_SizeUTF8)              \
    CALL(TTF_RenderUTF8_Blended_Wrapped)

#define SNAPTONGUE_CALL_SLOT(name) decltype(&::name) name = nullptr;
struct ImageCalls {
    SNAPTONGUE_IMAGE_CALLS(SNAPTONGUE_CALL_SLOT)
};
struct MixerCalls {
    SNAPTONGUE_MIXER_CALLS(SNAPTONGUE_CALL_SLOT)
};
struct TextCalls {
    SNAPTONGUE_TEXT_CALLS(SNAPTONGUE_CALL_SLOT)
};
#undef SNAPTONGUE_CALL_SLOT

// Each library's calls, opened on the first ask and kept for the rest of the run; null when the
// library or one of its calls is missing (said in `log` on that first ask, as an error: the
// windowed game goes on without pictures, sound or text).
const ImageCalls* OpenSdlImage(Log& log);
const MixerCalls* OpenSdlMixer(Log& log);
const TextCalls* OpenSdlTtf(Log& log);

}  // namespace engine
