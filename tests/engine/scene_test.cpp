/*
 * Checks the scene tree: searching for widgets and names, activity inherited from ancestors,
 * copying, reparenting and destroying objects, and the option list of a drop-down. The small scene
 * gives each label a one-letter text, so the order of a search can be read as a string. An
 * object's own active flag is kept apart from whether its ancestors let it be active.
 */
#include "engine/scene.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::Dropdown;
using engine::SceneObject;
using engine::TextLabel;

// panel
//   title (label "A")
//   box (hidden)
//     inner (label "B")
//   footer (label "C", drop-down)
struct SmallScene {
  // The scene must be declared first: the references below are initialised in order, each from an
  // object created earlier.
  engine::Scene scene;
  SceneObject& panel = scene.create("panel");
  SceneObject& title = panel.createChild("title");
  SceneObject& box = panel.createChild("box");
  SceneObject& inner = box.createChild("inner");
  SceneObject& footer = panel.createChild("footer");

  SmallScene() {
    panel.add<TextLabel>({"P"});
    title.add<TextLabel>({"A"});
    inner.add<TextLabel>({"B"});
    footer.add<TextLabel>({"C"});
    footer.add<Dropdown>();
    box.setActive(false);
  }
};

std::string texts(const std::vector<TextLabel*>& labels) {
  std::string joined;
  for (const TextLabel* l : labels) joined += l->text;
  return joined;
}

TEST(SceneLookup, FindsWidgetsDepthFirstWithTheObjectFirstAndHiddenOnesIncluded) {
  SmallScene s;
  // P is the panel's own label. B comes before C because the hidden box is searched to its end
  // before the footer.
  EXPECT_EQ(texts(engine::findAll<TextLabel>(s.panel)), "PABC");
  EXPECT_EQ(texts(engine::findAll<TextLabel>(s.box)), "B");
  EXPECT_EQ(engine::findAll<Dropdown>(s.panel).size(), 1u);
  EXPECT_TRUE(engine::findAll<engine::Toggle>(s.panel).empty());
}

TEST(SceneLookup, FindByNameSearchesTheWholeSceneAndReturnsTheFirstMatch) {
  SmallScene s;
  SceneObject& other = s.scene.create("other");
  other.createChild("inner");
  // Two objects are called "inner"; the one under panel is met first, since panel was created
  // before "other".
  EXPECT_EQ(s.scene.find("inner"), &s.inner);
  EXPECT_EQ(s.scene.find("other"), &other);
  EXPECT_EQ(s.scene.find("missing"), nullptr);
  EXPECT_EQ(s.scene.find(""), nullptr) << "the scene's own root is never found";
}

TEST(SceneObjects, ActiveInHierarchyFollowsTheAncestors) {
  SmallScene s;
  EXPECT_TRUE(s.panel.activeInHierarchy());
  EXPECT_FALSE(s.inner.activeInHierarchy());
  // The object's own flag is still on; it is the hidden box above it that makes it inactive in the
  // hierarchy.
  EXPECT_TRUE(s.inner.activeSelf());
}

TEST(SceneObjects, InstantiateCopiesTheSubtreeIndependently) {
  SmallScene s;
  SceneObject& copy = s.scene.instantiate(s.box);
  // The copy goes under the scene's root, not beside the original, and it is hidden because the
  // box was.
  EXPECT_EQ(copy.parent(), &s.scene.root());
  EXPECT_FALSE(copy.activeSelf());
  ASSERT_EQ(copy.children().size(), 1u);
  copy.children()[0]->get<TextLabel>()->text = "changed";
  EXPECT_EQ(s.inner.get<TextLabel>()->text, "B");
  EXPECT_EQ(copy.children()[0]->parent(), &copy);
}

TEST(SceneObjects, SetParentAppendsAsLastChildAndDestroyRemovesTheSubtree) {
  SmallScene s;
  SceneObject& copy = s.scene.instantiate(s.title);
  copy.setName("copy");
  s.scene.setParent(copy, s.panel);
  ASSERT_EQ(s.panel.children().size(), 4u);
  // The copy of title joins the three existing children at the end, which is why its A is last in
  // the joined text.
  EXPECT_EQ(s.panel.children().back().get(), &copy);
  EXPECT_EQ(copy.parent(), &s.panel);
  EXPECT_EQ(texts(engine::findAll<TextLabel>(s.panel)), "PABCA");

  // The inner object goes with the box, so s.box and s.inner refer to destroyed objects from here
  // on.
  s.scene.destroy(s.box);
  EXPECT_EQ(s.scene.find("box"), nullptr);
  EXPECT_EQ(s.scene.find("inner"), nullptr);
  EXPECT_EQ(texts(engine::findAll<TextLabel>(s.panel)), "PACA");
  // Title is a child of panel, so this move would turn the tree into a cycle.
  EXPECT_THROW(s.scene.setParent(s.panel, s.title), std::logic_error);
}

TEST(Dropdowns, ClearingOptionsSelectsIndexZeroAndSelectedTextChecksTheIndex) {
  Dropdown d;
  const std::vector<std::string> texts{"a", "b", "c"};
  d.addOptions(texts);
  d.addOptions(texts);
  EXPECT_EQ(d.options.size(), 6u);
  // A second addOptions appends, giving a, b, c, a, b, c, so index 4 is the second "b".
  d.value = 4;
  EXPECT_EQ(d.selectedText(), "b");
  d.clearOptions();
  EXPECT_EQ(d.value, 0);
  EXPECT_TRUE(d.options.empty());
  // The value is 0 here, but with no options even index 0 is out of range.
  EXPECT_THROW(d.selectedText(), std::out_of_range);
  d.addOptions(texts);
  d.value = -1;
  EXPECT_THROW(d.selectedText(), std::out_of_range);
  // With three options the last valid index is 2, so 3 is the first one past the end.
  d.value = 3;
  EXPECT_THROW(d.selectedText(), std::out_of_range);
}

}  // namespace
