#include "exerciser/random_user.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace exerciser {
namespace {

// How often a person presses each button, against the others on the same screen.
double weightOf(std::string_view button) {
  if (button == "generate") return 10.0;
  if (button == "generateAgain") return 5.0;
  if (button == "backToForm") return 3.0;
  if (button == "openForm") return 10.0;
  if (button == "openAbout") return 1.0;
  if (button == "quit") return 0.4;
  if (button == "clear") return 0.6;
  if (button == "back") return 0.8;
  return 1.0;
}

// Texts that are numbers in the field's own sense, and texts that only look like one.
constexpr std::array<std::string_view, 52> kOddTexts = {
    "",
    " ",
    "   ",
    "\t",
    "+",
    "-",
    "+-3",
    "--3",
    "3-",
    "- 3",
    "+ 3",
    " 7 ",
    "\t7\n",
    "\v7\f\r",
    "007",
    "+007",
    "-0",
    "+0",
    "0",
    "3.5",
    "3,5",
    "1 000",
    "1,000",
    "1e3",
    "0x10",
    "seven",
    "7a",
    "a7",
    "2147483647",
    "-2147483648",
    "2147483648",
    "-2147483649",
    "4294967296",
    "-4294967297",
    "+2147483647",
    "00000000002147483647",
    "99999999999999999999",
    "\xd9\xa3",      // Arabic-Indic three
    "\xef\xbc\x97",  // full-width seven
    "\xe2\x88\x92"
    "3",          // minus sign, three
    "3\xc2\xa0",  // three, no-break space
    "\xc3\xa9",
    "\xf0\x9f\x8e\xb2",
    "\xe4\xb8\x89",
    "7\xcc\x81",
    "\x7f",
    "1\x01",
    "  -12  ",
    "65536",
    "100000",
    "-1",
    "46341",
};

// What of `text` a keyboard can type into a one-line field: the characters of valid UTF-8 from
// the blank on, short of DEL, the surrogates, the private use area and the characters past the
// 16-bit range.
std::string typeableOf(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) {
      ++i;
      continue;
    }
    std::uint32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    bool valid = true;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = valid && (next >> 6) == 0x2;
      code = (code << 6) | (next & 0x3F);
    }
    const bool shortest = length == 1 || (length == 2 && code >= 0x80) || (length == 3 && code >= 0x800) ||
                          (length == 4 && code >= 0x10000);
    const bool keyed = code >= 0x20 && code != 0x7F && code <= 0xFFFF &&
                       !(code >= 0xD800 && code <= 0xDFFF) && !(code >= 0xE000 && code <= 0xF8FF);
    if (valid && shortest && keyed) out.append(text, i, length);
    i += valid ? length : 1;
  }
  return out;
}

}  // namespace

std::string RandomUser::text(std::size_t field, bool typeable) {
  std::string typed = anyText(field);
  return typeable ? typeableOf(typed) : typed;
}

std::string RandomUser::anyText(std::size_t field) {
  const double kind = between(0.0, 1.0);
  if (kind < 0.75) {
    // A plausible number: a party of up to 10 at level 0 to 25, up to 12 enemies.
    const int most = field == 1 ? 25 : field == 0 ? 10 : 12;
    return std::to_string(static_cast<int>(below(static_cast<std::size_t>(most) + 1)));
  }
  if (kind < 0.93) return std::string(kOddTexts[below(kOddTexts.size())]);
  if (kind < 0.97) {
    // A very long number, with or without leading zeros.
    std::string digits(200 + below(5000), '0');
    if (chance(0.5)) {
      for (char& c : digits) c = static_cast<char>('0' + below(10));
    } else {
      digits.back() = static_cast<char>('1' + below(9));
    }
    return digits;
  }
  // Anything: bytes of every kind, letters and blanks.
  std::string any(1 + below(chance(0.1) ? 3000 : 12), ' ');
  for (char& c : any) c = static_cast<char>(1 + below(255));
  return any;
}

Wait RandomUser::wait() {
  const double kind = between(0.0, 1.0);
  double real = 1.0 / 60.0;
  if (kind < 0.45) {
    real = 1.0 / 60.0;
  } else if (kind < 0.75) {
    real = between(0.1, 2.0);
  } else if (kind < 0.95) {
    real = between(2.0, 60.0);
  } else {
    real = between(60.0, 400.0);
  }
  // Game time mostly keeps up; a long frame is cut to a third of a second, and a paused app
  // stands still.
  const double lag = between(0.0, 1.0);
  const double game = lag < 0.75 ? real : lag < 0.93 ? std::min(real, 1.0 / 3.0) : 0.0;
  return {real, game};
}

Event RandomUser::pressOrEdit(const Session::Screen& screen) {
  double total = 0.0;
  for (const std::string& button : screen.buttons) total += weightOf(button);
  const double edits = screen.fields > 0 ? 12.0 : 0.0;
  const double picks = screen.options.empty() ? 0.0 : 7.0;
  const double flips = screen.toggles > 0 ? 3.0 : 0.0;
  // A person who sees no difficulty chosen mostly picks one before anything else.
  if (!screen.selected.empty() && screen.selected[0] == 0 && screen.options[0] > 1 && chance(0.6)) {
    return Choose{0, 1 + below(screen.options[0] - 1)};
  }
  double roll = between(0.0, total + edits + picks + flips);
  if (roll < edits) {
    const std::size_t field = below(screen.fields);
    return Type{field, text(field, screen.keys), chance(0.15)};
  }
  roll -= edits;
  if (roll < picks) {
    const std::size_t dropdown = below(screen.options.size());
    const std::size_t options = std::max<std::size_t>(1, screen.options[dropdown]);
    if (dropdown == 0) {
      // The difficulty: now and then none at all.
      return Choose{0, chance(0.1) || options < 2 ? 0 : 1 + below(options - 1)};
    }
    // Filters mostly stay open: a set filter narrows the catalogue a great deal.
    return Choose{dropdown, chance(0.6) ? 0 : below(options)};
  }
  roll -= picks;
  if (roll < flips) return Flip{below(screen.toggles)};
  roll -= flips;
  for (std::size_t b = 0; b < screen.buttons.size(); ++b) {
    roll -= weightOf(screen.buttons[b]);
    if (roll < 0.0) return Press{b};
  }
  return Press{screen.buttons.empty() ? 0 : screen.buttons.size() - 1};
}

Event RandomUser::next(const Session::Screen& screen) {
  if (screen.keys) {
    // Keys and presses on what lies covered, where a keyboard and a drawn screen are there.
    if (chance(0.12)) {
      constexpr Key kKeys[] = {Key::tab, Key::tab, Key::backTab, Key::enter, Key::space, Key::escape};
      return PressKey{kKeys[below(std::size(kKeys))]};
    }
    if (screen.covered > 0 && chance(0.2)) return PressCovered{below(screen.covered)};
    if (chance(0.04)) {
      return Scroll{static_cast<float>(between(0.0, 1.0)), static_cast<float>(between(0.0, 1.0)),
                    static_cast<float>(between(-6.0, 6.0))};
    }
  }
  if (screen.advertOnScreen) {
    if (chance(0.5)) return CloseAdvert{};
    return wait();
  }
  if (screen.count >= 100 && chance(0.01)) {
    // Near the top of the range, where the count must hold instead of wrapping.
    const std::int32_t top = 2147483647;
    return FailuresPileUp{chance(0.5) ? top - static_cast<std::int32_t>(below(3))
                                      : 100 + static_cast<std::int32_t>(below(1u << 30))};
  }
  // Now and then the app's luck runs out, mostly where "Generate again" is one press away.
  if (chance(screen.top == Panel::results ? 0.2 : screen.top == Panel::form ? 0.02 : 0.0)) return OutOfLuck{};
  if (chance(0.25) || screen.buttons.empty()) return wait();
  return pressOrEdit(screen);
}

}  // namespace exerciser
