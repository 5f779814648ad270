/*
 * Runs the GameManager's screen actions on a test scene and checks the panels, the count of failed
 * attempts, the form's contents and the recorded service calls. Each table row gets a new
 * AppScene, which is started, filled in and set to the row's panels before its actions go through
 * act() by name. Snapshots taken just before the actions are then compared with the state after
 * them. The second test unsets panels instead, to see how far an action gets before it throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/build_settings.h"
#include "testing/app_scene.h"
#include "testing/failure.h"

namespace {

using app_test::Access;
using app_test::AppScene;

// The table writes these flags by position, so their order must stay start, form, results,
// message, about: {true, false, false, true, false} is the start screen with the message box.
struct Panels {
  bool start, form, results, message, about;
  friend bool operator==(const Panels&, const Panels&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Panels& p) {
    return out << "start " << p.start << ", form " << p.form << ", results " << p.results << ", message "
               << p.message << ", about " << p.about;
  }
};

void show(GameManager& gm, const Panels& p) {
  gm.canvasInicio->setActive(p.start);
  gm.canvasEncounter->setActive(p.form);
  gm.canvasResultadosEncuentros->setActive(p.results);
  gm.canvasMensaje->setActive(p.message);
  gm.canvasAboutUs->setActive(p.about);
}

// Reads the flags in the order show() sets them. It dereferences all five panels, so it cannot be
// used while one is unset; the unset-panel test reads canvasInicio directly instead.
Panels shown(const GameManager& gm) {
  return {gm.canvasInicio->activeSelf(), gm.canvasEncounter->activeSelf(),
          gm.canvasResultadosEncuentros->activeSelf(), gm.canvasMensaje->activeSelf(),
          gm.canvasAboutUs->activeSelf()};
}

// Everything the form holds, as one comparable value.
struct FormContents {
  std::vector<std::string> texts;
  std::vector<int> choices;
  std::vector<bool> toggles;
  friend bool operator==(const FormContents&, const FormContents&) = default;
};

// Copies the values out of the widgets, so a snapshot taken before the actions does not follow
// later changes to the form.
FormContents contentsOf(AppScene& app) {
  FormContents c;
  for (const auto* f : app.fields()) c.texts.push_back(f->text);
  for (const auto* d : app.dropdowns()) c.choices.push_back(d->value);
  for (const auto* t : app.toggles()) c.toggles.push_back(t->isOn);
  return c;
}

// FAIL() returns from the function it stands in, which must therefore be void. A misspelt action
// is reported, but the caller's loop goes on.
void act(GameManager& gm, const std::string& action) {
  if (action == "abrirEncounter")
    gm.abrirEncounter();
  else if (action == "cerrarEncounterCalculator")
    gm.cerrarEncounterCalculator();
  else if (action == "abrirAboutUs")
    gm.abrirAboutUs();
  else if (action == "cerrarAboutUs")
    gm.cerrarAboutUs();
  else if (action == "aboutUS")
    gm.aboutUS();
  else if (action == "cerrarApp")
    gm.cerrarApp();
  else
    FAIL() << "no action " << action;
}

// Each row starts from its panels (the message box shown in most, to see that it stays), a count
// of failed attempts of 120 and a filled-in form, runs its actions and looks at what changed.
TEST(Screens, EachActionSetsOnlyItsPanelsAndLeavesTheFormAlone) {
  const std::string storePage = std::string("openUrl ") + app::settings::developerPageUrl;
  const struct {
    std::vector<std::string> actions;
    Panels before;
    Panels after;
    // Only abrirEncounter resets the count. The row that closes and then opens the form ends at 0
    // because of the opening; closing alone leaves 120.
    std::int32_t countAfter;
    std::vector<std::string> serviceCalls;
  } cases[] = {
      {{"abrirEncounter"}, {true, false, false, true, false}, {false, true, false, true, false}, 0, {}},
      {{"abrirEncounter"}, {false, true, true, false, false}, {false, true, true, false, false}, 0, {}},
      {{"abrirEncounter"}, {true, false, false, false, true}, {false, true, false, false, true}, 0, {}},
      {{"cerrarEncounterCalculator"},
       {false, true, false, true, false},
       {true, false, false, true, false},
       120,
       {}},
      {{"cerrarEncounterCalculator"},
       {true, false, true, false, false},
       {true, false, true, false, false},
       120,
       {}},
      {{"cerrarEncounterCalculator"},
       {false, true, false, false, true},
       {true, false, false, false, true},
       120,
       {}},
      {{"cerrarEncounterCalculator", "abrirEncounter"},
       {false, true, false, true, false},
       {false, true, false, true, false},
       0,
       {}},
      {{"abrirAboutUs"}, {true, false, false, true, false}, {true, false, false, true, true}, 120, {}},
      {{"abrirAboutUs", "abrirAboutUs"},
       {true, false, false, false, false},
       {true, false, false, false, true},
       120,
       {}},
      {{"cerrarAboutUs"}, {true, false, false, true, true}, {true, false, false, true, false}, 120, {}},
      {{"cerrarAboutUs"}, {false, true, true, true, false}, {false, true, true, true, false}, 120, {}},
      {{"aboutUS"}, {true, false, false, true, true}, {true, false, false, true, true}, 120, {storePage}},
      {{"cerrarApp"}, {true, false, false, true, false}, {true, false, false, true, false}, 120, {"quit"}},
  };
  for (const auto& c : cases) {
    AppScene app;
    Access::start(app.gm);
    // Start-up records calls of its own, such as the frame rate, which would otherwise stand in
    // front of the actions' calls.
    app.application.calls.clear();
    // Filling comes after the start because the catalogue build sets the filters back to index 0.
    // The spaces in " 7 " and the letters in "abc" would reveal an action that tidied the texts.
    app.fill("4", " 7 ", "abc", 3);
    app.dropdowns().at(2)->value = 1;
    app.toggles().at(5)->isOn = false;
    const FormContents filled = contentsOf(app);
    show(app.gm, c.before);
    Access::numEncuentros(app.gm) = 120;
    // Start-up has already used the adverts, so the check compares with this copy and not with an
    // empty list.
    const std::vector<std::string> advertCalls = app.ads.calls;

    std::string name;
    for (const auto& a : c.actions) {
      name += a + " ";
      act(app.gm, a);
    }

    EXPECT_EQ(shown(app.gm), c.after) << name;
    EXPECT_EQ(Access::numEncuentros(app.gm), c.countAfter) << name;
    EXPECT_EQ(app.application.calls, c.serviceCalls) << name;
    EXPECT_TRUE(contentsOf(app) == filled) << name << "changed the form";
    EXPECT_EQ(app.ads.calls, advertCalls)
        << name << "touched the adverts: the banner stays as start-up left it";
  }
}

// Opening the form hides the start screen, shows the form, then resets the count. A throw at the
// second step does not undo the first and never reaches the third, so the start screen stays
// hidden and the count stays 120.
TEST(Screens, AnActionWhosePanelIsUnsetFailsAtThatStepAfterTheStepsBeforeIt) {
  AppScene app;
  app.gm.canvasEncounter = nullptr;
  Access::numEncuentros(app.gm) = 120;
  EXPECT_EQ(support::failureOf<std::logic_error>([&] { app.gm.abrirEncounter(); }),
            "the encounter form is not set in the scene");
  EXPECT_FALSE(app.gm.canvasInicio->activeSelf()) << "the start screen was hidden first";
  EXPECT_EQ(Access::numEncuentros(app.gm), 120) << "the count is reset only after both panels";

  app.gm.canvasAboutUs = nullptr;
  EXPECT_THROW(app.gm.abrirAboutUs(), std::logic_error);
  EXPECT_THROW(app.gm.cerrarAboutUs(), std::logic_error);
}

}  // namespace
