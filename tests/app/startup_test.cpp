/*
 * Checks the order of the start-up steps, the step at which a failure ends them, and the state
 * start-up leaves behind. StartUpTimeline is handed to the scene as its adverts SDK; it notes each
 * step and forwards the call to the fake, which can then fail as the case asks. Application calls
 * and the catalogue do not report to it, so catchUp() collects them at the next noted SDK call and
 * once more at the end. watch() has to run before start-up, because the timeline has no scene
 * until then.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testing/app_scene.h"

namespace {

using app_test::Access;
using app_test::AppScene;

// Puts the app's service calls, the SDK's calls and the moment the catalogue's options reach the
// form into one timeline, in the order they happened. Forwards every SDK call to the fake.
class StartUpTimeline final : public adsdk::AdsSdk {
 public:
  std::vector<std::string> events;

  // The form is held here, since a case may take it away from the GameManager.
  void watch(AppScene& app) {
    app_ = &app;
    // Index 0 is the difficulty, which has options from the scene. Index 1 is the first filter,
    // empty until the catalogue build fills it, so its first options mark that moment.
    sizeFilter_ = engine::findAll<engine::Dropdown>(*app.gm.canvasEncounter).at(1);
  }

  // Brings in what happened since the last SDK call.
  void catchUp() {
    // One catch-up puts application calls before the catalogue whatever their real order. The
    // initialize call between the two during start-up is what keeps them apart in the timeline.
    const auto& calls = app_->application.calls;
    while (seenCalls_ < calls.size()) events.push_back(calls[seenCalls_++]);
    if (!catalogueSeen_ && !sizeFilter_->options.empty()) {
      events.push_back("catalogue");
      catalogueSeen_ = true;
    }
  }

  // The event is noted before forwarding because the fake may throw; a failed initialisation
  // therefore still stands last in the timeline.
  void initialize(std::function<void(const adsdk::InitializationStatus&)> onComplete) override {
    catchUp();
    events.push_back("ads initialize");
    app_->ads.initialize(std::move(onComplete));
  }
  // Leaves no event, so the expected timelines do not mention the building of requests.
  adsdk::AdRequest buildDefaultRequest() override { return app_->ads.buildDefaultRequest(); }
  std::shared_ptr<adsdk::BannerView> createBanner(const std::string& id, adsdk::AdSize size,
                                                  adsdk::AdPosition position) override {
    catchUp();
    events.push_back("ads banner");
    return app_->ads.createBanner(id, size, position);
  }
  std::shared_ptr<adsdk::InterstitialAd> createInterstitial(const std::string& id) override {
    catchUp();
    events.push_back("ads full-screen");
    return app_->ads.createInterstitial(id);
  }

 private:
  AppScene* app_ = nullptr;
  const engine::Dropdown* sizeFilter_ = nullptr;
  std::size_t seenCalls_ = 0;
  // The options stay filled after the build; without this flag every later catch-up would add
  // "catalogue" again.
  bool catalogueSeen_ = false;
};

struct PanelsShown {
  bool start, form, results, message, about;
  friend bool operator==(const PanelsShown&, const PanelsShown&) = default;
};

PanelsShown panelsOf(const GameManager& gm) {
  return {gm.canvasInicio->activeSelf(), gm.canvasEncounter->activeSelf(),
          gm.canvasResultadosEncuentros->activeSelf(), gm.canvasMensaje->activeSelf(),
          gm.canvasAboutUs->activeSelf()};
}

TEST(StartUp, RunsItsStepsInOrderAndEndsAtTheFirstStepThatFails) {
  // The run without a failure. A shorter timeline in the table ends with the failing step if that
  // step records its call; a catalogue failure leaves no entry, so that row ends at "ads
  // initialize".
  const std::vector<std::string> whole{"frameRate 60", "sleepTimeout -1", "ads initialize",
                                       "catalogue",    "ads banner",      "ads full-screen"};
  const struct {
    const char* what;
    std::string applicationFailsOn;
    std::vector<std::string> sdkFailsOn;
    bool formUnset;
    bool startUpFails;
    std::vector<std::string> timeline;
  } cases[] = {
      {"nothing fails", "", {}, false, false, whole},
      {"the frame rate fails", "frameRate", {}, false, true, {"frameRate 60"}},
      {"the sleep time-out fails", "sleepTimeout", {}, false, true, {"frameRate 60", "sleepTimeout -1"}},
      {"the SDK's initialisation fails",
       "",
       {"initialize"},
       false,
       true,
       {"frameRate 60", "sleepTimeout -1", "ads initialize"}},
      {"the catalogue fails (no form)",
       "",
       {},
       true,
       true,
       {"frameRate 60", "sleepTimeout -1", "ads initialize"}},
      // The two advert requests keep their failures to themselves.
      {"the banner fails", "", {"createBanner"}, false, false, whole},
      {"the banner's load fails", "", {"bannerLoad"}, false, false, whole},
      {"the full-screen advert fails", "", {"createInterstitial"}, false, false, whole},
  };
  for (const auto& c : cases) {
    // Declared before the scene that receives its address, so it is destroyed after it.
    StartUpTimeline timeline;
    AppScene app(&timeline);
    timeline.watch(app);
    app.application.failOn = c.applicationFailsOn;
    app.ads.failOn = c.sdkFailsOn;
    // Only the GameManager's pointer is cleared and the scene object lives on. The pointer is put
    // back after the start because panelsOf() dereferences it.
    engine::SceneObject* const form = app.gm.canvasEncounter;
    if (c.formUnset) app.gm.canvasEncounter = nullptr;

    bool failed = false;
    try {
      Access::start(app.gm);
    } catch (const std::exception&) {
      failed = true;
    }
    app.gm.canvasEncounter = form;
    // Collects what followed the last SDK call. When the frame rate fails there was no SDK call at
    // all, and the whole timeline arrives here.
    timeline.catchUp();

    EXPECT_EQ(failed, c.startUpFails) << c.what;
    EXPECT_EQ(timeline.events, c.timeline) << c.what;
    // Start-up shows and hides nothing: the panels are as the scene set them.
    EXPECT_EQ(panelsOf(app.gm), (PanelsShown{true, false, false, false, false})) << c.what;
    if (c.startUpFails) {
      EXPECT_FALSE(app.ads.banner) << c.what << ": no banner after a failed start-up";
      EXPECT_FALSE(app.ads.interstitial) << c.what << ": no full-screen advert after a failed start-up";
      EXPECT_EQ(app.routines.waitingCount(), 0u) << c.what << ": the advert cycle never starts";
    }
  }
}

TEST(StartUp, FillsTheFormsFourFiltersAndLeavesTheDifficultyAlone) {
  AppScene app;
  Access::start(app.gm);
  const auto dropdowns = app.dropdowns();
  ASSERT_EQ(dropdowns.size(), 5u);
  EXPECT_EQ(dropdowns[0]->options,
            std::vector<std::string>(app::kDifficultyOptions.begin(), app::kDifficultyOptions.end()));
  const char* const noFilter[] = {"Any Size", "Any Criature Type", "Any Environment", "Any Planet"};
  // Drop-down 0 is the difficulty, so filter i sits at i + 1. More than one option means that
  // catalogue values follow the no-filter entry.
  for (int i = 0; i < 4; ++i) {
    ASSERT_GT(dropdowns[i + 1]->options.size(), 1u) << noFilter[i];
    EXPECT_EQ(dropdowns[i + 1]->options[0], noFilter[i]);
    EXPECT_EQ(dropdowns[i + 1]->value, 0) << noFilter[i];
  }
}

}  // namespace
