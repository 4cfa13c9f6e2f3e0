/*
 * Plays two effects and a looping track through one `Output`, which holds the audio system, the
 * device and the loaded sounds. `play` and `startMusic` go through `open`, which builds the
 * `Output` on the first call and afterwards only tells whether there is one.
 */
#include "backends/sdl/mixer.h"

#include <SDL_mixer.h>

#include <utility>

#include "backends/sdl/handles.h"
#include "platform/interface.h"

namespace dovrel {
namespace {

// The format of the sound files. The mixer is held to it and SDL converts only the finished mix,
// since resampling the music by itself would leave a seam where it loops.
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kNoFormatChanges = 0;

constexpr int kBufferFrames = 1024;
constexpr int kAnyChannel = -1;
constexpr int kForEver = -1;

struct AudioSubsystem : Interface {
  AudioSubsystem() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throwSdlError("cannot start the audio");
  }
  ~AudioSubsystem() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};

struct AudioDevice : Interface {
  AudioDevice() {
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr,
                            kNoFormatChanges) != 0) {
      throwSdlError("cannot open an audio device");
    }
  }
  ~AudioDevice() override { Mix_CloseAudio(); }
};

}  // namespace

struct Mixer::Output {
  explicit Output(const Assets& assets)
      : music(load(Mix_LoadMUS, assets.path("sounds/bg.wav"))),
        click(load(Mix_LoadWAV, assets.path("sounds/click.wav"))),
        error(load(Mix_LoadWAV, assets.path("sounds/erreurSnd.wav"))) {}

  template <class T>
  static T* load(T* (*loader)(const char*), const std::filesystem::path& file) {
    return orThrow(loader(file.c_str()), "cannot load " + file.string());
  }

  // The order matters: members are built downwards and destroyed upwards, so the sounds are freed
  // before the device closes, and the device closes before the subsystem quits. A file that fails
  // to load releases what was already built in the same way.
  AudioSubsystem subsystem;
  AudioDevice device;
  Handle<Mix_Music, Mix_FreeMusic> music;
  Handle<Mix_Chunk, Mix_FreeChunk> click;
  Handle<Mix_Chunk, Mix_FreeChunk> error;
};

Mixer::Mixer(const Assets& assets, Log log) : assets_(assets), log_(std::move(log)) {}

Mixer::~Mixer() = default;

bool Mixer::open() {
  if (!std::exchange(tried_, true)) {
    try {
      // Stays null when the constructor throws, and that is how later calls know to keep silent.
      output_ = std::make_unique<Output>(assets_);
    } catch (const std::runtime_error& error) {
      log_(std::string("no sound: ") + error.what());
    }
  }
  return output_ != nullptr;
}

void Mixer::play(Effect effect) {
  if (!open()) return;
  Mix_Chunk* sound = effect == Effect::Click ? output_->click.get() : output_->error.get();
  // The 0 means no repeats. When all channels are busy the effect is simply dropped.
  Mix_PlayChannel(kAnyChannel, sound, 0);
}

void Mixer::startMusic(float volume) {
  if (!open()) return;
  // The mixer counts to 128, so 0.5 becomes 64.
  Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
  Mix_PlayMusic(output_->music.get(), kForEver);
}

void Mixer::stopMusic() {
  // Does not call `open`, so stopping cannot be what opens the device.
  if (output_) Mix_HaltMusic();
}

}  // namespace dovrel
