#pragma once

#include <span>
#include <string>
#include <vector>

#include "art/backdrops.h"
#include "platform/build_constants.h"
#include "screens/panels.h"

namespace dovrel {

/// What lies between a screen's heading and its footer.
inline constexpr Rect kBody{40, 104, 1200, 496};
/// The place for a pill beside the sound switch.
inline constexpr Rect kTopPill{912, 18, 224, 72};
inline constexpr Rect kBackButton{40, 620, 220, 72};
inline constexpr Rect kNextButton{960, 620, 280, 72};
inline constexpr Rect kMiddleButton{530, 620, 220, 72};

/// "t" and 3 make "t3".
inline std::string numbered(std::string_view name, int number) {
  return std::string(name) + std::to_string(number);
}

/// The page so many steps from one of `pages`, stopping at either end.
int turnedPage(std::span<const int> pages, int page, int steps);

/// Hides one screen and shows another in its place.
inline void replace(Element& leaving, Element& entering) {
  leaving.hide();
  entering.show();
}

/// Makes screens and dialogs, each over those made before, and remembers the parts of them that
/// are driven as one family.
class Kit {
 public:
  struct Caption {
    TextField* field;
    std::string phrase;
  };
  struct LinkButton {
    Element* button;
    std::string address;
  };

  Kit(Element& root, Links addresses) : stage(root), links(std::move(addresses)) {}

  /// A hidden screen that fills the stage, on a backdrop named `fond` that follows the skin.
  Element& screen(std::string name, std::string fond, Hour hour = Hour::Night);
  /// A hidden panel over a veil that takes every tap. One with a `fond` follows the skin itself;
  /// any other takes the skin of what lies beneath it.
  Element& dialog(Element& parent, std::string name, Rect panel, std::string fond = {});

  /// Wording that belongs to a drawing: a field that the text refresh fills with a phrase.
  TextField& caption(Element& parent, Rect area, const TextFormat& format, std::string phrase,
                     std::string name = {});
  TextField& heading(Element& screen, std::string phrase);
  /// A pill with a caption.
  Element& button(Element& parent, std::string name, Rect area, std::string phrase,
                  Tone tone = Tone::Plain);
  /// Makes a button open an address, and hides it where the build gives none.
  Element& link(Element& button, const std::string& address);

  Element& stage;
  const Links links;
  std::vector<Element*> changeUI_array;
  std::vector<Caption> captions;
  std::vector<LinkButton> linkButtons;
};

/// A backdrop whose frame is its skin.
Painter backdrop(Hour hour);

// A label is a text field beside its button, which the text refresh writes by its path.

Element& addButton(Element& parent, std::string name, Rect area, std::string label,
                   Tone tone = Tone::Plain, const TextFormat& format = julian25C);
/// A card with a motif over its label.
Element& addTile(Element& parent, std::string name, Rect area, std::string label, Motif motif);

TextField& addHeading(Element& screen, std::string name = "bHaute");
Element& addBack(Element& screen, std::string name = "retour", std::string label = "bBasGauche");
Element& addNext(Element& screen, std::string name = "next", Tone tone = Tone::Gold);
/// The amulet balance, on a pill beside the sound switch.
TextField& addPurse(Element& screen);
/// Dots between the footer's buttons that say which of its pages the screen is on.
void addPageDots(Element& screen, std::vector<int> pages);

}  // namespace dovrel
