#pragma once

#include "stage/element.h"

namespace dovrel {

/// The tree of elements with its clock, and the way from a finger or a key to a handler.
class Stage {
 public:
  Scheduler& scheduler() { return scheduler_; }
  Element& root() { return root_; }

  /// The picture as it stands now.
  Canvas paint() const;

  /// A press and a release on the same element make a tap. The second press of a double click
  /// counts only on the element of the first, not on a button that has just taken its place.
  void press(Point point, bool doubled = false);
  void release(Point point);
  /// Whether the element is visible and nothing that takes taps lies over its centre.
  bool isReachable(const Element& element);

  /// The input field that the keyboard writes into: the one that can be reached, if any.
  TextField* activeInput();

  Action onBackKey;
  Action onActivate;
  Action onDeactivate;

 private:
  TextField* activeInputIn(Element& element);

  Scheduler scheduler_;
  Element root_{scheduler_, nullptr, {}, kStage, {}};
  Element* pressed_ = nullptr;  ///< The element of the last press, even after its release.
};

}  // namespace dovrel
