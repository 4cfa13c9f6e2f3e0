/*
 * Supplies the parts from which the screens are put together: full screens, dialogs, buttons,
 * headings and page dots. Besides adding elements, the `Kit` methods record some of them in lists:
 * skinned grounds in `changeUI_array`, fixed phrases in `captions` and web links in `linkButtons`.
 * The free functions record nothing, so a text they add has to be filled by someone who knows its
 * name or holds its reference.
 */
#include "screens/kit.h"

#include <algorithm>

namespace dovrel {
namespace {

constexpr TextFormat labelOn(Tone tone, const TextFormat& format) {
  return tone == Tone::Gold ? format.in(kInk) : format;
}

// The side margin grows with the height: a button 76 high keeps 19 units free on the left and
// right.
constexpr Rect labelArea(Rect button) { return button.inset(button.h / 4, 7); }

}  // namespace

int turnedPage(std::span<const int> pages, int page, int steps) {
  // With pages {1, 2, 3}, page 2 and one step forward give index 2, page 3, and a further step
  // stays there. A page that is not in the list counts as one past the end. `pages` must not be
  // empty, or the clamp would have its bounds reversed.
  const auto place = std::ranges::find(pages, page) - pages.begin() + steps;
  return pages[std::clamp<std::ptrdiff_t>(place, 0, std::ssize(pages) - 1)];
}

Painter backdrop(Hour hour) {
  return [=](Canvas& canvas, const Element& self) { drawBackdrop(canvas, self.frame(), hour); };
}

Element& Kit::screen(std::string name, std::string fond, Hour hour) {
  Element& made = stage.add(std::move(name), kStage).opaque().hidden();
  changeUI_array.push_back(&made.add(std::move(fond), kStage, backdrop(hour)));
  return made;
}

Element& Kit::dialog(Element& parent, std::string name, Rect panel, std::string fond) {
  // This has to be read before `fond` is moved from below.
  const bool skinned = !fond.empty();
  Element& made = parent.add(std::move(name), kStage).solid().hidden();
  Element& ground = made.add(std::move(fond), panel, [=](Canvas& canvas, const Element& self) {
    // Leaves the skin on the canvas for whatever is painted after the ground. A dialog without a
    // named ground keeps the skin already there.
    if (skinned) canvas.skin = self.frame();
    canvas.wash(kStage, 0x050914, 0.7);
    drawPanel(canvas, panel, 24);
  });
  if (skinned) changeUI_array.push_back(&ground);
  return made;
}

TextField& Kit::caption(Element& parent, Rect area, const TextFormat& format, std::string phrase,
                        std::string name) {
  TextField& field = parent.addText(std::move(name), area, format);
  captions.push_back({&field, std::move(phrase)});
  return field;
}

TextField& Kit::heading(Element& screen, std::string phrase) {
  // The caption stores a pointer to the field itself, so the returned reference stays good when
  // the list grows.
  return *captions.emplace_back(Caption{&addHeading(screen, {}), std::move(phrase)}).field;
}

Element& Kit::button(Element& parent, std::string name, Rect area, std::string phrase, Tone tone) {
  Element& made = parent.add(std::move(name), area, pill(tone));
  // The label is a child of the button and shares its visibility, unlike the one in `addButton`.
  // Its size follows the height: 72 gives the plain 25 points, 84 about 29.
  caption(made, labelArea(area), labelOn(tone, julian25C.scaled(area.h / 72)), std::move(phrase));
  return made;
}

Element& Kit::link(Element& button, const std::string& address) {
  // A link without an address is hidden but still recorded.
  button.show(!address.empty());
  linkButtons.push_back({&button, address});
  return button;
}

Element& addButton(Element& parent, std::string name, Rect area, std::string label, Tone tone,
                   const TextFormat& format) {
  Element& button = parent.add(std::move(name), area, pill(tone));
  parent.addText(std::move(label), labelArea(area), labelOn(tone, format));
  return button;
}

Element& addTile(Element& parent, std::string name, Rect area, std::string label, Motif motif) {
  const double gap = area.h / 9;
  // For a tile 180 high the gap is 20 and the picture 106, so it ends at 126, exactly where the
  // label's strip begins.
  const Rect place = area.band(gap, area.h - 54 - gap).inset(area.w / 5, 0);
  Element& tile = parent.add(std::move(name), area, cardWith(std::move(motif), place));
  parent.addText(std::move(label), area.band(area.h - 54, 46).inset(12, 0), julian20C);
  return tile;
}

TextField& addHeading(Element& screen, std::string name) {
  return screen.addText(std::move(name), {44, 24, 840, 64}, julian30L.scaled(1.1).in(kGold));
}

Element& addBack(Element& screen, std::string name, std::string label) {
  Element& button = screen.add(std::move(name), kBackButton, pill());
  button.draw(kBackButton.part(30, 22, 28, 28), showing(icon("back")));
  screen.addText(std::move(label), kBackButton.part(76, 8, 126, 54), julian25L);
  return button;
}

Element& addNext(Element& screen, std::string name, Tone tone) {
  Element& button = screen.add(std::move(name), kNextButton, pill(tone));
  button.draw(kNextButton.part(222, 22, 28, 28),
              showing(icon("next", tone == Tone::Gold ? kInk : kGold)));
  screen.addText("bBasDroite", kNextButton.part(24, 8, 180, 54), labelOn(tone, julian25R));
  return button;
}

TextField& addPurse(Element& screen) {
  screen.draw(kTopPill, pill());
  screen.draw(kTopPill.part(32, 16, 26, 40), showing(icon("amulet")));
  return screen.addText("piratesTxt", kTopPill.part(66, 12, 126, 48), julian25C.in(kGold));
}

void addPageDots(Element& screen, std::vector<int> pages) {
  screen.draw({}, [&screen, pages = std::move(pages)](Canvas& canvas, const Element&) {
    // The row is placed from its right end, so more pages push its start to the left: three pages
    // start 12 + 72 = 84 units before the next button. The frame is read at each drawing, which
    // moves the star without any call from the page turning.
    Rect dot{kNextButton.x - 12 - 24.0 * static_cast<double>(pages.size()), 648, 16, 16};
    for (const int page : pages) {
      drawIcon(canvas, page == screen.frame() ? "star" : "circle",
               page == screen.frame() ? dot.inset(-3) : dot.inset(2));
      dot = dot.moved(24, 0);
    }
  });
}

}  // namespace dovrel
