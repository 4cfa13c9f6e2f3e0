#pragma once

#include "platform/device.h"
#include "platform/services.h"
#include "shop/purse.h"
#include "state/save_file.h"
#include "texts/texts.h"

namespace dovrel {

struct ShopNeeds {
  Progress& progress;
  const Situation& situation;
  SaveFile& save;
  Texts& texts;
  Purse& purse;
  GamesService& games;
  Screens& screens;
  Log log;
  Action afterPurchase;
};

/// The shop with its five pages, and the ways into it: the store prompts and the get-more screen.
/// It opens only in online mode, and none of it clicks.
class Shop : ShopNeeds {
 public:
  explicit Shop(ShopNeeds needs);

  void fnBoutiqueRetour();
  void fnStoreCampagneRetour();
  /// From one of the pages back to the hub.
  void closePage(const ShopPage& page);

 private:
  void wirePages();
  void fnBoutique();
  void fnGotoShop();
  void fnNotGotoShop();
  void showCampaignPage(int page);
  void fnBossStoreBtn(int item);
  void fnAlreadyOwned();

  std::array<const Question*, 3> prompts_;
};

}  // namespace dovrel
