/*
 * Drives the retry loop with attempts that fail a chosen number of times, and checks the failure
 * count, the number of attempts and the message. The caller owns the count, and it carries over
 * from one request to the next unless an attempt resets it. A failure that brings the count to 100
 * or more ends the loop with the message.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "encounter/request.h"

namespace {

// A request whose attempts fail `failures` times, then succeed; what it showed and how often it
// tried.
struct Request {
  int failures = 0;
  int attempts = 0;
  std::vector<std::string> messages;

  void run(std::int32_t& count) {
    encounter::retryAttempts(
        count,
        [this] {
          // The old value is compared: with 3 failures, attempts 1 to 3 throw and the fourth
          // succeeds.
          if (attempts++ < failures) throw 42;  // any kind of failure
        },
        [this](std::string_view cad) { messages.emplace_back(cad); });
  }
};

TEST(RetryAttempts, FromACountOfZeroTheHundredthFailureBringsTheMessage) {
  // The count is checked after a failure, not before an attempt. From 99, one failure makes 100
  // and brings the message; from 150, one attempt is still made and the count ends at 151.
  const struct {
    std::int32_t countBefore;
    int failures;
    int attempts;
    std::int32_t countAfter;
    bool message;
  } cases[] =
      {
          {0, 0, 1, 0, false},       {0, 3, 4, 3, false},      {0, 99, 100, 99, false},
          {0, 1000, 100, 100, true}, {99, 1000, 1, 100, true}, {150, 1000, 1, 151, true},
          {150, 0, 1, 150, false},  // a success resets the count itself, in the attempt
      };
  for (const auto& c : cases) {
    Request request;
    request.failures = c.failures;
    std::int32_t count = c.countBefore;
    request.run(count);
    const std::string what =
        "from " + std::to_string(c.countBefore) + " with " + std::to_string(c.failures) + " failures";
    EXPECT_EQ(request.attempts, c.attempts) << what;
    EXPECT_EQ(count, c.countAfter) << what;
    EXPECT_EQ(request.messages, c.message ? std::vector<std::string>{"There are no possible combinations"}
                                          : std::vector<std::string>{})
        << what;
  }
}

TEST(RetryAttempts, AFailingMessageEndsTheRequestAndPassesOn) {
  std::int32_t count = 0;
  int attempts = 0;
  EXPECT_THROW(encounter::retryAttempts(
                   count, [&] { ++attempts, throw std::runtime_error("attempt"); },
                   [](std::string_view) { throw std::out_of_range("message"); }),
               std::out_of_range);
  // The error thrown by the message is not taken for another failed attempt, so there is no
  // attempt 101.
  EXPECT_EQ(attempts, 100);
  EXPECT_EQ(count, 100);
}

}  // namespace
