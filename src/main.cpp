/*
 * Builds the local and SDL services, hands them to the App and runs the window until it returns.
 * An exception on the way is printed and gives exit code 1.
 */
#include <iostream>
#include <random>

#include "backends/local/file_storage.h"
#include "backends/local/house_ads.h"
#include "backends/local/http_probe.h"
#include "backends/local/local_games.h"
#include "backends/sdl/folders.h"
#include "backends/sdl/mixer.h"
#include "backends/sdl/window.h"
#include "shell/app.h"
#include "state/achievements.h"

int main() try {
  using namespace dovrel;

  const Assets assets(assetFolder());
  // Comes before the window, so that a failure here ends the program without opening one.
  assets.checkComplete();
  Window window(assets);
  Mixer mixer(assets, logLine);

  // Declared before the services that use its scheduler, and so destroyed after them.
  Stage stage;
  Random random(std::random_device{}());
  const std::filesystem::path folder = privateFolder();
  FileStorage storage(folder, logLine);
  LocalGames games(folder / LocalGames::kFileName, achievementDefinitions(),
                   std::string(kLeaderboardId), stage.scheduler(), logLine);
  HouseAds ads(stage.scheduler());
  HttpProbe probe(std::string(kProbedAddress), stage.scheduler(), logLine);

  App app({stage, random, assets, window, mixer, storage, games, ads, probe, logLine});
  window.run(stage);
} catch (const std::exception& failure) {
  std::cerr << "dovrel: " << failure.what() << '\n';
  return 1;
}
