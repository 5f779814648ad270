/*
 * Lays out the app's five panels, the card container and the card template, and ties their buttons
 * to the game's actions. Small helpers each add one named child with one kind of widget; the
 * screen functions call them in the order in which the widgets are later found by position.
 * buildScene runs the screen functions in drawing order and stores the resulting addresses in the
 * game object, through which the actions reach the panels. The button actions hold the game by
 * reference, so it must live as long as the buttons can be pressed.
 */
#include "app/scene_layout.h"

#include <functional>
#include <string>
#include <vector>

#include "app/game_manager.h"

namespace app {
namespace {

using engine::SceneObject;

// A panel fills the space it is given unless it says otherwise.
engine::RectTransform fullArea() {
  // Anchors at 0 and 1 on both axes tie the edges to the parent's edges, and a zero sizeDelta adds
  // nothing to that size, so the panel follows when the parent is resized.
  engine::RectTransform rect;
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.sizeDelta = {0.0f, 0.0f};
  return rect;
}

// A box of a fixed size in the middle of the space it is given.
engine::RectTransform centredBox(float width, float height) {
  // Only the size is set here. The centring rests on the default anchors and pivot of
  // RectTransform, so a change to those defaults moves the message box.
  engine::RectTransform rect;
  rect.sizeDelta = {width, height};
  return rect;
}

// The returned reference is what buildScene keeps as a pointer, so the object must stay where it
// is while further objects are created.
SceneObject& panel(engine::Scene& scene, std::string name, engine::RectTransform rect, bool shown) {
  SceneObject& object = scene.create(std::move(name));
  object.add<engine::RectTransform>(rect);
  object.setActive(shown);
  return object;
}

// The call order decides a label's position on its screen, so a label added in the middle shifts
// the ones after it.
void label(SceneObject& parent, std::string name, std::string text) {
  parent.createChild(std::move(name)).add<engine::TextLabel>({std::move(text)});
}

// A heading is a TextLabel too and takes a position among the labels. The results screen and the
// message box, whose first labels are found by position, therefore have none.
void heading(SceneObject& parent, std::string text) {
  parent.createChild("title").add<engine::TextLabel>({std::move(text), true});
}

// The field starts with empty text; the placeholder is a separate value, so an untouched field
// does not read as its example.
void textField(SceneObject& parent, std::string name, std::string placeholder) {
  parent.createChild(std::move(name)).add<engine::TextInput>({"", std::move(placeholder)});
}

// Without options the drop-down starts empty, which suits the four filters: buildCatalogue clears
// and fills them later. Only the difficulty passes its list here.
void dropdown(SceneObject& parent, std::string name, std::vector<std::string> options = {}) {
  engine::Dropdown& widget = parent.createChild(std::move(name)).add<engine::Dropdown>();
  widget.addOptions(options);
}

// The action is stored in the widget and runs after this function has returned, so whatever it
// captures by reference must still exist then.
void button(SceneObject& parent, std::string name, std::string caption, std::function<void()> action) {
  parent.createChild(std::move(name)).add<engine::Button>({std::move(caption), std::move(action)});
}

// The one panel created active. Opening the form hides this screen, while opening the about screen
// leaves it shown underneath.
SceneObject& startScreen(engine::Scene& scene, GameManager& game) {
  SceneObject& screen = panel(scene, "canvasInicio", fullArea(), true);
  heading(screen, "Encounter Builder");
  label(screen, "intro",
        "Random combat encounters for your science-fiction table. Enter the party, pick a "
        "difficulty, narrow the creatures if you like, and draw a fight from 656 creatures.");
  button(screen, "openForm", "Build an encounter", [&game] { game.abrirEncounter(); });
  button(screen, "openAbout", "About us", [&game] { game.abrirAboutUs(); });
  button(screen, "quit", "Quit", [&game] { game.cerrarApp(); });
  return screen;
}

// Drop-down 0 is the difficulty and drop-downs 1 to 4 the filters; text fields 0 to 2 the party
// size, party level and largest number of enemies; toggles 0 to 11 the source books.
SceneObject& encounterForm(engine::Scene& scene, GameManager& game) {
  // Hidden until abrirEncounter shows it. The widgets keep their positions per kind, so captions
  // may be added between fields, but fields, drop-downs and toggles must keep their order among
  // themselves.
  SceneObject& form = panel(scene, "canvasEncounter", fullArea(), false);
  heading(form, "New encounter");

  label(form, "partySizeCaption", "Party size");
  textField(form, "partySize", "number of characters, e.g. 4");
  label(form, "partyLevelCaption", "Party level");
  textField(form, "partyLevel", "their level, e.g. 5");
  label(form, "maxEnemiesCaption", "Largest number of enemies");
  textField(form, "maxEnemies", "e.g. 3 (1 when empty)");

  label(form, "difficultyCaption", "Difficulty");
  // The iterator pair makes one string from each string_view, keeping the indices: "Average" stays
  // at index 2, which stands for a CR equal to the APL.
  dropdown(form, "difficulty", {kDifficultyOptions.begin(), kDifficultyOptions.end()});

  // The catalogue fills these four at start-up.
  label(form, "sizeCaption", "Size");
  dropdown(form, "sizeFilter");
  label(form, "creatureTypeCaption", "Creature type");
  dropdown(form, "creatureTypeFilter");
  label(form, "environmentCaption", "Environment");
  dropdown(form, "environmentFilter");
  label(form, "planetCaption", "Planet");
  dropdown(form, "planetFilter");

  label(form, "sourcesCaption", "Source books");
  SceneObject& sources = form.createChild("sourceToggles");
  // Toggle i belongs to kSourceCodes[i], so reordering that list reorders the toggles with it.
  // Each one starts switched on.
  for (const std::string_view code : encounter::kSourceCodes) {
    sources.createChild("source" + std::string(code)).add<engine::Toggle>({true, std::string(code)});
  }

  button(form, "generate", "Generate encounter", [&game] { game.calcularEncuentros(); });
  button(form, "clear", "Clear the form", [&game] { game.clearOpciones(); });
  button(form, "back", "Back to start", [&game] { game.cerrarEncounterCalculator(); });
  return form;
}

// The four result lines come first among the screen's text labels, ahead of any card.
SceneObject& resultsScreen(engine::Scene& scene, GameManager& game) {
  // No heading here, since it would become label 0 and push the APL line to position 1.
  SceneObject& screen = panel(scene, "canvasResultadosEncuentros", fullArea(), false);
  label(screen, "aplLine", "APL: ");
  label(screen, "crLine", "CR: ");
  label(screen, "xpLine", "XP: ");
  label(screen, "totalXpLine", "Total XP:");
  button(screen, "generateAgain", "Generate again", [&game] { game.reloadEncounters(); });
  button(screen, "backToForm", "Back to the form", [&game] { game.cerrarEncuentros(); });

  // The generator sets the height; the width follows the screen.
  SceneObject& container = screen.createChild("contenedorEnemigos");
  engine::RectTransform rect;
  // Equal y anchors leave the height to sizeDelta alone, while x anchors of 0 and 1 span the
  // parent's width. The pivot lies on the anchored edge, so a new height moves only the opposite
  // edge.
  rect.anchorMin = {0.0f, 1.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.pivot = {0.5f, 1.0f};
  rect.sizeDelta = {0.0f, 0.0f};
  container.add<engine::RectTransform>(rect);
  container.add<engine::VerticalLayout>({kCardSpacing});
  // The container's field is set here and not in buildScene, because this function returns only
  // the screen.
  game.contenedorEnemigos = &container;
  return screen;
}

// The first text label carries the message.
SceneObject& messageBox(engine::Scene& scene, GameManager& game) {
  SceneObject& box = panel(scene, "canvasMensaje", centredBox(760.0f, 340.0f), false);
  // Starts empty but must exist, and must stay the first label, for a message to have somewhere to
  // go.
  label(box, "message", "");
  button(box, "close", "OK", [&game] { game.cerrarMensaje(); });
  return box;
}

// Shown on top of the start screen, so closing it only hides this panel and has no other panel to
// bring back.
SceneObject& aboutScreen(engine::Scene& scene, GameManager& game) {
  SceneObject& screen = panel(scene, "canvasAboutUs", fullArea(), false);
  heading(screen, "About us");
  label(screen, "about",
        "Encounter Builder is made by a small independent team for game masters who want a "
        "fair fight ready in seconds. Everything runs on your machine: the catalogue is built "
        "in, and the app keeps no files.");
  button(screen, "storePage", "Our apps in the store", [&game] { game.aboutUS(); });
  button(screen, "close", "Close", [&game] { game.cerrarAboutUs(); });
  return screen;
}

// Labels 0 to 4 hold the captions the generator writes after (the name replaces label 0).
SceneObject& cardTemplate(engine::Scene& scene) {
  SceneObject& holder = scene.create("templates");
  holder.setActive(false);
  SceneObject& card = holder.createChild("enemigo");
  engine::RectTransform rect;
  // A card spans the container's width and has a fixed height of 300. kCardSpacing is worked out
  // from encounter::kCardHeight, so the two heights have to agree for the cards to keep their
  // pitch.
  rect.anchorMin = {0.0f, 1.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.sizeDelta = {0.0f, 300.0f};
  card.add<engine::RectTransform>(rect);
  label(card, "name", "Creature");
  label(card, "cr", "CR: ");
  label(card, "size", "Size: ");
  label(card, "type", "Type:");
  label(card, "source", "Source:");
  return card;
}

}  // namespace

// The buttons capture the game and not the panels, so they can be bound before the panel fields
// are set; those fields are read only when an action runs.
void buildScene(engine::Scene& scene, GameManager& game) {
  // Scene order is drawing order: the message box and the about screen come after the screens
  // they cover.
  game.canvasInicio = &startScreen(scene, game);
  game.canvasEncounter = &encounterForm(scene, game);
  game.canvasResultadosEncuentros = &resultsScreen(scene, game);
  game.canvasMensaje = &messageBox(scene, game);
  game.canvasAboutUs = &aboutScreen(scene, game);
  game.enemigo = &cardTemplate(scene);
}

}  // namespace app
