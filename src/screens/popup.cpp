/*
 * Builds one dialog for each language and a single close button that serves them all. The button
 * belongs to the screen, so open and close must show and hide it along with the dialogs, and
 * isOpen relies on it. Opening leaves the other variants as they are, so close first when changing
 * language.
 */
#include "screens/popup.h"

namespace dovrel {

Popup::Popup(Kit& kit, Element& screen, const std::string& name, std::string closeName,
             const Picture& picture) {
  // The suffixes must keep the order of kLanguages, because open picks a variant by the language's
  // index.
  for (const char* suffix : {"", "Eng", "Esp", "Cat"}) {
    Element& variant = kit.dialog(screen, name + suffix, {250, 160, 780, 400});
    variant.draw({296, 214, 180, 180}, [&variant, picture](Canvas& canvas, const Element& self) {
      picture(canvas, self.bounds(), variant.frame());
    });
    variants.push_back(
        {variant, variant.addText("titreTxt", {510, 190, 490, 60}, julian30L.in(kGold)),
         variant.addText("texte", {510, 250, 490, 130}, julian25L.light()),
         variant.addText("progresTxt", {510, 384, 490, 44}, julian25L.in(kTurquoise))});
  }
  closeButton_ =
      &kit.button(screen, std::move(closeName), {520, 456, 240, 72}, "close", Tone::Gold).hidden();
}

const Popup::Variant& Popup::open(std::optional<Language> language, int frame) {
  const Variant& variant = variants[indexOf(language.value_or(Language::French))];
  variant.root.gotoFrame(frame);
  variant.root.show();
  closeButton_->show();
  return variant;
}

void Popup::close() {
  for (const Variant& variant : variants) variant.root.hide();
  closeButton_->hide();
}

void Popup::onTap(const Action& handler) {
  for (const Variant& variant : variants) variant.root.onTap(handler);
  closeButton_->onTap(handler);
}

}  // namespace dovrel
