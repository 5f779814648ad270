// Any text typed into a number field of the form: the parser must agree with the form's rule, as
// the testing library's reference reads it, on the value or on the kind of failure its header
// promises, in cultures that write their signs in each of the ways the parser knows.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "encounter/form_number.h"
#include "engine/culture.h"
#include "testing/reference.h"

namespace {

using Reading = reference::FormNumber;
using reference::Rejected;

// Signs as cultures write them: ASCII, Swedish's minus sign, and right-to-left ones with a
// direction mark in front of each sign.
const engine::culture::NumberSigns kSigns[] = {
    {"-", "+"},
    {"\u2212", "+"},
    {"\u200F-", "\u200F+"},
    {"\u061C\u2212", "\u061C+"},
};

Reading parse(std::string_view text, std::int32_t defaultValue, const engine::culture::NumberSigns& signs) {
  try {
    return encounter::parseFormNumber(text, defaultValue, signs);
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
  for (const engine::culture::NumberSigns& signs : kSigns) {
    for (const std::int32_t defaultValue : {0, 1}) {
      const Reading expected = reference::readFormNumber(text, defaultValue, signs);
      const Reading actual = parse(text, defaultValue, signs);
      if (actual != expected) {
        std::fprintf(stderr, "parseFormNumber(%s, %d) with the signs %s and %s gave %s; the rule gives %s\n",
                     quoted(text).c_str(), defaultValue, quoted(signs.minus).c_str(),
                     quoted(signs.plus).c_str(), describe(actual).c_str(), describe(expected).c_str());
        std::abort();
      }
    }
  }
  return 0;
}
