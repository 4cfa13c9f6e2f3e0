// The app in a real window. It shows its first picture, prints its memory and ends; with the
// argument "tour" it first visits every screen.

#include <iostream>

#include "backends/sdl/folders.h"
#include "backends/sdl/window.h"
#include "memory.h"
#include "support/tour.h"

int main(int argc, char** argv) try {
  using namespace dovrel;
  const Assets assets(assetFolder());
  assets.checkComplete();
  Window window(assets);
  {
    Player player;
    window.present(player->stage);
    if (argc > 1 && std::string_view(argv[1]) == "tour") {
      const Tour tour(player, "eng", 1, [&](const std::string&) { window.present(player->stage); });
    }
    std::cout << residentMegabytes() << std::endl;
  }
  _exit(0);
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}
