// The full-screen advert and its endless cycle: wait 180 seconds of real time, load a new
// request, show an advert as soon as one is loaded (checking every 0.5 seconds of game time),
// and wait again.
#pragma once
#include <memory>
#include <string>

#include "adsdk/ads_sdk.h"
#include "engine/application.h"
#include "engine/routine.h"

namespace ads {

// What the cycle's routines work with. Each routine holds its own copy, so the cycle needs
// nothing else to stay alive while it waits; the SDK, the runner and the application outlive it.
struct FullScreenCycle {
  std::shared_ptr<adsdk::InterstitialAd> interstitial;
  adsdk::AdsSdk& sdk;
  engine::RoutineRunner& routines;
  engine::Application& application;
};

// One interval: waits, then starts a load-and-show routine and ends.
engine::Routine waitForNextAdvert(FullScreenCycle cycle);

// Loads a new default request once, then checks until an advert is loaded: shows it, starts the
// next interval and ends; writes "Todavia no" to the log at every check that finds none. Nothing
// here catches: an error ends the routine and with it the cycle, and so does a cycle without an
// advert.
engine::Routine loadAndShowAdvert(FullScreenCycle cycle);

// Creates the full-screen advert, loads a default request into it and starts the cycle's first
// interval. Every failure is dropped without a word, and then no cycle runs: the advert is
// returned when it was created, whatever failed after, and null when creating it failed.
std::shared_ptr<adsdk::InterstitialAd> requestInterstitial(adsdk::AdsSdk& sdk, const std::string& adUnitId,
                                                           engine::RoutineRunner& routines,
                                                           engine::Application& application);

}  // namespace ads
