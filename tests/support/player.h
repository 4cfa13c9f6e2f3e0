#pragma once

#include <memory>

#include "harness.h"
#include "support/temporary_folder.h"

namespace dovrel {

/// A Dovrel board from the squares of each side's pawns.
inline Board boardWith(const std::vector<int>& player1, const std::vector<int>& player2 = {}) {
  Board board;
  for (const int square : player1) board.put(square, Cell::Player1);
  for (const int square : player2) board.put(square, Cell::Player2);
  return board;
}

inline Tracks tracksWith(const std::vector<int>& player1, const std::vector<int>& player2 = {}) {
  Tracks tracks;
  for (const int hole : player1) tracks.player1.put(hole, Cell::Player1);
  for (const int hole : player2) tracks.player2.put(hole, Cell::Player2);
  return tracks;
}

inline std::string squarePath(int square) { return numbered("s_tiles.btn", square); }

inline std::string holePath(int hole) {
  return std::string("s_tiles2.case1") + (hole > 26 ? "A" : "") +
         static_cast<char>('A' + (hole - 1) % 26);
}

/// Somebody with a private folder of their own, who uses the app by taps alone.
class Player {
 public:
  Player() { restart(); }

  Harness* operator->() { return harness_.get(); }
  Harness& operator*() { return *harness_; }
  App& app() { return harness_->app; }
  int& sp(int slot) { return app().progress.sp[slot]; }

  void restart() {
    harness_.reset();
    harness_ = std::make_unique<Harness>(options);
  }

  template <class... Paths>
  void tap(const Paths&... paths) {
    (harness_->tap(paths), ...);
  }

  /// From the splash to the menu, having earned so many amulets.
  void goOnline(int earned = 0) {
    if (earned > 0) harness_->games.submitScore(earned, {});
    tap("splash.barre.next");
    harness_->wait(250ms);
  }

  /// From the menu's home page and back to it. `level` is the name of a difficulty's button.
  void introduce(const std::string& level = "normal") {
    tap("gameMode.menuBtn", "gameMode.sexeBtn", "sexe.sexeF");
    harness_->type("sexe.player1", "Amina");
    tap("sexe.valider", "chooseDifficulty." + level, "chooseDifficulty.enregistrer",
        "gameMode.menuRetour");
  }

  /// Starts a game of any mode from the menu, owning its opponent.
  void start(Mode mode, ActiveBoard board = ActiveBoard::Dovrel) {
    const std::string twin = board == ActiveBoard::Talvik ? "2" : "";
    if (harness_->shown("gameMode.jouer")) tap("gameMode.jouer");
    if (mode == Mode::Solo) return tap("gameMode.solo" + twin);
    if (mode == Mode::TwoPersons) return tap("gameMode.multi", "uiP2.continuer");
    challenge(mode, twin);
    tap("scenario.masquer");
  }

  /// From the play page as far as the introduction panel.
  void challenge(Mode mode, const std::string& twin) {
    constexpr std::array kButtons = {"hapyBtn", "maatBtn",  "isisBtn",
                                     "sethBtn", "horusBtn", "assembleeBtn"};
    const int place = static_cast<int>(mode) - static_cast<int>(Mode::Hapy);
    app().progress.sp2[bossByMode(mode)->shopItem()] = 1;
    tap("gameMode.campagne" + twin);
    for (int page = 0; page < place / kArenaSlots; ++page) tap("campagnes" + twin + ".next");
    tap("campagnes" + twin + ".campagnesBtn", "arene" + twin + "." + kButtons[place % kArenaSlots]);
  }

  /// Fixes the next throw of either side, and the draws that follow it.
  void nextThrow(int value, std::vector<int> then = {}) {
    std::vector<int> draws = {1};
    for (int stick = 0; stick < 4; ++stick) draws.push_back(stick < value % 5 ? 1 : 0);
    draws.insert(draws.end(), then.begin(), then.end());
    harness_->random.script(draws);
  }

  void throwA(int value, std::vector<int> then = {}) {
    nextThrow(value, std::move(then));
    tap("rand");
  }

  /// Takes a pawn off square 30 of a position and waits for its count, whose draw is given.
  void bearOff(Board rest = {}, int draw = 1) {
    throwA(1, {1});
    rest.put(30, pawnOf(app().turn.sideToPlay()));
    app().pawns.setBoard(rest);
    tap(squarePath(30));
    harness_->random.script({draw});
    harness_->wait(1500ms);
  }

  /// Brings a Dovrel game to the result panel the short way.
  void win() {
    app().score.setBorneOff(Side::Player1, winningNumber(app().turn.mode(), Side::Player1) - 1);
    app().progress.sp[isisOutP1] = app().score.borneOff(Side::Player1);
    bearOff();
  }

  /// Does the next sensible thing in the game in play, or waits a moment.
  void playOn() {
    if (harness_->shown("rand")) return tap("rand");
    if (app().turn.mayMove() && (harness_->shown("s_tiles") ? moveAtDovrel() : moveAtTalvik()))
      return;
    if (harness_->shown("next")) tap("next");
    harness_->wait(250ms);
  }

  TemporaryFolder folder;
  Harness::Options options{.folder = folder.path()};

 private:
  bool moveAtDovrel() {
    const int thrown = app().turn.randP1;
    const Cell mine = pawnOf(app().turn.sideToPlay());
    // A pawn that has just moved shows again once its clip is over: passing now would waste it.
    for (Square square = 1; square <= Board::kCount; ++square) {
      if (app().pawns.board()[square] == mine && !harness_->shown(squarePath(square))) {
        harness_->wait(250ms);
        return true;
      }
    }
    for (Square square = Board::kCount; square >= 1; --square) {
      const Board& board = app().pawns.board();
      if (board[square] != mine) continue;
      if (resolveMove(board, square, thrown).kind == Move::Kind::Drown &&
          board.count(ownerOf(board[square])) > 2)
        continue;
      tap(squarePath(square));
      if (app().turn.randP1 == 0) return true;
    }
    return false;
  }

  bool moveAtTalvik() {
    const auto hole = movablePawn(app().race.tracks().player1, app().turn.randP1);
    const bool enters = !app().race.isUnderWay(Side::Player1);
    if (enters || hole) tap(enters ? "s_tiles2.case0" : holePath(*hole));
    return enters || hole;
  }

  std::unique_ptr<Harness> harness_;
};

}  // namespace dovrel
