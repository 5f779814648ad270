/*
 * Turns the scene and the adverts into one JSON text. pageState takes the root's shown children as
 * panels, searches each for its first and last button, then hands it to a Writer, whose items and
 * item call each other down the tree. Ids grow along that walk from child positions, while pageId
 * builds the same id upwards from an object.
 */
#include "web/page_state.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "web/json_writer.h"

namespace web {
namespace {

using engine::SceneObject;

// Anchors from (0,0) to (1,1) stretch over the whole parent; a panel without a RectTransform
// counts as no dialog either.
bool isDialog(const SceneObject& panel) {
  const auto* rect = panel.get<engine::RectTransform>();
  if (rect == nullptr) return false;
  return !(rect->anchorMin == engine::Vec2{0.0f, 0.0f} && rect->anchorMax == engine::Vec2{1.0f, 1.0f});
}

std::string childId(const std::string& parent, std::size_t position) {
  return parent.empty() ? std::to_string(position) : parent + "." + std::to_string(position);
}

// Besides inputs and dropdowns, this accepts what item writes as a group: children but no vertical
// layout. Cards are left out because their entry has no label key, so a text before them would be
// lost.
bool takesCaption(const SceneObject& object) {
  return object.get<engine::TextInput>() != nullptr || object.get<engine::Dropdown>() != nullptr ||
         (object.get<engine::TextLabel>() == nullptr && !object.children().empty() &&
          object.get<engine::VerticalLayout>() == nullptr);
}

// The shown children of `object`, each with its id.
std::vector<std::pair<const SceneObject*, std::string>> shownChildren(const SceneObject& object,
                                                                      const std::string& id) {
  std::vector<std::pair<const SceneObject*, std::string>> shown;
  const auto& children = object.children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    // The position counts hidden siblings too: with child 0 hidden, child 1 keeps the id "1". Page
    // finds objects by indexing all children, so numbering only the shown ones would send actions
    // to the wrong control.
    if (children[i]->activeSelf()) shown.emplace_back(children[i].get(), childId(id, i));
  }
  return shown;
}

class Writer {
 public:
  explicit Writer(JsonWriter& json) : json_(json) {}

  // The items of `object`'s shown children, in scene order.
  void items(const SceneObject& object, const std::string& id) {
    json_.key("items").beginArray();
    const auto shown = shownChildren(object, id);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const auto& [child, childIdText] = shown[i];
      const auto* label = child->get<engine::TextLabel>();
      // A label with children stays an item of its own, since skipping it would drop its subtree.
      const bool captionOfNext = label != nullptr && !label->heading && i + 1 < shown.size() &&
                                 takesCaption(*shown[i + 1].first) && child->children().empty();
      if (captionOfNext) {
        caption_ = label->text;
        continue;
      }
      item(*child, childIdText);
      // A caption serves the one item after it.
      caption_.reset();
    }
    json_.endArray();
  }

 private:
  void item(const SceneObject& object, const std::string& id) {
    // These checks are not exclusive: an object with several widgets gives several entries with
    // the same id, and its children follow as a group or cards.
    if (const auto* label = object.get<engine::TextLabel>()) {
      begin(label->heading ? "heading" : "text", id);
      json_.key("text").value(label->text);
      json_.endObject();
    }
    if (const auto* input = object.get<engine::TextInput>()) {
      begin("field", id);
      captionKey();
      json_.key("text").value(input->text);
      json_.key("placeholder").value(input->placeholder);
      json_.endObject();
    }
    if (const auto* dropdown = object.get<engine::Dropdown>()) {
      begin("list", id);
      captionKey();
      json_.key("options").beginArray();
      for (const std::string& option : dropdown->options) json_.value(option);
      json_.endArray();
      json_.key("selected").value(dropdown->value);
      json_.endObject();
    }
    if (const auto* toggle = object.get<engine::Toggle>()) {
      begin("toggle", id);
      json_.key("caption").value(toggle->caption);
      json_.key("on").value(toggle->isOn);
      json_.endObject();
    }
    if (const auto* button = object.get<engine::Button>()) {
      begin("button", id);
      json_.key("caption").value(button->caption);
      json_.endObject();
    }
    if (object.children().empty()) return;
    if (object.get<engine::VerticalLayout>() != nullptr) {
      begin("cards", id);
      json_.key("items").beginArray();
      for (const auto& [card, cardId] : shownChildren(object, id)) {
        begin("card", cardId);
        Writer(json_).items(*card, cardId);
        json_.endObject();
      }
      json_.endArray();
      json_.endObject();
      return;
    }
    begin("group", id);
    captionKey();
    // A fresh Writer starts without a caption; with this one, the group's label would also go to
    // an unlabelled field that comes first inside it.
    Writer(json_).items(object, id);
    json_.endObject();
  }

  // Leaves the object open: the caller adds the keys of its kind and ends it.
  void begin(const char* kind, const std::string& id) {
    json_.beginObject();
    json_.key("kind").value(kind);
    json_.key("id").value(id);
  }

  void captionKey() { json_.key("label").value(caption_.value_or("")); }

  JsonWriter& json_;
  std::optional<std::string> caption_;
};

// The first and last buttons of a panel's shown subtree.
void panelButtons(const SceneObject& object, const std::string& id, std::optional<std::string>& first,
                  std::optional<std::string>& last) {
  // Parents come before children, in scene order: the first button found stays in `first`, while
  // each later one replaces `last`. A lone button is both.
  if (object.get<engine::Button>() != nullptr) {
    if (!first) first = id;
    last = id;
  }
  for (const auto& [child, childIdText] : shownChildren(object, id))
    panelButtons(*child, childIdText, first, last);
}

void optionalId(JsonWriter& json, const char* name, const std::optional<std::string>& id) {
  if (id) {
    json.key(name).value(*id);
  } else {
    json.key(name).null();
  }
}

}  // namespace

std::string pageId(const engine::SceneObject& object) {
  std::string id;
  // Climbs to the root, putting each position in front: "0", then "18.0", then "1.18.0". The root
  // itself gets an empty id.
  for (const SceneObject* at = &object; at->parent() != nullptr; at = at->parent()) {
    const auto& siblings = at->parent()->children();
    std::size_t position = 0;
    while (siblings[position].get() != at) ++position;
    id = id.empty() ? std::to_string(position) : std::to_string(position) + "." + id;
  }
  return id;
}

std::string pageState(const app::AppHost& host) {
  JsonWriter json;
  json.beginObject();
  json.key("panels").beginArray();
  bool covering = false;
  for (const auto& [panel, id] : shownChildren(host.scene().root(), "")) {
    json.beginObject();
    json.key("id").value(id);
    json.key("name").value(panel->name());
    json.key("dialog").value(isDialog(*panel));
    std::optional<std::string> first;
    std::optional<std::string> last;
    panelButtons(*panel, id, first, last);
    optionalId(json, "submit", first);
    // The lowest shown panel covers nothing, so its cancel is null even when it has buttons.
    optionalId(json, "cancel", covering ? last : std::nullopt);
    Writer(json).items(*panel, id);
    json.endObject();
    covering = true;
  }
  json.endArray();

  // The key is written before the banner is looked up, so both branches must write exactly one
  // value.
  json.key("banner");
  if (const auto banner = host.localAds().visibleBanner()) {
    json.beginObject();
    json.key("text").value(banner->text);
    json.key("width").value(banner->size.width);
    json.key("height").value(banner->size.height);
    json.endObject();
  } else {
    json.null();
  }
  json.key("advert");
  if (const auto advert = host.localAds().visibleFullScreenAdvert()) {
    json.beginObject();
    json.key("text").value(*advert);
    json.endObject();
  } else {
    json.null();
  }
  json.endObject();
  return json.text();
}

}  // namespace web
