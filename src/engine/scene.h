// The scene graph: named objects in a tree, each carrying at most one widget of each kind.
// Panels are objects too; showing or hiding one sets its active flag.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/widgets.h"

namespace engine {

class SceneObject {
 public:
  explicit SceneObject(std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // The object's own flag; hidden objects and their subtrees are not drawn.
  bool activeSelf() const { return active_; }
  void setActive(bool active) { active_ = active; }
  // True when the object and every ancestor are active.
  bool activeInHierarchy() const;

  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }

  // Makes a new last child.
  SceneObject& createChild(std::string name);

  // Widgets: get<W>() is null when the object has none of that kind.
  template <class W>
  W* get() {
    auto& slot = std::get<std::optional<W>>(widgets_);
    return slot ? &*slot : nullptr;
  }
  template <class W>
  const W* get() const {
    const auto& slot = std::get<std::optional<W>>(widgets_);
    return slot ? &*slot : nullptr;
  }
  // Adds (or replaces) the widget of that kind and returns it.
  template <class W>
  W& add(W widget = {}) {
    return std::get<std::optional<W>>(widgets_).emplace(std::move(widget));
  }

  // A deep copy of this object and its subtree; the copy has no parent.
  std::unique_ptr<SceneObject> clone() const;

 private:
  friend class Scene;

  std::string name_;
  bool active_ = true;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::tuple<std::optional<TextLabel>, std::optional<TextInput>, std::optional<Dropdown>,
             std::optional<Toggle>, std::optional<Button>, std::optional<RectTransform>,
             std::optional<VerticalLayout>>
      widgets_;
};

// Visits `root` and its subtree in depth-first pre-order, `root` first, hidden objects included,
// and stops at the first object for which `visit` returns true: that object, or null if none.
template <class Visit>
SceneObject* walkInSceneOrder(SceneObject& root, Visit visit) {
  std::vector<SceneObject*> pending{&root};
  while (!pending.empty()) {
    SceneObject* object = pending.back();
    pending.pop_back();
    if (visit(*object)) return object;
    const auto& children = object->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(it->get());
  }
  return nullptr;
}

// Every widget of kind W in the subtree of `root`, in scene order (walkInSceneOrder). Fresh on
// every call: nothing is cached.
template <class W>
std::vector<W*> findAll(SceneObject& root) {
  std::vector<W*> found;
  walkInSceneOrder(root, [&found](SceneObject& object) {
    if (W* widget = object.get<W>()) found.push_back(widget);
    return false;
  });
  return found;
}

// The scene owns every object. Its top-level objects hang under an unnamed root that is
// never found, drawn or destroyed.
class Scene {
 public:
  Scene();

  // The top-level objects, in order, as children of the scene's root.
  SceneObject& root() { return *root_; }
  const SceneObject& root() const { return *root_; }

  // Makes a new last top-level object.
  SceneObject& create(std::string name) { return root_->createChild(std::move(name)); }

  // The first object of that name anywhere in the scene, depth-first in scene order; null if none.
  SceneObject* find(std::string_view name);

  // Copies `original` with its subtree; the copy is placed at the top level, as last object.
  SceneObject& instantiate(const SceneObject& original);

  // Moves `object` (with its subtree) to the end of `parent`'s children. Its placement in the
  // world is kept: no rectangle value changes.
  void setParent(SceneObject& object, SceneObject& parent);

  // Removes `object` and its subtree from the scene. Pointers to them are dangling afterwards.
  void destroy(SceneObject& object);

 private:
  std::unique_ptr<SceneObject> detach(SceneObject& object);

  std::unique_ptr<SceneObject> root_;
};

}  // namespace engine
