/*
 * Holds the tree of elements that make up the screens, and walks it to paint, to look up a name or
 * to find what lies under a point. A parent owns its children, and their order is the drawing
 * order, so painting goes forwards and hit tests go backwards. The current frame is either set
 * directly or computed from the scheduler's clock while a clip is on, and it also decides which
 * paged children are present.
 */
#include "stage/element.h"

#include <algorithm>

#include "platform/utf8.h"

namespace dovrel {

Element::Element(Scheduler& scheduler, Element* parent, std::string name, Rect bounds,
                 Painter painter)
    : scheduler_(scheduler),
      parent_(parent),
      name_(std::move(name)),
      bounds_(bounds),
      painter_(std::move(painter)) {}

Element& Element::add(std::string name, Rect bounds, Painter painter) {
  return *children_.emplace_back(
      std::make_unique<Element>(scheduler_, this, std::move(name), bounds, std::move(painter)));
}

TextField& Element::addText(std::string name, Rect bounds, const TextFormat& format) {
  auto field = std::make_unique<TextField>(scheduler_, this, std::move(name), bounds, format);
  TextField& added = *field;
  children_.push_back(std::move(field));
  return added;
}

Element& Element::onPage(int page) {
  page_ = page;
  return *this;
}

Element& Element::solid() {
  solid_ = true;
  return *this;
}

Element& Element::opaque() {
  // What covers its earlier siblings must also keep taps from reaching them.
  opaque_ = true;
  return solid();
}

Element& Element::hidden() {
  hide();
  return *this;
}

void Element::onTap(Action handler) {
  onTap_ = std::move(handler);
  solid_ = true;
}

bool Element::isVisible() const { return isPresent() && (!parent_ || parent_->isVisible()); }

int Element::frame() const {
  if (!clip_) return frame_;
  // Whole frames elapsed, rounded down. For a clip from 11 to 15 at 10 frames a second, 250 ms
  // give 2 and so frame 13; at 700 ms a loop wraps 7 to 2 and shows 13 again, while a one-shot
  // clip stays at 15.
  const auto played = (scheduler_.now() - clipStart_) * clip_->framesPerSecond / 1s;
  const int length = clip_->last - clip_->first + 1;
  if (!clip_->loops && played >= length) return clip_->last;
  return clip_->first + static_cast<int>(played % length);
}

void Element::gotoFrame(int frame) {
  // Drops the pending end of the clip, which would otherwise send the element to the old last
  // frame later on and run its `onEnd`.
  if (clip_) scheduler_.drop(this);
  clip_.reset();
  frame_ = frame;
}

void Element::play(const Clip& clip, Action onEnd) {
  gotoFrame(clip.first);
  clip_ = clip;
  clipStart_ = scheduler_.now();
  if (clip.loops) return;
  const auto finish = [this, last = clip.last, onEnd = std::move(onEnd)] {
    gotoFrame(last);
    if (onEnd) onEnd();
  };
  // Falls due when the last frame appears, not when it has been shown for its time: 11 to 15 at 10
  // frames a second takes 400 ms.
  scheduler_.afterDelay(1000ms * (clip.last - clip.first) / clip.framesPerSecond, finish, this);
}

Element* Element::find(std::string_view path) {
  const std::size_t dot = path.find('.');
  const std::string_view name = path.substr(0, dot);
  for (const auto& child : children_) {
    if (name.empty() || child->name_ != name) continue;
    // The first child of that name decides: if the rest of the path is not found under it, a later
    // child of the same name is not tried.
    return dot == std::string_view::npos ? child.get() : child->find(path.substr(dot + 1));
  }
  return nullptr;
}

void Element::paintSelf(Canvas& canvas) const {
  if (painter_) painter_(canvas, *this);
}

void Element::paint(Canvas& canvas) const {
  if (!isPresent()) return;
  if (clip_) canvas.moving = true;
  canvas.faded(alpha_, [&] {
    paintSelf(canvas);
    auto lowest = children_.begin();
    for (auto child = children_.begin(); child != children_.end(); ++child) {
      if ((*child)->opaque_ && (*child)->isPresent()) lowest = child;
    }
    std::for_each(lowest, children_.end(), [&](const auto& child) { child->paint(canvas); });
  });
}

Element* Element::hitTest(Point point, const Element* wanted) {
  if (!isPresent()) return nullptr;
  // Children are tried before the element's own bounds are looked at, so one that sticks out of
  // its parent can still be hit.
  for (std::size_t above = children_.size(); above > 0; --above) {
    if (Element* hit = children_[above - 1]->hitTest(point, wanted)) return hit;
  }
  return (solid_ || this == wanted) && bounds_.contains(point) ? this : nullptr;
}

TextField::TextField(Scheduler& scheduler, Element* parent, std::string name, Rect bounds,
                     const TextFormat& format)
    : Element(scheduler, parent, std::move(name), bounds, {}), format_(format) {}

TextField& TextField::editable(std::size_t maxChars) {
  maxChars_ = maxChars;
  return *this;
}

void TextField::type(std::string_view typed) {
  // Decoded first, so that the limit counts code points rather than bytes: an accented letter
  // stored in two bytes uses up one place.
  std::u32string characters = decodeUtf8(text_);
  for (const char32_t character : decodeUtf8(typed)) {
    const bool control = character < U' ' || character == 0x7F;
    if (!control && characters.size() < maxChars_) characters += character;
  }
  text_ = encodeUtf8(characters);
}

void TextField::eraseLast() {
  std::u32string characters = decodeUtf8(text_);
  if (!characters.empty()) characters.pop_back();
  text_ = encodeUtf8(characters);
}

void TextField::paintSelf(Canvas& canvas) const {
  canvas.text(text_, bounds(), format_, isEditable());
}

}  // namespace dovrel
