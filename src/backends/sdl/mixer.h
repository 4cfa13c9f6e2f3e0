#pragma once

#include <memory>

#include "platform/assets.h"
#include "platform/device.h"

namespace dovrel {

/// Sound through SDL2_mixer. The audio device is opened at the first sound, so a silent run pays
/// nothing for it. If that fails, the reason is logged once and the run stays silent.
class Mixer : public Audio {
 public:
  Mixer(const Assets& assets, Log log);
  ~Mixer() override;

  void play(Effect effect) override;
  void startMusic(float volume) override;
  void stopMusic() override;

 private:
  struct Output;

  bool open();

  const Assets& assets_;
  Log log_;
  std::unique_ptr<Output> output_;
  bool tried_ = false;
};

}  // namespace dovrel
