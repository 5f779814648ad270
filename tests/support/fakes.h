// The desktop tests' way to the testing library's services until they include it themselves.
#pragma once
#include "testing/fake_ads_sdk.h"
#include "testing/recording_application.h"
#include "testing/scripted_random.h"
