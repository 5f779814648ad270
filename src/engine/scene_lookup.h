// What the app asks of the scene it is given: the panels the scene sets, a widget an object
// carries, and the widgets of one kind in a panel, counted by position. The app takes them to be
// there; when one is not, the step that reaches for it fails with an error that names the panel
// and what it lacks, instead of touching a null object or an element past the end:
//   std::logic_error   "the results screen is not set in the scene", "a result card has no rectangle"
//   std::out_of_range  "the results screen has 3 text labels; a request needs 4"
#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene.h"

namespace engine {

// How a message names one widget, or several, of each kind.
struct WidgetKindName {
  std::string_view one;
  std::string_view many;
};
template <class W>
inline constexpr WidgetKindName kWidgetKind = {"widget", "widgets"};
template <>
inline constexpr WidgetKindName kWidgetKind<TextLabel> = {"text label", "text labels"};
template <>
inline constexpr WidgetKindName kWidgetKind<TextInput> = {"text field", "text fields"};
template <>
inline constexpr WidgetKindName kWidgetKind<Dropdown> = {"drop-down", "drop-downs"};
template <>
inline constexpr WidgetKindName kWidgetKind<Toggle> = {"toggle", "toggles"};
template <>
inline constexpr WidgetKindName kWidgetKind<Button> = {"button", "buttons"};
template <>
inline constexpr WidgetKindName kWidgetKind<RectTransform> = {"rectangle", "rectangles"};
template <>
inline constexpr WidgetKindName kWidgetKind<VerticalLayout> = {"vertical layout", "vertical layouts"};

// The object a field of the app holds; std::logic_error when the scene did not set it.
inline SceneObject& required(SceneObject* object, std::string_view what) {
  if (object == nullptr) throw std::logic_error(std::string(what) + " is not set in the scene");
  return *object;
}

// The widget of kind W that `object` carries; std::logic_error when it has none.
template <class W>
W& requiredWidget(SceneObject& object, std::string_view what) {
  W* widget = object.get<W>();
  if (widget == nullptr) {
    throw std::logic_error(std::string(what) + " has no " + std::string(kWidgetKind<W>.one));
  }
  return *widget;
}

// Who looks a panel's widgets up, and how many of them it counts on: {"a request", 4}.
struct Need {
  std::string_view user;
  std::size_t count = 0;
};

// The failure of reaching for widget `position` of kind W in a panel that has only `found` of them.
template <class W>
std::out_of_range missingWidget(std::string_view panelName, std::size_t found, Need need,
                                std::size_t position) {
  const std::size_t needed = position < need.count ? need.count : position + 1;
  return std::out_of_range(std::string(panelName) + " has " + std::to_string(found) + " " +
                           std::string(found == 1 ? kWidgetKind<W>.one : kWidgetKind<W>.many) + "; " +
                           std::string(need.user) + " needs " + std::to_string(needed));
}

// The widgets of kind W in a panel's subtree, in scene order, as one lookup found them. Finding
// fewer than are needed is no failure in itself: only reaching for a missing one is, so whatever
// a step did with the widgets before that one stays done. The names are constants of the caller.
template <class W>
class Widgets {
 public:
  Widgets(SceneObject& panel, std::string_view panelName, Need need)
      : found_(findAll<W>(panel)), panelName_(panelName), need_(need) {}

  std::size_t size() const { return found_.size(); }
  auto begin() const { return found_.begin(); }
  auto end() const { return found_.end(); }

  // Widget `position`, counted from 0; std::out_of_range when the panel has no such widget.
  W& operator[](std::size_t position) const {
    if (position >= found_.size()) throw missingWidget<W>(panelName_, found_.size(), need_, position);
    return *found_[position];
  }

 private:
  std::vector<W*> found_;
  std::string_view panelName_;
  Need need_;
};

}  // namespace engine
