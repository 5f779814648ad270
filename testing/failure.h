// What a step that should fail says: the message of the error it ends with when that error is of
// the kind expected, and a line that says otherwise when it ends in another way.
#pragma once
#include <string>

namespace support {

template <class Error, class Step>
std::string failureOf(Step step) {
  try {
    step();
  } catch (const Error& e) {
    return e.what();
  } catch (...) {
    return "a failure of another kind";
  }
  return "no failure";
}

}  // namespace support
