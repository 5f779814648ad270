/*
 * Sends events to the app through a driver and keeps a model, expected_, of what the app should
 * then show. startApp makes the driver and fills the model, screen tells the person what is on
 * offer, and send carries out an event, moves the model along and compares the two rule by rule.
 * Presses by pointer and by key meet in pressButton, so requests are followed in one place.
 * Platform lines and advert calls are taken after each event, so that none is held against the
 * next one. Quitting starts a new app within the same session.
 */
#include "exerciser/session.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "catalogue/catalogue_rows.h"
#include "exerciser/game_manager_driver.h"
#include "exerciser/invariants.h"
#include "exerciser/platform_calls.h"
#include "testing/game_manager_access.h"
#include "testing/reference.h"

namespace exerciser {
namespace {

const ReferenceCatalogue& referenceCatalogue() {
  // Built on first use and shared by all sessions, since it depends on nothing but the catalogue's
  // rows.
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

// The panel is part of the key because names repeat: "close" is cerrarMensaje on the message and
// cerrarAboutUs on the about panel.
std::optional<Action> actionOf(Panel panel, std::string_view name) {
  for (const ButtonAction& b : kButtons) {
    if (b.panel == panel && b.name == name) return b.action;
  }
  return std::nullopt;
}

// The controls a person can reach in a panel: the shown objects of its subtree, in scene order.
struct Reachable {
  std::vector<engine::SceneObject*> buttons;
  std::vector<engine::SceneObject*> fields;
  std::vector<engine::SceneObject*> dropdowns;
  std::vector<engine::SceneObject*> toggles;
  // All of them, in the order they are drawn.
  std::vector<engine::SceneObject*> all;

  void collect(engine::SceneObject& object) {
    // A hidden object hides its whole subtree, so its children are not visited.
    if (!object.activeSelf()) return;
    bool control = false;
    for (auto [has, list] : {std::pair{object.get<engine::TextInput>() != nullptr, &fields},
                             std::pair{object.get<engine::Dropdown>() != nullptr, &dropdowns},
                             std::pair{object.get<engine::Toggle>() != nullptr, &toggles},
                             std::pair{object.get<engine::Button>() != nullptr, &buttons}}) {
      // An object with two kinds of control goes into both lists, but just once into `all`, which
      // therefore works as the Tab order.
      if (has) list->push_back(&object);
      control = control || has;
    }
    if (control) all.push_back(&object);
    for (const auto& child : object.children()) collect(*child);
  }
};

Reachable reachable(AppParts app, std::optional<Panel> panel) {
  Reachable controls;
  // Without a panel every list stays empty, which is how send makes nothing reachable under an
  // advert.
  if (panel) controls.collect(panelOf(app, *panel));
  return controls;
}

// The panels shown, in scene order: the last is on top.
std::vector<Panel> shownPanels(AppParts app) {
  std::vector<Panel> shown;
  // Panels are looked for among the root's direct children alone; other objects there match no
  // panel and are passed over.
  for (const auto& object : app.scene.root().children()) {
    if (!object->activeSelf()) continue;
    for (std::size_t p = 0; p < kPanels; ++p) {
      if (object.get() == &panelOf(app, static_cast<Panel>(p))) shown.push_back(static_cast<Panel>(p));
    }
  }
  return shown;
}

std::optional<Panel> topPanel(AppParts app) {
  const std::vector<Panel> shown = shownPanels(app);
  return shown.empty() ? std::nullopt : std::optional<Panel>(shown.back());
}

// The controls that lie under what covers them: those of the panels under the one on top, and
// with a full-screen advert up, those of the panel on top as well.
std::vector<engine::SceneObject*> coveredControls(AppParts app, bool advertUp) {
  std::vector<Panel> shown = shownPanels(app);
  // With the message over the form, this leaves the form's controls. With an advert up nothing is
  // dropped, and the message's controls count as covered too.
  if (!advertUp && !shown.empty()) shown.pop_back();
  std::vector<engine::SceneObject*> covered;
  for (const Panel panel : shown) {
    const std::vector<engine::SceneObject*> controls = reachable(app, panel).all;
    covered.insert(covered.end(), controls.begin(), controls.end());
  }
  return covered;
}

template <class T>
std::optional<std::size_t> indexOf(const std::vector<T*>& list, const engine::SceneObject* object) {
  // A null object, meaning no focus, is in none of the lists and gives no index.
  const auto at = std::find(list.begin(), list.end(), object);
  if (at == list.end()) return std::nullopt;
  return static_cast<std::size_t>(at - list.begin());
}

}  // namespace

Session::Session(std::uint64_t seed)
    : Session(seed, [](std::uint64_t s) { return std::make_unique<GameManagerDriver>(s); }) {}

// The maker is kept, not just called once, because quitting the app needs another driver.
Session::Session(std::uint64_t seed, MakeDriver makeDriver)
    : seed_(seed), makeDriver_(std::move(makeDriver)) {
  startApp();
}

// Replaces the app and rebuilds the model from it. What goes wrong is gathered in startUp_ instead
// of being thrown, so that a failed start is reported like any broken rule.
void Session::startApp() {
  // One app at a time: the front end's drawing is process-wide.
  driver_.reset();
  // Each start of the app gets a stream of its own.
  driver_ = makeDriver_(seed_ + 0x5851f42d4c957f2dull * static_cast<std::uint64_t>(starts_));
  // Counted after the seed was worked out, so that the next start multiplies by a different
  // number.
  ++starts_;
  startUp_.clear();
  Driver& driver = *driver_;
  try {
    driver.start();
  } catch (const std::exception& e) {
    startUp_.push_back(std::string(rules::kStartUp) + ": it ended with " + e.what());
  }
  const PlatformCalls calls = platformCallsOf(driver.application().take());
  // Whole lists are compared, so a missing call or a second one breaks the rule as much as a wrong
  // value does.
  if (calls.frameRates != std::vector<int>{60} || calls.sleepTimeouts != std::vector<int>{-1}) {
    startUp_.push_back(std::string(rules::kStartUp) +
                       ": the frame rate and the sleep time-out are not 60 and never");
  }
  for (const std::string& line : calls.escaped)
    startUp_.push_back(std::string(rules::kStartUp) + ": " + line);
  for (const std::string& line : calls.otherLines) {
    startUp_.push_back(std::string(rules::kLog) + ": it holds \"" + line + "\"");
  }
  // Taking the draws also empties the list, so numbers drawn at start-up are not counted against
  // the first event.
  if (!driver.random().takeDraws().empty())
    startUp_.push_back(std::string(rules::kDraws) + ": start-up drew numbers");

  // The model begins as a copy of what the app shows. The checks that follow are what keeps a
  // wrong start from being accepted as the expected state.
  expected_ = readApp(driver.parts());
  const bool onlyStart = expected_.shown == std::array<bool, kPanels>{true, false, false, false, false};
  if (!onlyStart)
    startUp_.push_back(std::string(rules::kStartUp) + ": the start screen is not the one panel shown");
  // The filters' lists are the reference's, not what the app shows: every check of the form from
  // here on holds the app to them.
  for (std::size_t k = 0; k < reference::kFilters.size(); ++k) {
    // Drop-down 0 is the difficulty, so filter k sits at k + 1.
    std::vector<std::string>& options = expected_.form.options[k + 1];
    const std::vector<std::string> due =
        reference::optionList(catalogue::catalogueRows(), reference::kFilters[k]);
    if (options != due || expected_.form.selected[k + 1] != 0) {
      // When one list is the beginning of the other there is no differing pair to quote. The
      // message then gives the two sizes, and neither end iterator is read.
      const auto differ = std::mismatch(options.begin(), options.end(), due.begin(), due.end());
      startUp_.push_back(
          std::string(rules::kStartUp) + ": filter drop-down " + std::to_string(k + 1) +
          " does not hold its no-filter entry and the catalogue's values in the culture's order (" +
          (differ.first == options.end() || differ.second == due.end()
               ? std::to_string(options.size()) + " options for " + std::to_string(due.size())
               : "\"" + *differ.first + "\" where \"" + *differ.second + "\" is due") +
          ")");
    }
    options = due;
  }
  // Comes last because it takes the advert calls made during start-up and adds its own findings to
  // startUp_.
  expected_.adverts.afterStartUp(driver.watchedAds().take(), driver.loads(), driver.realTime(), startUp_);
}

Session::Screen Session::screen() {
  Screen screen;
  const AppParts app = driver_->parts();
  screen.advertOnScreen = expected_.adverts.onScreen();
  // The top panel is filled in even with an advert up; advertOnScreen tells the person that its
  // controls are out of reach.
  screen.top = topPanel(app);
  const Reachable controls = reachable(app, screen.top);
  for (engine::SceneObject* button : controls.buttons) screen.buttons.push_back(button->name());
  screen.fields = controls.fields.size();
  for (engine::SceneObject* object : controls.dropdowns) {
    const engine::Dropdown& dropdown = *object->get<engine::Dropdown>();
    // `options` and `selected` grow together, so the same index means the same drop-down in both.
    screen.options.push_back(dropdown.options.size());
    screen.selected.push_back(dropdown.value);
  }
  screen.toggles = controls.toggles.size();
  screen.keys = driver_->hasKeyboard();
  // Covered controls are counted for a driver with a keyboard; elsewhere 0 keeps the person from
  // aiming at them.
  screen.covered = screen.keys ? coveredControls(app, screen.advertOnScreen).size() : 0;
  screen.count = expected_.count;
  return screen;
}

// Carries out a press and follows it in the model. `perform` is the press itself, by pointer or by
// key, and returns the text of an error that got out, if one did.
void Session::pressButton(engine::SceneObject& button, Panel top,
                          const std::function<std::optional<std::string>()>& perform,
                          std::vector<std::string>& broken) {
  const std::optional<Action> action = actionOf(top, button.name());
  // A button missing from kButtons is reported and not pressed, as the model could not tell what
  // should follow.
  if (!action) {
    broken.push_back("the exerciser knows every button: " + std::string(nameOf(top)) + " has \"" +
                     button.name() + "\"");
    return;
  }
  // Set before the press, so that the checks at the end of send know the action even if the driver
  // throws.
  pressed_ = action;
  // Count and form are copied now because the outcome has to be worked out from what the app had
  // when the button went down.
  const std::int32_t countBefore = expected_.count;
  const FormState formBefore = expected_.form;
  const bool request = *action == Action::calcularEncuentros || *action == Action::reloadEncounters;
  // The flag waits through other presses and is used up by the next request. Steering has to be in
  // place before the app draws.
  if (request && std::exchange(outOfLuck_, false)) runOutOfLuck(formBefore);
  if (const std::optional<std::string> escaped = perform()) {
    broken.push_back(std::string(rules::kNoEscape) + ": " + nameOf(*action) + " let out " + *escaped);
  }
  std::vector<Draw> draws = driver_->random().takeDraws();
  if (request) {
    driver_->random().steer = {};  // the luck holds for one request
    if (*action == Action::reloadEncounters && countBefore >= 100) ++tally_.retriesAfterMessage;
    if (*action == Action::reloadEncounters) expected_.cards.clear();
    // The expected outcome is worked out by following the app's own draws, not by drawing again.
    // From here to the end of the block `request` is that outcome and hides the bool above.
    const ExpectedRequest request = expectRequest(formBefore, countBefore, draws, referenceCatalogue());
    expected_.requestEnded(request);
    using Outcome = ExpectedRequest::Outcome;
    succeeded_ = request.outcome == Outcome::success;
    ++tally_.requests;
    tally_.attempts += static_cast<std::uint64_t>(request.attempts);
    tally_.successes += request.outcome == Outcome::success;
    tally_.noPossibleCombinations += request.outcome == Outcome::noPossibleCombinations;
    tally_.selectADifficulty += request.outcome == Outcome::selectADifficulty;
    rules::checkRequest(driver_->parts(), {request, formBefore, countBefore}, referenceCatalogue(), broken);
    // These draws are accounted for; left in place, they would trip the check below, which is
    // meant for actions that should draw nothing.
    draws.clear();
  } else {
    expected_.pressed(*action);
  }
  if (!draws.empty()) broken.push_back(std::string(rules::kDraws) + ": " + nameOf(*action) + " drew numbers");
}

// Sends a key and changes the model by what that key should do where the focus is. The focus and
// the controls are read before the key goes out, since the key may move or close them.
void Session::sendKey(Key key, std::optional<Panel> top, std::vector<std::string>& broken) {
  Driver& driver = *driver_;
  const AppParts app = driver.parts();
  ++tally_.keys;
  const bool closes = key == Key::enter || key == Key::space || key == Key::escape;
  if (expected_.adverts.onScreen()) {
    // The advert has the keyboard: Enter, Space and Escape close it; Tab stays on its control.
    driver.key(key);
    // Tab and back-Tab leave the advert up, so the model changes for the three closing keys alone.
    if (closes) expected_.adverts.advertClosed();
    return;
  }
  if (!top) return;
  const Reachable controls = reachable(app, top);
  const engine::SceneObject* focused = driver.focused();
  // Having no focus at all is allowed. A focus outside the top panel is reported and the key is
  // not sent, because its effect could not be foretold.
  if (focused != nullptr && !indexOf(controls.all, focused)) {
    broken.push_back(std::string(rules::kKeyboardOnTop) + ": the control \"" + focused->name() +
                     "\" has it, on another panel");
    return;
  }
  // Gives a key press the shape pressButton expects. It has no error text to return; an error the
  // engine logged is picked up from the platform lines in send.
  const auto keyAlone = [&] {
    driver.key(key);
    return std::optional<std::string>();
  };
  if (key == Key::escape) {
    // What lies over another panel closes by its last button; a page does not close.
    if (shownPanels(app).size() > 1 && !controls.buttons.empty()) {
      pressButton(*controls.buttons.back(), *top, keyAlone, broken);
    } else {
      // The key is sent although nothing should happen, so that the checks in send notice a page
      // that closes after all.
      driver.key(key);
    }
    return;
  }
  if (key == Key::tab || key == Key::backTab) {
    // The next control in drawing order, or the previous one, round the panel; from none, the
    // first or the last.
    driver.key(key);
    const std::vector<engine::SceneObject*>& order = controls.all;
    if (order.empty()) return;
    const std::size_t n = order.size();
    const std::optional<std::size_t> from = indexOf(order, focused);
    // With 4 controls, Tab from 3 goes to (3 + 1) % 4 = 0 and back-Tab from 0 to (0 + 4 - 1) % 4 =
    // 3. Adding n before taking 1 off keeps the unsigned index from dropping below zero.
    const std::size_t to =
        key == Key::tab ? (from ? (*from + 1) % n : 0) : (from ? (*from + n - 1) % n : n - 1);
    if (driver.focused() != order[to]) {
      const engine::SceneObject* now = driver.focused();
      broken.push_back(std::string(rules::kTabOrder) + ": from \"" + (focused ? focused->name() : "nothing") +
                       "\" it went to \"" + (now ? now->name() : "nothing") + "\", not \"" +
                       order[to]->name() + "\"");
    }
    return;
  }
  if (focused == nullptr) return;
  if (indexOf(controls.buttons, focused)) {
    // The cast takes away nothing real: the same object was just found in a list of non-const
    // pointers.
    pressButton(*const_cast<engine::SceneObject*>(focused), *top, keyAlone, broken);
  } else if (const auto toggle = indexOf(controls.toggles, focused)) {
    driver.key(key);
    // The model holds the form's toggles alone, so a toggle on another panel gets its key and
    // changes nothing here.
    if (top == Panel::form && *toggle < expected_.form.toggles.size()) {
      expected_.form.toggles[*toggle] = !expected_.form.toggles[*toggle];
    }
  } else if (indexOf(controls.fields, focused) && key == Key::enter && !controls.buttons.empty()) {
    // Enter in a text field presses the panel's first button.
    pressButton(*controls.buttons.front(), *top, keyAlone, broken);
  }
  // Space in a text field types a blank, and a key on a drop-down opens its list: neither is
  // sent (the person types with Type and picks with Choose).
}

void Session::runOutOfLuck(const FormState& form) {
  const std::vector<std::size_t> failing = patternsThatFail(form, referenceCatalogue());
  // When every pattern fits the form nothing can be steered. The request runs on ordinary draws
  // and is not tallied as out of luck.
  if (failing.empty()) return;
  ++tally_.outOfLuck;
  // Only the pattern draws are steered (a creature drawn from a bucket of ten takes a value in
  // its range all the same), and no more of them than a hundred attempts make: an app that
  // disagreed on which patterns fit would otherwise draw for ever. The rules follow whatever the
  // app drew.
  constexpr std::size_t kMostSteered = 1000;
  driver_->random().steer = [failing, next = std::size_t{0}](int min, int maxExclusive) mutable {
    std::optional<int> value;
    if (min == 0 && maxExclusive == static_cast<int>(reference::kPatterns) && next < kMostSteered) {
      // Goes round the failing patterns in turn: with 3 and 9 failing, the draws are 3, 9, 3 and
      // so on. The position lives in the lambda, which is why it is mutable.
      value = static_cast<int>(failing[next++ % failing.size()]);
    }
    return value;
  };
}

// Carries out one event and returns the rules it broke, empty when all held. An event that does
// not fit the screen changes nothing, yet the checks below still run.
std::vector<std::string> Session::send(const Event& event) {
  Driver& driver = *driver_;
  const AppParts app = driver.parts();
  std::vector<std::string> broken;
  // These two belong to a single event; left from the one before, they would make the checks
  // expect a press or a result that did not happen.
  succeeded_ = false;
  pressed_.reset();
  bool ticked = false;
  bool loadedBefore = false;
  const std::optional<Panel> top = topPanel(app);
  const bool covered = expected_.adverts.onScreen();
  const bool onForm = !covered && top == Panel::form;
  const Reachable controls = reachable(app, covered ? std::nullopt : top);

  try {
    if (const auto* e = std::get_if<Press>(&event)) {
      if (!controls.buttons.empty()) {
        // An event's number may be larger than the panel has buttons, so it wraps: 7 among 3
        // buttons is button 1.
        engine::SceneObject& button = *controls.buttons[e->button % controls.buttons.size()];
        pressButton(
            button, *top, [&] { return driver.press(button); }, broken);
      }
    } else if (const auto* e = std::get_if<Type>(&event)) {
      // Indexes in the model and on screen line up only while both hold the same number of fields,
      // so a mismatch skips the event. Drop-downs and toggles have the same guard.
      if (onForm && controls.fields.size() == expected_.form.texts.size()) {
        const std::size_t k = e->field % controls.fields.size();
        std::string& text = expected_.form.texts[k];
        text = e->append ? text + e->text : e->text;
        driver.type(*controls.fields[k], e->text, e->append);
      }
    } else if (const auto* e = std::get_if<Choose>(&event)) {
      if (onForm && controls.dropdowns.size() == expected_.form.selected.size()) {
        const std::size_t d = e->dropdown % controls.dropdowns.size();
        const std::size_t options = expected_.form.options[d].size();
        // Guards the remainder below against a division by zero.
        if (options > 0) {
          expected_.form.selected[d] = static_cast<int>(e->option % options);
          driver.choose(*controls.dropdowns[d], expected_.form.selected[d]);
        }
      }
    } else if (const auto* e = std::get_if<Flip>(&event)) {
      if (onForm && controls.toggles.size() == expected_.form.toggles.size()) {
        const std::size_t t = e->toggle % controls.toggles.size();
        expected_.form.toggles[t] = !expected_.form.toggles[t];
        driver.flip(*controls.toggles[t]);
      }
    } else if (const auto* e = std::get_if<Wait>(&event)) {
      // Read before time passes, because afterTick is given the loaded state from both sides of
      // the wait.
      loadedBefore = driver.watchedAds().advertLoaded();
      driver.wait(e->realSeconds, e->gameSeconds);
      ticked = true;
    } else if (std::holds_alternative<CloseAdvert>(event)) {
      if (covered) {
        driver.closeAdvert();
        expected_.adverts.advertClosed();
      }
    } else if (const auto* e = std::get_if<FailuresPileUp>(&event)) {
      // Both counts must be 100 or more, so the jump never carries the app across that bound. App
      // and model are set alike, which keeps checkCount in step.
      if (expected_.count >= 100 && e->count >= 100) {
        GameManagerTestAccess::numEncuentros(app.game) = e->count;
        expected_.count = e->count;
      }
    } else if (std::holds_alternative<OutOfLuck>(event)) {
      // Nothing happens yet: pressButton turns the flag into steered draws at the next request.
      outOfLuck_ = true;
    } else if (const auto* e = std::get_if<Scroll>(&event)) {
      if (driver.scroll(e->x, e->y, e->turns)) ++tally_.scrolls;
    } else if (const auto* e = std::get_if<PressKey>(&event)) {
      sendKey(e->key, top, broken);
    } else if (const auto* e = std::get_if<PressCovered>(&event)) {
      const std::vector<engine::SceneObject*> under = coveredControls(app, covered);
      // The model is left alone on purpose: a press on a covered control should do nothing, and
      // the checks below catch it if it does.
      if (!under.empty() && driver.pressCovered(*under[e->control % under.size()])) ++tally_.coveredPresses;
    }
  } catch (const std::exception& e) {
    // A driver that cannot reach a control says so; what the model expected stays expected.
    broken.push_back(std::string(rules::kReachable) + ": " + e.what());
  }

  const PlatformCalls calls = platformCallsOf(driver.application().take());
  ++tally_.events;
  tally_.notLoadedYet += static_cast<std::uint64_t>(calls.notLoadedYet);
  WatchedAdsSdk& ads = driver.watchedAds();
  const std::vector<AdCall> adCalls = ads.take();
  tally_.advertsShown +=
      static_cast<std::uint64_t>(std::count_if(adCalls.begin(), adCalls.end(), [](const AdCall& call) {
        return call.kind == AdCall::Kind::interstitialShow;
      }));
  // The advert check depends on whether time passed and on who turns the loop. The loaded states
  // before and after are passed on just for a driver that does not loop on its own.
  if (ticked && driver.loopsOnItsOwn()) {
    expected_.adverts.afterLoop(adCalls, calls.notLoadedYet, driver.realTime(), driver.gameTime(),
                                driver.loads(), broken);
  } else if (ticked) {
    expected_.adverts.afterTick(adCalls, calls.notLoadedYet, loadedBefore, ads.advertLoaded(),
                                driver.realTime(), driver.gameTime(), driver.loads(), broken);
  } else {
    expected_.adverts.afterOtherEvent(adCalls, calls.notLoadedYet, broken);
  }
  // A press has had its draws taken by pressButton already, so this covers the events without one.
  if (!pressed_ && !driver.random().takeDraws().empty()) {
    broken.push_back(std::string(rules::kDraws) + ": the app drew numbers outside a request");
  }
  for (const std::string& line : calls.escaped) broken.push_back(std::string(rules::kNoEscape) + ": " + line);
  // With nothing pressed the optional is empty and both comparisons are false.
  rules::checkPlatform(calls, pressed_ == Action::aboutUS, pressed_ == Action::cerrarApp, broken);
  rules::checkScreens(app, expected_, broken);
  rules::checkMessage(app, expected_, broken);
  rules::checkCount(app, expected_, broken);
  rules::checkForm(app, expected_, broken);
  rules::checkLines(app, expected_, broken);
  rules::checkCards(app, expected_, pressed_ == Action::cerrarEncuentros, broken);
  if (succeeded_) rules::checkResultados(app, expected_, broken);
  rules::checkAdvertsOnScreen(app, expected_, broken);
  // A driver that has no window count returns none and skips the bound.
  if (const std::optional<int> windows = driver.drawnWindows()) {
    tally_.mostWindows = std::max(tally_.mostWindows, *windows);
    if (*windows > rules::kMostWindows) {
      broken.push_back(std::string(rules::kWindowsBounded) + ": " + std::to_string(*windows) + " windows");
    }
  }

  // Comes after all the checks because startApp destroys the driver that `driver` and `app` refer
  // to and refills expected_. A fault in the new start is reported with the event that quit.
  if (pressed_ == Action::cerrarApp) {
    startApp();
    broken.insert(broken.end(), startUp_.begin(), startUp_.end());
  }
  return broken;
}

}  // namespace exerciser
