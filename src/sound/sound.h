#pragma once

#include "platform/device.h"
#include "stage/element.h"
#include "state/save_file.h"

namespace dovrel {

struct SoundNeeds {
  Progress& progress;
  SaveFile& save;
  Audio& audio;
  Element& volume;
  const Element& splash;
};

/// The music, the two effects, and the one switch that governs them. Every launch starts silent.
class Sound : SoundNeeds {
 public:
  explicit Sound(SoundNeeds needs);

  /// Both effects first put the stored settings back, so a handler that clicks has read them.
  void fnClick() { playEffect(Effect::Click); }
  void fnErreur() { playEffect(Effect::Error); }

  void handleActivate() { fnBG(); }
  void handleDeactivate() { stopMusic(); }

 private:
  bool isOn() const;
  void playEffect(Effect effect);
  void fnVolume();
  void fnBG();
  void stopMusic();

  bool musicPlays_ = false;
};

}  // namespace dovrel
