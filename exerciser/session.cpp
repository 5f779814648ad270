#include "exerciser/session.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "catalogue/catalogue_rows.h"
#include "exerciser/invariants.h"
#include "support/game_manager_access.h"

namespace exerciser {
namespace {

const ReferenceCatalogue& referenceCatalogue() {
  static const ReferenceCatalogue catalogue(catalogue::catalogueRows());
  return catalogue;
}

// The buttons of the app's scene and what each is for, by its panel and its name there.
struct ButtonAction {
  Panel panel;
  std::string_view name;
  Action action;
};
constexpr ButtonAction kButtons[] = {
    {Panel::start, "openForm", Action::abrirEncounter},
    {Panel::start, "openAbout", Action::abrirAboutUs},
    {Panel::start, "quit", Action::cerrarApp},
    {Panel::form, "generate", Action::calcularEncuentros},
    {Panel::form, "clear", Action::clearOpciones},
    {Panel::form, "back", Action::cerrarEncounterCalculator},
    {Panel::results, "generateAgain", Action::reloadEncounters},
    {Panel::results, "backToForm", Action::cerrarEncuentros},
    {Panel::message, "close", Action::cerrarMensaje},
    {Panel::about, "storePage", Action::aboutUS},
    {Panel::about, "close", Action::cerrarAboutUs},
};

std::optional<Action> actionOf(Panel panel, std::string_view name) {
  for (const ButtonAction& b : kButtons) {
    if (b.panel == panel && b.name == name) return b.action;
  }
  return std::nullopt;
}

// The controls a person can reach in a panel: the shown objects of its subtree, in scene order.
struct Reachable {
  std::vector<engine::SceneObject*> buttons;
  std::vector<engine::TextInput*> fields;
  std::vector<engine::Dropdown*> dropdowns;
  std::vector<engine::Toggle*> toggles;

  void collect(engine::SceneObject& object) {
    if (!object.activeSelf()) return;
    if (object.get<engine::Button>() != nullptr) buttons.push_back(&object);
    if (auto* field = object.get<engine::TextInput>()) fields.push_back(field);
    if (auto* dropdown = object.get<engine::Dropdown>()) dropdowns.push_back(dropdown);
    if (auto* toggle = object.get<engine::Toggle>()) toggles.push_back(toggle);
    for (const auto& child : object.children()) collect(*child);
  }
};

// The panel on top: the last shown one in scene order.
std::optional<Panel> topPanel(AppParts world) {
  std::optional<Panel> top;
  for (const auto& object : world.scene.root().children()) {
    if (!object->activeSelf()) continue;
    for (std::size_t p = 0; p < kPanels; ++p) {
      if (object.get() == &panelOf(world, static_cast<Panel>(p))) top = static_cast<Panel>(p);
    }
  }
  return top;
}

Reachable reachable(AppParts world, std::optional<Panel> top) {
  Reachable controls;
  if (top) controls.collect(panelOf(world, *top));
  return controls;
}

std::string escapedFrom(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of no standard kind";
  }
}

}  // namespace

Session::Session(std::uint64_t seed) : seed_(seed) { startApp(); }

void Session::startApp() {
  // Each start of the app gets a stream of its own.
  world_ = std::make_unique<AppWorld>(seed_ + 0x5851f42d4c957f2dull * static_cast<std::uint64_t>(starts_));
  ++starts_;
  startUp_.clear();
  AppWorld& world = *world_;
  try {
    world.start();
  } catch (...) {
    startUp_.push_back(std::string(rules::kStartUp) + ": it ended with " +
                       escapedFrom(std::current_exception()));
  }
  const WatchedApplication::Calls calls = world.application.take();
  if (calls.frameRates != std::vector<int>{60} || calls.sleepTimeouts != std::vector<int>{-1}) {
    startUp_.push_back(std::string(rules::kStartUp) +
                       ": the frame rate and the sleep time-out are not 60 and never");
  }
  for (const std::string& line : calls.otherLines)
    startUp_.push_back(std::string(rules::kLog) + ": it holds \"" + line + "\"");
  if (!world.random.takeDraws().empty())
    startUp_.push_back(std::string(rules::kDraws) + ": start-up drew numbers");

  expected_ = readApp(world.parts());
  const bool onlyStart = expected_.shown == std::array<bool, kPanels>{true, false, false, false, false};
  if (!onlyStart)
    startUp_.push_back(std::string(rules::kStartUp) + ": the start screen is not the one panel shown");
  constexpr std::string_view kNoFilter[] = {"Any Size", "Any Criature Type", "Any Environment", "Any Planet"};
  for (std::size_t k = 0; k < 4; ++k) {
    const auto& options = expected_.form.options[k + 1];
    if (options.size() < 2 || options[0] != kNoFilter[k] || expected_.form.selected[k + 1] != 0) {
      startUp_.push_back(std::string(rules::kStartUp) + ": filter drop-down " + std::to_string(k + 1) +
                         " does not hold its no-filter entry and the catalogue's values");
    }
  }
  expected_.adverts.afterStartUp(world.ads.take(), world.loads, world.realTime.now(), startUp_);
}

Session::Screen Session::screen() {
  Screen screen;
  screen.advertOnScreen = expected_.adverts.onScreen();
  screen.top = topPanel(world_->parts());
  const Reachable controls = reachable(world_->parts(), screen.top);
  for (engine::SceneObject* button : controls.buttons) screen.buttons.push_back(button->name());
  screen.fields = controls.fields.size();
  for (engine::Dropdown* dropdown : controls.dropdowns) {
    screen.options.push_back(dropdown->options.size());
    screen.selected.push_back(dropdown->value);
  }
  screen.toggles = controls.toggles.size();
  screen.count = expected_.count;
  return screen;
}

std::vector<std::string> Session::send(const Event& event) {
  AppWorld& world = *world_;
  std::vector<std::string> broken;
  succeeded_ = false;
  std::optional<Action> pressed;
  bool ticked = false;
  bool loadedBefore = false;
  const std::optional<Panel> top = topPanel(world.parts());
  const bool covered = expected_.adverts.onScreen();
  const bool onForm = !covered && top == Panel::form;

  if (const auto* e = std::get_if<Press>(&event)) {
    const Reachable controls = reachable(world.parts(), top);
    if (!covered && !controls.buttons.empty()) {
      engine::SceneObject& button = *controls.buttons[e->button % controls.buttons.size()];
      pressed = actionOf(*top, button.name());
      if (!pressed) {
        broken.push_back("the exerciser knows every button: " + std::string(nameOf(*top)) + " has \"" +
                         button.name() + "\"");
        return broken;
      }
      const std::int32_t countBefore = expected_.count;
      const FormState formBefore = expected_.form;
      try {
        button.get<engine::Button>()->onClick();
      } catch (...) {
        broken.push_back(std::string(rules::kNoEscape) + ": " + nameOf(*pressed) + " let out " +
                         escapedFrom(std::current_exception()));
      }
      std::vector<Draw> draws = world.random.takeDraws();
      switch (*pressed) {
        case Action::abrirEncounter:
          expected_.shown[static_cast<std::size_t>(Panel::start)] = false;
          expected_.shown[static_cast<std::size_t>(Panel::form)] = true;
          expected_.count = 0;
          break;
        case Action::cerrarEncounterCalculator:
          expected_.shown[static_cast<std::size_t>(Panel::form)] = false;
          expected_.shown[static_cast<std::size_t>(Panel::start)] = true;
          break;
        case Action::abrirAboutUs:
          expected_.shown[static_cast<std::size_t>(Panel::about)] = true;
          break;
        case Action::cerrarAboutUs:
          expected_.shown[static_cast<std::size_t>(Panel::about)] = false;
          break;
        case Action::aboutUS:
        case Action::cerrarApp:
          break;
        case Action::clearOpciones:
          for (std::string& text : expected_.form.texts) text.clear();
          expected_.form.selected.fill(0);
          break;
        case Action::cerrarEncuentros:
          expected_.cards.clear();
          expected_.shown[static_cast<std::size_t>(Panel::form)] = true;
          expected_.shown[static_cast<std::size_t>(Panel::results)] = false;
          break;
        case Action::cerrarMensaje:
          expected_.shown[static_cast<std::size_t>(Panel::message)] = false;
          break;
        case Action::reloadEncounters:
          expected_.cards.clear();
          [[fallthrough]];
        case Action::calcularEncuentros: {
          const ExpectedRequest request = expectRequest(formBefore, countBefore, draws, referenceCatalogue());
          using Outcome = ExpectedRequest::Outcome;
          if (request.outcome == Outcome::selectADifficulty) {
            expected_.message = kSelectADifficultyText;
            expected_.shown[static_cast<std::size_t>(Panel::message)] = true;
          } else if (request.budget) {
            expected_.lines[0] = "APL: " + reference::wholeNumber(request.budget->apl);
            expected_.lines[1] = "CR: " + reference::wholeNumber(request.budget->cr);
            expected_.lines[2] = "XP: " + std::to_string(request.budget->xp);
          }
          if (request.outcome == Outcome::success) {
            expected_.lines[3] = "Total XP:" + std::to_string(request.totalXp);
            for (const ExpectedEntry& entry : request.entries) {
              expected_.cards.push_back(cardOf(entry, expected_.cardTemplate));
            }
            expected_.containerHeight = static_cast<float>(310 * request.entries.size());
            expected_.resultados = request.entries;
            expected_.shown[static_cast<std::size_t>(Panel::form)] = false;
            expected_.shown[static_cast<std::size_t>(Panel::results)] = true;
            succeeded_ = true;
          } else if (request.outcome == Outcome::noPossibleCombinations) {
            expected_.message = kNoPossibleCombinationsText;
            expected_.shown[static_cast<std::size_t>(Panel::message)] = true;
          }
          expected_.count = request.countAfter;
          ++tally_.requests;
          tally_.attempts += static_cast<std::uint64_t>(request.attempts);
          tally_.successes += request.outcome == Outcome::success;
          tally_.noPossibleCombinations += request.outcome == Outcome::noPossibleCombinations;
          tally_.selectADifficulty += request.outcome == Outcome::selectADifficulty;
          rules::checkRequest(world.parts(), {request, formBefore, countBefore}, referenceCatalogue(),
                              broken);
          draws.clear();
          break;
        }
      }
      if (!draws.empty())
        broken.push_back(std::string(rules::kDraws) + ": " + nameOf(*pressed) + " drew numbers");
    }
  } else if (const auto* e = std::get_if<Type>(&event)) {
    if (onForm) {
      std::string& text = expected_.form.texts[e->field % expected_.form.texts.size()];
      text = e->append ? text + e->text : e->text;
      reachable(world.parts(), top).fields.at(e->field % expected_.form.texts.size())->text = text;
    }
  } else if (const auto* e = std::get_if<Choose>(&event)) {
    if (onForm) {
      const std::size_t d = e->dropdown % expected_.form.selected.size();
      const std::size_t options = expected_.form.options[d].size();
      if (options > 0) {
        expected_.form.selected[d] = static_cast<int>(e->option % options);
        reachable(world.parts(), top).dropdowns.at(d)->value = expected_.form.selected[d];
      }
    }
  } else if (const auto* e = std::get_if<Flip>(&event)) {
    if (onForm) {
      const std::size_t t = e->toggle % expected_.form.toggles.size();
      expected_.form.toggles[t] = !expected_.form.toggles[t];
      reachable(world.parts(), top).toggles.at(t)->isOn = expected_.form.toggles[t];
    }
  } else if (const auto* e = std::get_if<Wait>(&event)) {
    loadedBefore = world.ads.advertLoaded();
    world.advance(e->realSeconds, e->gameSeconds);
    ticked = true;
  } else if (std::holds_alternative<CloseAdvert>(event)) {
    if (covered) {
      world.localAds.closeFullScreenAdvert();
      expected_.adverts.advertClosed();
    }
  } else if (const auto* e = std::get_if<FailuresPileUp>(&event)) {
    if (expected_.count >= 100 && e->count >= 100) {
      GameManagerTestAccess::numEncuentros(world.game) = e->count;
      expected_.count = e->count;
    }
  }

  const WatchedApplication::Calls calls = world.application.take();
  const std::vector<AdCall> adCalls = world.ads.take();
  ++tally_.events;
  tally_.notLoadedYet += static_cast<std::uint64_t>(calls.notLoadedYet);
  tally_.advertsShown +=
      static_cast<std::uint64_t>(std::count_if(adCalls.begin(), adCalls.end(), [](const AdCall& call) {
        return call.kind == AdCall::Kind::interstitialShow;
      }));
  if (ticked) {
    expected_.adverts.afterTick(adCalls, calls.notLoadedYet, loadedBefore, world.ads.advertLoaded(),
                                world.realTime.now(), world.gameTime.now(), world.loads, broken);
  } else {
    expected_.adverts.afterOtherEvent(adCalls, calls.notLoadedYet, broken);
  }
  if (!pressed && !world.random.takeDraws().empty()) {
    broken.push_back(std::string(rules::kDraws) + ": the app drew numbers outside a request");
  }
  rules::checkPlatform(calls, pressed == Action::aboutUS, pressed == Action::cerrarApp, broken);
  rules::checkScreens(world.parts(), expected_, broken);
  rules::checkMessage(world.parts(), expected_, broken);
  rules::checkCount(world.parts(), expected_, broken);
  rules::checkForm(world.parts(), expected_, broken);
  rules::checkLines(world.parts(), expected_, broken);
  rules::checkCards(world.parts(), expected_, pressed == Action::cerrarEncuentros, broken);
  if (succeeded_) rules::checkResultados(world.parts(), expected_, broken);
  rules::checkAdvertsOnScreen(world.parts(), expected_, broken);

  if (pressed == Action::cerrarApp) {
    startApp();
    broken.insert(broken.end(), startUp_.begin(), startUp_.end());
  }
  return broken;
}

}  // namespace exerciser
