#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interface.h"
#include "stage/canvas.h"
#include "stage/scheduler.h"

namespace dovrel {

class Element;
class TextField;

/// Draws an element as it stands: by its frame, its bounds and whether it is pressed.
using Painter = std::function<void(Canvas&, const Element&)>;

/// A run of frames played at its own rate.
struct Clip {
  int first = 1;
  int last = 1;
  int framesPerSecond = 30;
  bool loops = false;

  /// How far through the clip a frame lies, from 0 to 1.
  constexpr double shareAt(int frame) const {
    return static_cast<double>(frame - first) / (last - first);
  }
};

/// A screen, or anything on one. All are made at start-up and then only shown, hidden, sent to a
/// frame or written. Children are drawn over their parent, the later over the earlier, and all
/// bounds are in stage units.
class Element : public Interface {
 public:
  Element(Scheduler& scheduler, Element* parent, std::string name, Rect bounds, Painter painter);

  // Building

  Element& add(std::string name, Rect bounds = {}, Painter painter = {});
  TextField& addText(std::string name, Rect bounds, const TextFormat& format);
  /// A child that is only a drawing, and that nothing refers to.
  Element& draw(Rect bounds, Painter painter) { return add({}, bounds, std::move(painter)); }

  /// Binds it to one frame of its parent: on the other pages it is not there.
  Element& onPage(int page);
  /// Makes it take the taps inside its bounds, with or without a handler.
  Element& solid();
  /// Says that it fills the stage, so that its earlier siblings need not be drawn.
  Element& opaque();
  Element& hidden();
  /// Handles the taps on it, and those on children that have no handler of their own.
  void onTap(Action handler);

  // State

  void show(bool shown = true) { shown_ = shown; }
  void hide() { shown_ = false; }
  /// Its own flag, whatever its parents' are.
  bool isShown() const { return shown_; }
  /// Whether it and all its parents are shown and on their pages.
  bool isVisible() const;

  /// Counted from 1.
  int frame() const;
  /// Also stops a clip.
  void gotoFrame(int frame);
  /// Plays from the clip's first frame. `onEnd` runs on the last, unless it is stopped earlier.
  void play(const Clip& clip, Action onEnd = {});
  void stop() { gotoFrame(frame()); }

  double alpha() const { return alpha_; }
  void setAlpha(double alpha) { alpha_ = alpha; }

  Rect bounds() const { return bounds_; }
  /// Whether a finger is down on it.
  bool isPressed() const { return pressed_; }

  /// The descendant at a path of names such as "macaron.macaronTxt", or null.
  Element* find(std::string_view path);

 protected:
  virtual void paintSelf(Canvas& canvas) const;

 private:
  friend class Stage;

  bool isPresent() const { return shown_ && (page_ == 0 || parent_->frame() == page_); }
  void paint(Canvas& canvas) const;
  /// The topmost element at the point that is solid, or is `wanted`.
  Element* hitTest(Point point, const Element* wanted = nullptr);

  Scheduler& scheduler_;
  Element* parent_;
  std::string name_;
  Rect bounds_;
  Painter painter_;
  Action onTap_;
  std::vector<std::unique_ptr<Element>> children_;
  std::optional<Clip> clip_;
  Millis clipStart_{0};
  double alpha_ = 1;
  int frame_ = 1;
  int page_ = 0;
  bool shown_ = true;
  bool solid_ = false;
  bool opaque_ = false;
  bool pressed_ = false;
};

/// A text in a box. Whatever is written shows in the field's default format.
class TextField : public Element {
 public:
  TextField(Scheduler& scheduler, Element* parent, std::string name, Rect bounds,
            const TextFormat& format);

  const std::string& text() const { return text_; }
  void setText(std::string_view text) { text_ = text; }
  void setNumber(int number) { text_ = std::to_string(number); }

  /// Lets the player type into it, up to a number of characters.
  TextField& editable(std::size_t maxChars);
  bool isEditable() const { return maxChars_ > 0; }
  /// Appends what fits of a typed text, leaving out control characters.
  void type(std::string_view typed);
  void eraseLast();

 private:
  void paintSelf(Canvas& canvas) const override;

  std::string text_;
  TextFormat format_;
  std::size_t maxChars_ = 0;
};

}  // namespace dovrel
