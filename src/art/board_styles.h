#pragma once

#include <string_view>

#include "art/colors.h"

namespace dovrel {

/// What a board look is made of, in both games.
struct BoardStyle {
  int look;
  std::string_view material;  ///< Of the squares: a file of boards/materials.
  std::string_view ornament;  ///< A file of boards/friezes, and its fellow in boards/motifs.

  Color body;    ///< The frame.
  Color trim;    ///< The first colour of the frieze, and the inlays.
  Color accent;  ///< Its second colour.

  Color light;  ///< The odd squares.
  Color dark;   ///< The even squares.
  Color ink;    ///< Signs and numbers: 4.5:1 or more on both kinds of square.

  /// What shows between the squares.
  constexpr Color joint() const { return mix(ink, kBlack, 0.45); }
};

/// A look that does not exist has the style of look 1.
const BoardStyle& boardStyle(int look);

}  // namespace dovrel
