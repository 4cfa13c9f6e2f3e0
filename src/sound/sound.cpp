/*
 * Plays effects and music according to one switch held in the progress, and remembers whether the
 * music runs.
 */
#include "sound/sound.h"

#include "screens/screens.h"

namespace dovrel {
namespace {

constexpr float volumeAdjust = 0.5F;

}  // namespace

Sound::Sound(SoundNeeds needs) : SoundNeeds(needs) {
  volume.onTap([this] { fnVolume(); });
}

bool Sound::isOn() const { return progress.sp[soundState] == Screens::kSoundOn; }

void Sound::playEffect(Effect effect) {
  save.readObject();
  if (isOn()) audio.play(effect);
}

void Sound::fnVolume() {
  fnClick();
  progress.sp[soundState] = isOn() ? Screens::kSoundOff : Screens::kSoundOn;
  volume.gotoFrame(progress.sp[soundState]);
  isOn() ? fnBG() : stopMusic();
  save.writeObject();
}

void Sound::fnBG() {
  // A call while music plays does nothing, so activation and the switch can both lead here without
  // starting it twice.
  if (splash.isShown() || !isOn() || musicPlays_) return;
  save.readObject();
  audio.startMusic(volumeAdjust);
  musicPlays_ = true;
}

void Sound::stopMusic() {
  audio.stopMusic();
  // Cleared so that the next fnBG() can start the music again.
  musicPlays_ = false;
}

}  // namespace dovrel
