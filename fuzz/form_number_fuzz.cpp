// Any text typed into a number field of the form: the parser must agree with the form's rule on
// the value, or on the kind of failure its header promises.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "encounter/form_number.h"
#include "form_number_reading.h"

namespace {

using form_number_reading::Reading;
using form_number_reading::Rejected;

Reading parse(std::string_view text, std::int32_t defaultValue) {
  try {
    return encounter::parseFormNumber(text, defaultValue);
  } catch (const std::out_of_range&) {
    return Rejected::outOfRange;
  } catch (const std::invalid_argument&) {
    return Rejected::notANumber;
  }
  // Anything else escapes and libFuzzer reports it: the header promises only these two.
}

std::string describe(const Reading& reading) {
  if (const auto* value = std::get_if<std::int32_t>(&reading)) return std::to_string(*value);
  return std::get<Rejected>(reading) == Rejected::outOfRange ? "std::out_of_range" : "std::invalid_argument";
}

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
  }
  return out + '"';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The form's two defaults: 0 for the party's size and level, 1 for the largest number of enemies.
  for (const std::int32_t defaultValue : {0, 1}) {
    const Reading expected = form_number_reading::read(text, defaultValue);
    const Reading actual = parse(text, defaultValue);
    if (actual != expected) {
      std::fprintf(stderr, "parseFormNumber(%s, %d) gave %s; the rule gives %s\n", quoted(text).c_str(),
                   defaultValue, describe(actual).c_str(), describe(expected).c_str());
      std::abort();
    }
  }
  return 0;
}
