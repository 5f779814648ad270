/*
 * Builds, copies and rearranges the tree of objects that Scene owns through its root. An object
 * owns its children and points back at its parent with a raw pointer, so adding or moving a child
 * has to update both sides. Moving and destroying share detach(), which takes an object out of its
 * parent's list and hands ownership to the caller.
 */
#include "engine/scene.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* object = this; object != nullptr; object = object->parent_) {
    if (!object->active_) return false;
  }
  return true;
}

SceneObject& SceneObject::createChild(std::string name) {
  auto child = std::make_unique<SceneObject>(std::move(name));
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

std::unique_ptr<SceneObject> SceneObject::clone() const {
  auto copy = std::make_unique<SceneObject>(name_);
  copy->active_ = active_;
  // Widgets are copied by value, callbacks included: whatever a button's onClick captured by
  // pointer or reference still refers to the original's targets.
  copy->widgets_ = widgets_;
  for (const auto& child : children_) {
    auto childCopy = child->clone();
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

Scene::Scene() : root_(std::make_unique<SceneObject>("")) {}

SceneObject* Scene::find(std::string_view name) {
  const SceneObject* root = root_.get();
  return walkInSceneOrder(
      *root_, [&](const SceneObject& object) { return &object != root && object.name() == name; });
}

SceneObject& Scene::instantiate(const SceneObject& original) {
  auto copy = original.clone();
  copy->parent_ = root_.get();
  root_->children_.push_back(std::move(copy));
  return *root_->children_.back();
}

std::unique_ptr<SceneObject> Scene::detach(SceneObject& object) {
  SceneObject* parent = object.parent_;
  if (parent == nullptr) throw std::logic_error("the scene's root cannot be moved or destroyed");
  auto& siblings = parent->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &object; });
  // Ownership is taken before the erase, which would otherwise delete the object.
  std::unique_ptr<SceneObject> owned = std::move(*it);
  siblings.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void Scene::setParent(SceneObject& object, SceneObject& parent) {
  // Walking up from the new parent also catches an object given as its own parent. The check comes
  // before detach(), so a refused move leaves the tree unchanged.
  for (const SceneObject* p = &parent; p != nullptr; p = p->parent_) {
    if (p == &object) throw std::logic_error("an object cannot become a child of its own subtree");
  }
  auto owned = detach(object);
  owned->parent_ = &parent;
  parent.children_.push_back(std::move(owned));
}

// Dropping the returned pointer deletes the object and its subtree.
void Scene::destroy(SceneObject& object) { detach(object); }

}  // namespace engine
