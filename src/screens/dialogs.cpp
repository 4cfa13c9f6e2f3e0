/*
 * Builds the pop-ups and the two-person screen: questions, notices, the rating prompt, and the
 * choices of language, form of address and difficulty. Each constructor first makes its root
 * through the kit, then adds children to it and keeps references to those that others need to
 * drive. Nothing here handles a tap or fills in the wording of the plain text fields. Cards to
 * choose from share `choice`, which marks the one whose frame is `kChosen`. Areas are given in
 * stage units, not relative to the dialog.
 */
#include "screens/dialogs.h"

#include "art/emblems.h"
#include "art/pawns.h"
#include "state/progress.h"

namespace dovrel {
namespace {

constexpr Rect kQuestion{330, 190, 620, 340};
constexpr Grid kAnswers{{380, 420, 520, 76}, 2, 1, 32};
constexpr Grid kRateAnswers{{260, 452, 760, 76}, 3, 1, 16};
constexpr Grid kForms{{290, 282, 700, 128}, 3, 1, 20};
constexpr Grid kPlayerCards{{150, 124, 980, 456}, 2, 1, 40};

/// Marks a card while its frame is kChosen, in place of the lock that a plain card would show.
Painter choice(Motif motif = {}, Rect place = {}) {
  return [motif = std::move(motif), place](Canvas& canvas, const Element& self) {
    drawPanel(canvas, self.bounds(), kCardRadius, Tone::Plain, self.isPressed());
    if (motif) motif(canvas, place);
    if (self.frame() == kChosen) drawChosen(canvas, self.bounds());
  };
}

Element& addChoice(Element& parent, std::string name, Rect area, char32_t sign) {
  // The picture ends 52 units above the bottom of the card and the label starts at 50, so they
  // never meet. On a card 128 high the picture runs from 16 to 76 and the label starts at 78.
  const Rect place = area.band(area.h / 8, area.h * 7 / 8 - 52).inset(area.w / 5, 0);
  return parent.add(std::move(name), area, choice(hieroglyph(sign), place));
}

constexpr Rect choiceLabel(Rect area) { return area.band(area.h - 50, 40).inset(12, 0); }

TextField& addNameField(Element& parent, std::string name, Rect area) {
  // The well is drawn on the parent before the field is added, and the field is inset so that the
  // typed name keeps clear of its edge.
  parent.draw(area, well());
  return parent.addText(std::move(name), area.inset(16, 8), julian30C).editable(kNameLength);
}

/// A card of the two-person screen. Returns the place for the player's name.
Rect addPlayerCard(Element& screen, Side side) {
  const int number = static_cast<int>(side);
  // Relies on the sides being numbered 1 and 2, which gives cells 0 and 1.
  const Rect area = kPlayerCards[number - 1];
  screen.draw(area, showing([side](Canvas& canvas, Rect place) {
                drawPanel(canvas, place);
                const Rect disc = Rect::around(place.band(90, 150).centre(), 150, 150);
                drawPlinth(canvas, disc, 74);
                // The pawn is drawn with frame 1 fixed, so this card does not follow the pawn set
                // a player wears.
                drawPawn(canvas, disc.inset(25, 15), 1, side);
              }));
  screen.addText(numbered("joueur", number), area.band(24, 48).inset(36, 0),
                 (side == Side::Player1 ? julian25L : julian25R).in(kGold));
  return area.band(262, 72).inset(50, 0);
}

}  // namespace

Question::Question(Kit& kit, Element& parent, std::string name, int price)
    : root(kit.dialog(parent, std::move(name), kQuestion)),
      oui(addButton(root, "oui", kAnswers[1], "ouiTxt", Tone::Gold, julian30C)),
      non(addButton(root, "non", kAnswers[0], "nonTxt", Tone::Plain, julian30C)) {
  // With a price the text is cut from 164 to 100 units, so it ends at 190 + 36 + 100 = 326, just
  // where the price row begins.
  root.addText("consigne", kQuestion.band(36, price > 0 ? 100 : 164).inset(40, 0),
               julian25C.scaled(1.15));
  if (price == 0) return;
  root.draw({578, 326, 32, 52}, showing(icon("amulet")));
  root.addText("prixAm", {624, 326, 120, 52}, julian30L.in(kGold)).setNumber(price);
}

Notice::Notice(Kit& kit, std::string name, std::string buttonName, char32_t sign, Wording phrases)
    : root(kit.dialog(kit.stage, std::move(name), {310, 130, 660, 460})),
      button(kit.button(root, std::move(buttonName), {470, 482, 340, 76}, std::move(phrases.button),
                        Tone::Gold)) {
  root.draw({575, 160, 130, 130}, showing([sign](Canvas& canvas, Rect area) {
              drawMedallion(canvas, area, sign, kOchre);
            }));
  kit.caption(root, {340, 304, 600, 56}, julian30C.in(kGold), std::move(phrases.title));
  kit.caption(root, {360, 366, 560, 96}, julian25C.light(), std::move(phrases.text));
}

RatePrompt::RatePrompt(Kit& kit)
    : root(kit.dialog(kit.stage, "rateIt", {220, 160, 840, 400})),
      never(addButton(root, "never", kRateAnswers[0], "nevert", Tone::Plain, julian20C)),
      notyet(addButton(root, "notyet", kRateAnswers[1], "notyett", Tone::Plain, julian20C)),
      letsgo(addButton(root, "letsgo", kRateAnswers[2], "letsgot", Tone::Gold, julian20C)) {
  for (int star = 0; star < 5; ++star) {
    // Five cells with gaps of 14 in 336 units leave (336 - 56) / 5 = 56 each, so the stars get
    // square cells.
    root.draw(Grid{{472, 200, 336, 56}, 5, 1, 14}[star], showing(icon("star")));
  }
  root.addText("consigne", {280, 274, 720, 156}, julian20C.scaled(1.2));
}

LanguageDialog::LanguageDialog(Kit& kit)
    : root(kit.dialog(kit.stage, "langUI", {140, 170, 1000, 380}, "langueFond")) {
  root.draw({180, 196, 920, 64},
            showing(lettering("langue · language · idioma · llengua", julian30C.in(kGold))));
  // `buttons` has room for four, so `kTongues` may not hold more, and it must keep the order of
  // `kLanguages` for the index to mean the same language. The names are drawn as fixed lettering,
  // so each language keeps its own name whatever language is in use.
  for (int index = 0; const Tongue& tongue : kTongues) {
    const Rect area = Grid{{180, 286, 920, 224}, 4, 1, 20}[index];
    buttons[index++] = &root.add(std::string(tongue.code) + "Btn", area,
                                 cardWith(flag(tongue), area.band(48, 96)));
    root.draw(area.band(160, 44), showing(lettering(tongue.name, julian25C)));
  }
}

ProfileDialog::ProfileDialog(Kit& kit)
    : root(kit.dialog(kit.stage, "sexe", {250, 36, 780, 648}, "sexeFond")),
      player1(addNameField(root, "player1", {440, 188, 400, 72})),
      sexeA(addChoice(root, "sexeA", kForms[2], sign::kLotus)),
      sexeAutre(root.add("sexeAutre", {290, 424, 700, 132}).hidden()),
      valider(root.add("valider", {730, 580, 260, 76}, pill(Tone::Gold))) {
  root.addText("bHauteTxt", {290, 54, 700, 56}, julian30L.in(kGold));
  root.addText("consignesTxt", {290, 110, 700, 68}, julian25C.light());
  valider.draw({760, 602, 32, 32}, showing(icon("check", kInk)));
  root.addText("bBasTxt", {796, 590, 156, 54}, julian25R.in(kInk));

  // Forms 1 and 2 are the first two cards. The third card, `sexeA`, is no form itself and stays
  // out of `forms`.
  forms[0] = &addChoice(root, "sexeM", kForms[0], sign::kMan);
  forms[1] = &addChoice(root, "sexeF", kForms[1], sign::kWoman);
  root.addText("sexeMTxt", choiceLabel(kForms[0]), julian25C);
  root.addText("sexeFTxt", choiceLabel(kForms[1]), julian25C);
  kit.caption(root, choiceLabel(kForms[2]), julian25C, "profile.other", "sexeATxt");

  // The crest fills the space of the further choices while these are hidden. The painter keeps
  // `this`, so the dialog must stay where it was built. `canvas.skin` is the value that the
  // dialog's own ground sets when it is painted.
  root.draw(sexeAutre.bounds().inset(130, 30), [this](Canvas& canvas, const Element& self) {
    if (!sexeAutre.isShown()) drawCrest(canvas, self.bounds(), canvas.skin);
  });
  sexeAutre.addText("autreConsignesTxt", {290, 428, 700, 40}, julian20C.light());
  for (int index = 0; const std::string letter : {"M", "F", "N"}) {
    const Rect area = Grid{{290, 478, 700, 76}, 3, 1, 20}[index];
    // Indices 2 to 4 hold forms 3 to 5. These buttons reuse names such as "sexeM" but under
    // `sexeAutre`, so they are distinct from the cards above. `area` is worked out before the
    // index moves on.
    forms[2 + index++] = &sexeAutre.add("sexe" + letter, area, choice());
    sexeAutre.addText("autre" + letter + "Txt", area.inset(44, 10), julian20C);
  }
}

DifficultyDialog::DifficultyDialog(Kit& kit)
    : root(kit.dialog(kit.stage, "chooseDifficulty", {230, 130, 820, 460}, "difficulteFond")),
      currentTxt(root.addText("currentTxt", {270, 156, 740, 64}, julian25C.scaled(1.2).in(kGold))),
      enregistrer(
          addButton(root, "enregistrer", {490, 482, 300, 76}, "enregistrerTxt", Tone::Gold)) {
  struct Level {
    const char* name;
    const char* label;
    char32_t sign;
  };
  // The order of this list fixes the indices: easy 0, normal 1, hard 2. The button and the label
  // of the last one have different names.
  for (int index = 0; const Level level : {Level{"easy", "easyTxt", sign::kChick},
                                           Level{"normal", "normalTxt", sign::kFalcon},
                                           Level{"hard", "heroicTxt", sign::kLion}}) {
    const Rect area = Grid{{270, 244, 740, 204}, 3, 1, 22}[index];
    levels[index++] = &addChoice(root, level.name, area, level.sign);
    root.addText(level.label, choiceLabel(area), julian20C.scaled(1.2));
  }
}

TwoPersonScreen::TwoPersonScreen(Kit& kit)
    : root(kit.screen("uiP2", "interfaceP2Fond")),
      retour(addBack(root)),
      continuer(addNext(root, "continuer")),
      p1(root.addText("p1", addPlayerCard(root, Side::Player1), julian30C)),
      p2Text(addNameField(root, "p2Text", addPlayerCard(root, Side::Player2))),
      sexeP1(addButton(root, "sexeP1", kPlayerCards[0].band(352, 72).inset(50, 0), "changerNom",
                       Tone::Plain, julian30C)) {
  addHeading(root);
}

}  // namespace dovrel
