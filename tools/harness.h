#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/local/file_storage.h"
#include "backends/local/house_ads.h"
#include "backends/local/local_games.h"
#include "backends/sdl/renderer.h"
#include "shell/app.h"

namespace dovrel {

/// The world around the app, reduced to what it was told to report and what it was asked to do.
struct Surroundings final : Device, Audio, Probe {
  Surroundings(Scheduler& clock, int today) : scheduler(clock), day(today) {}

  int dayOfMonth() const override { return day; }
  void openAddress(const std::string& address) override { opened.push_back(address); }
  void quit() override { hasQuit = true; }

  void play(Effect effect) override { ++(effect == Effect::Click ? clicks : errors); }
  void startMusic(float /*volume*/) override {
    ++musicStarts;
    musicPlays = true;
  }
  void stopMusic() override { musicPlays = false; }

  void probe(std::function<void(bool)> answer) override {
    ++probes;
    scheduler.afterDelay(0ms, [this, answer = std::move(answer)] { answer(networkUp); });
  }

  Scheduler& scheduler;
  int day;
  bool networkUp = true;

  std::vector<std::string> opened;
  bool hasQuit = false;
  int clicks = 0;
  int errors = 0;
  int musicStarts = 0;
  bool musicPlays = false;
  int probes = 0;
};

/// The real app with the real save file, games service and renderer, but no window, on a clock
/// that moves only when told. What cannot be done throws std::runtime_error with the reason.
class Harness {
 public:
  struct Options {
    std::filesystem::path folder;
    int day = 1;
    std::uint32_t seed = 1;
    Links links;
    Log log = [](std::string_view) {};
    /// Each may put something else in the place of a service.
    std::function<std::unique_ptr<GamesService>(GamesService& real, Scheduler&)> wrapGames;
    std::function<std::unique_ptr<Probe>(Scheduler&)> makeProbe;
  };

  explicit Harness(const Options& options);

  Element& at(std::string_view path);
  bool shown(std::string_view path) { return at(path).isVisible(); }
  int frame(std::string_view path) { return at(path).frame(); }
  const std::string& text(std::string_view path) { return field(path).text(); }

  /// A tap at the element's centre, through hit testing.
  void tap(std::string_view path);
  void tapAt(Point point);
  void back();
  /// Replaces an input field's text, as typing would.
  void type(std::string_view path, std::string_view typed);
  /// Delays, clips and the services' answers run only here.
  void wait(Millis time);

  /// The board in play as 30 or 58 digits: 1, 2, or 3 for empty.
  std::string board() const;
  void setBoard(std::string_view cells);

  Renderer& renderer();
  void shot(const std::filesystem::path& file, int width = 1280, int height = 720);

  Assets assets;
  Stage stage;
  Random random;
  Surroundings world;
  FileStorage storage;
  LocalGames games;
  HouseAds ads;

 private:
  TextField& field(std::string_view path);
  Element& reach(std::string_view path);

  std::unique_ptr<GamesService> wrappedGames_;
  std::unique_ptr<Probe> probe_;
  std::optional<Renderer> renderer_;

 public:
  App app;
};

}  // namespace dovrel
