// The widget kinds a scene object can carry, at most one of each kind per object.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

// A read-only line of text; a heading names the panel it opens.
struct TextLabel {
  std::string text;
  bool heading = false;
};

// A one-line text the user types; `placeholder` is shown while it is empty.
struct TextInput {
  std::string text;
  std::string placeholder;
};

// A list of options with one selected. The index is kept as it is set, so a caller can
// hold an index that names no option; selectedText() is where that is caught.
struct Dropdown {
  std::vector<std::string> options;
  int value = 0;

  // Empties the options and selects index 0.
  void clearOptions();
  // Appends one option per text, in order.
  void addOptions(std::span<const std::string> texts);
  // The text of the selected option; std::out_of_range when the index names none.
  const std::string& selectedText() const;
};

// An on/off switch with its caption.
struct Toggle {
  bool isOn = false;
  std::string caption;
};

// A pressable control. The caption belongs to the button, so label lookups never see it.
struct Button {
  std::string caption;
  std::function<void()> onClick;
};

// Placement of an object inside its parent, in layout units.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100.0f, 100.0f};
  Vec3 localScale{1.0f, 1.0f, 1.0f};
};

// Marks a container that stacks its active children top to bottom itself.
struct VerticalLayout {
  float spacing = 10.0f;
};

}  // namespace engine
