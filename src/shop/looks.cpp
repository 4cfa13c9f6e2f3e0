/*
 * Turns the look numbers stored in the progress into frames on the pictures that show them,
 * passing each number through drawn() first, so that an unknown one shows look 1 while the stored
 * value stays as it is.
 */
#include "shop/looks.h"

#include <algorithm>

namespace dovrel {
namespace {

void sendAll(const std::vector<Element*>& pictures, int look) {
  for (Element* picture : pictures) picture->gotoFrame(look);
}

}  // namespace

int Looks::drawn(Slot look) const {
  const int stored = progress_.sp[look];
  // No catalogue is consulted for these two, so 2 is the one number let through besides 1: a
  // stored 0 or 3 is drawn as 1.
  if (look == stickLook || look == interfaceLook) return stored == 2 ? 2 : 1;
  const auto& catalogue =
      (look == pawnLook ? screens_.changePionUI : screens_.changePlateauUI).catalogue;
  return std::ranges::count(catalogue, stored, &LookEntry::look) > 0 ? stored : 1;
}

// Both numbers are stored before the redraws, which read them back from the progress.
void Looks::wear(int pawnSet, int board) {
  progress_.sp[pawnLook] = pawnSet;
  progress_.sp[boardLook] = board;
  fnChangePion();
  fnChangePlateau();
}

void Looks::fnChangePion() {
  const int set = drawn(pawnLook);
  for (const PawnHolder& square : screens_.dovrel.s_tiles_array) square.wear(set);
  for (const PawnHolder& hole : screens_.talvik.s_tiles_array2) hole.wear(set);
  screens_.talvik.case0.wear(set);
  for (const Side side : kSides) sendAll(screens_.match.tallies[side].pawns, set);
}

void Looks::fnChangePlateau() {
  sendAll({&screens_.grounds.plateauFond, &screens_.grounds.plateauFond2}, drawn(boardLook));
}

void Looks::fnChangeBatonnet() {
  sendAll(screens_.match.sticks.changeBatonnet_array, drawn(stickLook));
}

void Looks::fnChangeInterface() { sendAll(screens_.kit.changeUI_array, drawn(interfaceLook)); }

}  // namespace dovrel
