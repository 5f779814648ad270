// The banner at the bottom of the screen, asked for once at start-up.
#pragma once
#include <memory>
#include <string>

#include "adsdk/ads_sdk.h"

namespace ads {

// Creates a standard banner at the bottom position, loads a default request into it and shows
// it at once. Every failure is dropped without a word: the banner is returned when it was
// created, whatever failed after, and null when creating it failed.
std::shared_ptr<adsdk::BannerView> requestBanner(adsdk::AdsSdk& sdk, const std::string& adUnitId);

}  // namespace ads
