#include "web/warm_up.h"

#include <gtest/gtest.h>

namespace {

// The warm-up is worth its time only if it runs the whole request, up to the cards.
TEST(WarmUp, RunsAWholeRequestToItsCards) { EXPECT_GT(web::warmUp(), 0u); }

}  // namespace
