/*
 * Adds the sound switch after all the screens, so above them, with a speaker icon for each frame,
 * and starts it at off.
 */
#include "screens/screens.h"

namespace dovrel {

Screens::Screens(Element& stage, Links links)
    : kit(stage, std::move(links)), volume(stage.add("volume", {1152, 18, 88, 72}, pill())) {
  const Rect speaker = volume.bounds().square().inset(14);
  volume.draw(speaker, showing(icon("sound_on", kIvory))).onPage(kSoundOn);
  volume.draw(speaker, showing(icon("sound_off", kIvory))).onPage(kSoundOff);
  volume.gotoFrame(kSoundOff);
}

}  // namespace dovrel
