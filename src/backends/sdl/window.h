#pragma once

#include "backends/sdl/renderer.h"
#include "platform/device.h"
#include "stage/stage.h"

namespace dovrel {

/// SDL's debug log, which is standard error on a desktop.
void logLine(std::string_view line);

/// The window, and the loop that brings its events and the real time to the stage. It draws only
/// what has changed, and sleeps until the next event or delay.
class Window final : public Device {
 public:
  /// Throws when there is no display.
  explicit Window(const Assets& assets);

  /// Returns when the window is closed or the app quits.
  void run(Stage& stage);
  /// Brings the window up to date. Returns whether something on it is in motion.
  bool present(const Stage& stage);

  int dayOfMonth() const override;
  void openAddress(const std::string& address) override;
  void quit() override { running_ = false; }

 private:
  struct Video : Interface {
    Video();
    ~Video() override { SDL_Quit(); }
  };

  void handle(const SDL_Event& event, Stage& stage);
  void onWindowEvent(const SDL_WindowEvent& event, Stage& stage);
  Point toStage(int x, int y) const;

  Video video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  Renderer renderer_;
  bool running_ = true;
};

}  // namespace dovrel
