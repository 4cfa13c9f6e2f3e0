#pragma once

#include <vector>

#include "screens/kit.h"
#include "state/progress.h"

namespace dovrel {

/// A pop-up of a screen, made once for each language, and the button that closes it.
class Popup {
 public:
  /// Draws the picture that belongs to a frame.
  using Picture = std::function<void(Canvas&, Rect, int frame)>;

  struct Variant {
    Element& root;
    TextField& titreTxt;
    TextField& texte;
    TextField& progresTxt;
  };

  Popup(Kit& kit, Element& screen, const std::string& name, std::string closeName,
        const Picture& picture);

  /// Shows the language's variant at a frame, for the caller to write. With no language, French.
  const Variant& open(std::optional<Language> language, int frame);
  void close();
  bool isOpen() const { return closeButton_->isShown(); }
  /// Handles a tap anywhere on it.
  void onTap(const Action& handler);

  std::vector<Variant> variants;  ///< In the order of kLanguages.

 private:
  Element* closeButton_;
};

}  // namespace dovrel
