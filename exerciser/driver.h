// How events reach the app. The session works out what each event must do; a driver makes it
// happen the way its mode does: GameManager's actions on the scene (GameManagerDriver), or pointer
// clicks and keys through the headless front end (FrontEndDriver).
#pragma once
#include <optional>
#include <string>

#include "engine/scene.h"
#include "exerciser/app_parts.h"
#include "exerciser/event.h"
#include "testing/recording_application.h"
#include "testing/seeded_random.h"
#include "testing/watched_ads_sdk.h"

namespace exerciser {

// The services an exerciser run hands the app, from the testing library.
using fakes::AdCall;
using fakes::LoadPlanner;
using fakes::RecordingApplication;
using fakes::SeededRandom;
using fakes::WatchedAdsSdk;

class Driver {
 public:
  virtual ~Driver() = default;

  // The start-up sequence, as the engine runs it when the scene starts.
  virtual void start() = 0;

  virtual AppParts parts() = 0;
  virtual RecordingApplication& application() = 0;
  virtual SeededRandom& random() = 0;
  virtual const LoadPlanner& loads() const = 0;
  virtual double realTime() const = 0;
  virtual double gameTime() const = 0;
  // The SDK as the app sees it, every call watched, so that the session follows the advert cycle
  // call by call.
  virtual WatchedAdsSdk& watchedAds() = 0;
  // Whether a wait runs a loop of the driver's own, which ticks the routines whenever one comes
  // due (the window's), rather than one tick at its end.
  virtual bool loopsOnItsOwn() const = 0;

  // Each makes one event happen on a control the session found on the screen as it stands.
  // press() returns what the action let out, when the driver sees that itself.
  virtual std::optional<std::string> press(engine::SceneObject& button) = 0;
  virtual void type(engine::SceneObject& field, const std::string& text, bool append) = 0;
  virtual void choose(engine::SceneObject& dropdown, int option) = 0;
  virtual void flip(engine::SceneObject& toggle) = 0;
  virtual void wait(double realSeconds, double gameSeconds) = 0;
  virtual void closeAdvert() = 0;

  // Whether the driver has a keyboard and a drawn screen, for the two events below: a key, and a
  // press where a covered control is drawn. One without does nothing and returns false.
  virtual bool hasKeyboard() const = 0;
  virtual bool key(Key key) = 0;
  virtual bool pressCovered(engine::SceneObject& control) = 0;
  virtual bool scroll(float x, float y, float turns) = 0;
  // The control that has the keyboard; null for none, or for a driver without a keyboard.
  virtual const engine::SceneObject* focused() const = 0;
  // How many windows the drawing keeps, for a driver that draws; none for one that does not.
  virtual std::optional<int> drawnWindows() const = 0;
};

}  // namespace exerciser
