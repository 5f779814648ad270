// Finding what a user sees in a scene: the widgets of a panel by kind, in the order the app
// counts them, an object by what it shows, and a button pressed by its caption. A query that
// finds nothing throws std::logic_error naming what it looked for.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene.h"

namespace scene_query {

// Widgets of kind W in `panel`'s subtree, in scene order, hidden ones included.
template <class W>
std::vector<W*> widgets(engine::SceneObject* panel) {
  if (panel == nullptr) throw std::logic_error("the panel is not set");
  return engine::findAll<W>(*panel);
}

// The texts of the text labels under `object`, in scene order.
inline std::vector<std::string> labelTexts(engine::SceneObject& object) {
  std::vector<std::string> texts;
  for (const engine::TextLabel* label : engine::findAll<engine::TextLabel>(object))
    texts.push_back(label->text);
  return texts;
}

// The first object under `root` (itself included), in scene order, that `matches`; null for none.
inline engine::SceneObject* findObject(engine::SceneObject& root,
                                       const std::function<bool(engine::SceneObject&)>& matches) {
  if (matches(root)) return &root;
  for (const auto& child : root.children()) {
    if (engine::SceneObject* found = findObject(*child, matches)) return found;
  }
  return nullptr;
}

// Every object under `panel` (itself included) that carries a control a user works: a field,
// a list, a toggle or a button, in scene order, hidden ones included.
inline std::vector<const engine::SceneObject*> controls(engine::SceneObject& panel) {
  std::vector<const engine::SceneObject*> found;
  engine::walkInSceneOrder(panel, [&found](engine::SceneObject& o) {
    if (o.get<engine::TextInput>() || o.get<engine::Dropdown>() || o.get<engine::Toggle>() ||
        o.get<engine::Button>()) {
      found.push_back(&o);
    }
    return false;
  });
  return found;
}

// The first object under `panel` whose widget W satisfies `matches`.
template <class W>
engine::SceneObject& withWidget(engine::SceneObject* panel, const std::function<bool(const W&)>& matches,
                                const std::string& what) {
  if (panel == nullptr) throw std::logic_error("the panel is not set");
  engine::SceneObject* found = findObject(*panel, [&](engine::SceneObject& o) {
    const W* widget = o.get<W>();
    return widget != nullptr && matches(*widget);
  });
  if (found == nullptr) throw std::logic_error("no " + what + " in " + panel->name());
  return *found;
}

// The object of widget W numbered `n` (from 0) under `panel`, in scene order.
template <class W>
engine::SceneObject& nthWith(engine::SceneObject* panel, int n) {
  int seen = 0;
  return withWidget<W>(
      panel, [&](const W&) { return seen++ == n; }, "widget number " + std::to_string(n));
}

// The button of `panel` that shows `caption`.
inline engine::SceneObject& buttonIn(engine::SceneObject* panel, std::string_view caption) {
  return withWidget<engine::Button>(
      panel, [&](const engine::Button& b) { return b.caption == caption; },
      "button \"" + std::string(caption) + "\"");
}

// The text label of `panel` that reads `text`.
inline engine::SceneObject& labelWithText(engine::SceneObject* panel, std::string_view text) {
  return withWidget<engine::TextLabel>(
      panel, [&](const engine::TextLabel& l) { return l.text == text; },
      "label \"" + std::string(text) + "\"");
}

// The child of `parent` named `name`.
inline engine::SceneObject& childNamed(engine::SceneObject& parent, std::string_view name) {
  for (const auto& child : parent.children()) {
    if (child->name() == name) return *child;
  }
  throw std::logic_error("no child \"" + std::string(name) + "\" in " + parent.name());
}

// Presses the button of `panel` that shows `caption`, as a user would.
inline void press(engine::SceneObject* panel, std::string_view caption) {
  const engine::Button& button = *buttonIn(panel, caption).get<engine::Button>();
  if (!button.onClick) throw std::logic_error("the button \"" + std::string(caption) + "\" does nothing");
  button.onClick();
}

}  // namespace scene_query
