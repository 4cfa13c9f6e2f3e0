#pragma once

#include "shop/looks.h"
#include "sound/sound.h"
#include "texts/texts.h"

namespace dovrel {

struct ChooserNeeds {
  Progress& progress;
  SaveFile& save;
  Sound& sound;
  Texts& texts;
  Looks& looks;
  Element& hub;
  Element& gotoBoutique;
};

/// Chooses the pawn set, or the board, from a catalogue of several pages. A choice shows at once
/// and becomes the player's own at the next step back.
class LookChooser : ChooserNeeds {
 public:
  /// `look` is pawnLook or boardLook.
  LookChooser(ChooserNeeds needs, Slot look, ChooserScreen& screen, Element& opener,
              const Links& links, Device& device);

  /// Closes it from any page.
  void close();
  /// Closes the lock pop-up if that is open, and the chooser otherwise.
  void onBackKey();
  void showLocks();

 private:
  void open();
  void back();
  void showPage(int page);
  void showMarker();
  void choose(const LookEntry& entry);
  void refuse(const UnlockRule& rule);
  void fnErreurRetour();
  const std::string& videoLink() const;

  Slot look_;
  ChooserScreen& screen_;
  const Links& links_;
};

/// Chooses the stick design, or the interface skin: the first is free, the second is sold.
class DesignChooser : ChooserNeeds {
 public:
  /// `look` is stickLook or interfaceLook.
  DesignChooser(ChooserNeeds needs, Slot look, DesignChooserScreen& screen, Element& opener);

  void close() { replace(screen_.root, hub); }
  void showLocks();

 private:
  bool isOpen(int design) const;
  void open();
  void choose(int design);

  Slot look_;
  DesignChooserScreen& screen_;
};

}  // namespace dovrel
