#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace dovrel {

/// Player 1 is the person; player 2 is the computer or the second person.
enum class Side : std::uint8_t { Player1 = 1, Player2 };

inline constexpr std::array kSides = {Side::Player1, Side::Player2};

constexpr Side other(Side side) { return side == Side::Player1 ? Side::Player2 : Side::Player1; }

/// What a square or a hole holds. The number is also the frame that shows it.
enum class Cell : std::uint8_t { Player1 = 1, Player2, Empty };

constexpr Cell pawnOf(Side side) { return static_cast<Cell>(side); }
/// The cell must not be empty.
constexpr Side ownerOf(Cell pawn) { return static_cast<Side>(pawn); }

/// A run of squares or holes, numbered from 1. Beyond either end there is only emptiness.
template <int Count>
class Cells {
 public:
  static constexpr int kCount = Count;

  constexpr Cells() { cells_.fill(Cell::Empty); }

  constexpr Cell operator[](int place) const {
    return place >= 1 && place <= Count ? cells_[place - 1] : Cell::Empty;
  }
  constexpr bool isEmpty(int place) const { return (*this)[place] == Cell::Empty; }
  constexpr int count(Side side) const {
    return static_cast<int>(std::ranges::count(cells_, pawnOf(side)));
  }

  constexpr void put(int place, Cell cell) { cells_[place - 1] = cell; }
  /// Empties a place and returns what it held.
  constexpr Cell take(int place) { return std::exchange(cells_[place - 1], Cell::Empty); }
  constexpr void move(int from, int to) { put(to, take(from)); }

  constexpr bool operator==(const Cells&) const = default;

 private:
  std::array<Cell, Count> cells_{};
};

/// One value for each side.
template <class T>
struct PerSide {
  T player1;
  T player2;

  constexpr T& operator[](Side side) { return side == Side::Player1 ? player1 : player2; }
  constexpr const T& operator[](Side side) const {
    return side == Side::Player1 ? player1 : player2;
  }
  constexpr bool operator==(const PerSide&) const = default;
};

}  // namespace dovrel
