/*
 * Carries SDL's events and the real time to the stage, and the stage's picture to the window. Each
 * pass of the loop presents the picture, sleeps until an event or the next due moment, then
 * handles the whole queue before it draws again. The scheduler is brought up to the present before
 * each event, so that delays already due run ahead of it. Quitting clears a flag that ends both
 * the queue and the loop.
 */
#include "backends/sdl/window.h"

#include <algorithm>
#include <ctime>

namespace dovrel {
namespace {

constexpr Millis kFrameTime = 16ms;
constexpr int kIconSize = 64;

void onKey(const SDL_KeyboardEvent& key, Stage& stage) {
  const bool back = key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK;
  // A held back key counts once, while a held backspace goes on erasing.
  if (back && key.repeat == 0) stage.onBackKey();
  if (key.keysym.sym != SDLK_BACKSPACE) return;
  if (TextField* input = stage.activeInput()) input->eraseLast();
}

/// A device's on-screen keyboard is up only while there is a field to type into.
void offerKeyboard(bool wanted) {
  // Called on every pass of the loop, so SDL is told only of a change.
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

// A view need not end in a null character, so its length is passed as the precision.
void logLine(std::string_view line) { SDL_Log("%.*s", static_cast<int>(line.size()), line.data()); }

Window::Video::Video() {
#ifdef __LINUX__
  // Left to itself, SDL would settle for a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, "250");
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "8");
  // The click that gives the window focus also reaches the stage.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL chooses its video driver here, so the driver hint has to be set before.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throwSdlError("no display");
  // X11 takes the changed pixels through shared memory, with no graphics driver to load.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

Window::Window(const Assets& assets)
    : window_(orThrow(SDL_CreateWindow("Dovrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(kStage.w), static_cast<int>(kStage.h),
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                      "no window")),
      renderer_(assets) {
  SDL_SetWindowMinimumSize(window_.get(), 480, 270);
  // SDL keeps its own copy of the icon, so the temporary surface may go at the end of the
  // statement.
  SDL_SetWindowIcon(window_.get(),
                    ArtLibrary(assets).rasterise({"icon"}, kIconSize, kIconSize).get());
}

void Window::run(Stage& stage) {
  Scheduler& scheduler = stage.scheduler();
  // Time counts from the start of the loop, and the scheduler is advanced on this same scale.
  const auto now = [start = SDL_GetTicks64()] { return Millis(SDL_GetTicks64() - start); };
  while (running_) {
    const bool moving = present(stage);
    offerKeyboard(stage.activeInput() != nullptr);

    std::optional<Millis> wake = scheduler.nextDue();
    // With the scheduler at 100 ms and a delay due at 300, motion brings the wake-up forward to
    // 116. When nothing is due, the maximum lets the frame time win.
    if (moving) wake = std::min(wake.value_or(Millis::max()), scheduler.now() + kFrameTime);
    // If it is 105 ms by now, the wait is 11. An overdue moment gives 0, which does not wait, and
    // no moment gives -1, which waits for an event however long it takes.
    const int timeout = wake ? static_cast<int>(std::max(*wake - now(), 0ms).count()) : -1;

    SDL_Event event;
    bool pending = SDL_WaitEventTimeout(&event, timeout) == 1;
    for (; pending && running_; pending = SDL_PollEvent(&event) == 1) {
      scheduler.advanceTo(now());
      handle(event, stage);
    }
    // Needed when the wait ran out without an event, since the loop above then does nothing.
    scheduler.advanceTo(now());
  }
}

bool Window::present(const Stage& stage) {
  const Canvas canvas = stage.paint();
  // Asked for at every draw, because a resize makes SDL replace the surface and the old pointer
  // invalid.
  SDL_Surface& surface = *orThrow(SDL_GetWindowSurface(window_.get()), "no picture");
  if (surface.format->BytesPerPixel != 4) throw std::runtime_error("the display lacks true colour");
  if (const auto changed = renderer_.draw(canvas, surface)) {
    SDL_UpdateWindowSurfaceRects(window_.get(), &*changed, 1);
  }
  return canvas.moving;
}

// SDL reports a touch as the left button of a mouse.
void Window::handle(const SDL_Event& event, Stage& stage) {
  // Only a name for part of the event union; it is read in the mouse button cases alone.
  const SDL_MouseButtonEvent& mouse = event.button;
  switch (event.type) {
    case SDL_QUIT: return quit();
    case SDL_WINDOWEVENT: return onWindowEvent(event.window, stage);
    case SDL_KEYDOWN: return onKey(event.key, stage);
    case SDL_TEXTINPUT:
      if (TextField* input = stage.activeInput()) input->type(event.text.text);
      return;
    case SDL_MOUSEBUTTONDOWN:
      if (mouse.button == SDL_BUTTON_LEFT)
        stage.press(toStage(mouse.x, mouse.y), mouse.clicks == 2);
      if (mouse.button == SDL_BUTTON_X1) stage.onBackKey();
      return;
    case SDL_MOUSEBUTTONUP:
      if (mouse.button == SDL_BUTTON_LEFT) stage.release(toStage(mouse.x, mouse.y));
      return;
    default: return;
  }
}

void Window::onWindowEvent(const SDL_WindowEvent& event, Stage& stage) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return stage.onActivate();
    case SDL_WINDOWEVENT_FOCUS_LOST: return stage.onDeactivate();
    case SDL_WINDOWEVENT_EXPOSED:
    // The surface may have lost its pixels, so comparing with the last picture would leave parts
    // undrawn.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return renderer_.invalidate();
    default: return;
  }
}

Point Window::toStage(int x, int y) const {
  int width = 0;
  int height = 0;
  // The mouse is reported in window units, which on a high-density display are fewer than the
  // surface's pixels, so the surface's size would not do here.
  SDL_GetWindowSize(window_.get(), &width, &height);
  return Viewport(width, height).toStage(x, y);
}

int Window::dayOfMonth() const {
  const std::time_t now = std::time(nullptr);
  std::tm date{};
  localtime_r(&now, &date);
  return date.tm_mday;
}

void Window::openAddress(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) logLine("cannot open " + address + ": " + SDL_GetError());
}

}  // namespace dovrel
