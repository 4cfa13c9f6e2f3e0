/*
 * Turns a press and a release into one tap on the element tree. The press keeps the element it hit
 * in pressed_, and the release has to hit the same one again. Typing goes to the first editable
 * field, parents before children, that can be reached.
 */
#include "stage/stage.h"

#include <utility>

namespace dovrel {

Canvas Stage::paint() const {
  Canvas canvas;
  root_.paint(canvas);
  return canvas;
}

void Stage::press(Point point, bool doubled) {
  if (pressed_) pressed_->pressed_ = false;
  Element* hit = root_.hitTest(point);
  pressed_ = doubled && hit != pressed_ ? nullptr : hit;
  if (pressed_) pressed_->pressed_ = true;
}

void Stage::release(Point point) {
  Element* target = pressed_;
  // Clears the flag but leaves pressed_ set, since the next doubled press compares its hit with
  // it.
  if (!target || !std::exchange(target->pressed_, false)) return;
  if (root_.hitTest(point) != target) return;
  while (target && !target->onTap_) target = target->parent_;
  if (target) target->onTap_();
}

bool Stage::isReachable(const Element& element) {
  const Element* hit = root_.hitTest(element.bounds().centre(), &element);
  while (hit && hit != &element) hit = hit->parent_;
  return hit != nullptr;
}

TextField* Stage::activeInput() { return activeInputIn(root_); }

TextField* Stage::activeInputIn(Element& element) {
  if (!element.isPresent()) return nullptr;
  auto* field = dynamic_cast<TextField*>(&element);
  if (field && field->isEditable() && isReachable(*field)) return field;
  for (const auto& child : element.children_) {
    if (TextField* found = activeInputIn(*child)) return found;
  }
  return nullptr;
}

}  // namespace dovrel
