// The app in a real window. It shows its first picture, prints its memory and ends; with the
// argument "tour" it first visits every screen. It starts the sound and the probe as the game
// does, though the app is given stand-ins for them that a tour can drive.

#include <iostream>

#include "backends/local/http_probe.h"
#include "backends/sdl/folders.h"
#include "backends/sdl/mixer.h"
#include "backends/sdl/window.h"
#include "memory.h"
#include "support/tour.h"

int main(int argc, char** argv) try {
  using namespace dovrel;
  const Assets assets(assetFolder());
  assets.checkComplete();
  Window window(assets);
  const Mixer mixer(assets, [](std::string_view) {});
  {
    Player player;
    const HttpProbe probe(std::string(kProbedAddress), player->stage.scheduler(),
                          [](std::string_view) {});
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
