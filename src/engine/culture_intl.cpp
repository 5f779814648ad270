// The culture in the browser: the page's language (navigator.language), or under node the
// process's, through Intl. Intl.Collator with default options compares as ICU's default strength
// does, and toLocaleLowerCase applies the language's case rules (Turkish dotless i and all), so
// the browser needs no ICU data of its own.
#include <emscripten.h>

#include <string>
#include <vector>

#include "engine/culture.h"

// clang-format off
EM_JS(void, eb_culture_setup, (), {
  const language = (typeof navigator !== "undefined" && navigator.language) ||
                   Intl.DateTimeFormat().resolvedOptions().locale;
  const signOf = (options, value, type) => {
    const part = new Intl.NumberFormat(language, options).formatToParts(value).find(p => p.type === type);
    return part ? part.value : (type === "minusSign" ? "-" : "+");
  };
  const collator = new Intl.Collator(language);
  Module.ebCulture = {
    collator,
    answers: [
      () => collator.resolvedOptions().locale,
      text => text.toLocaleLowerCase(language),
      () => signOf({}, -1, "minusSign"),
      () => signOf({signDisplay: "always"}, 1, "plusSign"),
    ],
  };
});

EM_JS(int, eb_culture_answer, (int what, const char* text, int length, char* out, int capacity), {
  const answer = Module.ebCulture.answers[what](UTF8ToString(text, length));
  const needed = lengthBytesUTF8(answer);
  if (needed < capacity) stringToUTF8(answer, out, capacity);
  return needed;
});

EM_JS(int, eb_culture_compare, (const char* a, int aLength, const char* b, int bLength), {
  return Module.ebCulture.collator.compare(UTF8ToString(a, aLength), UTF8ToString(b, bLength));
});
// clang-format on

namespace engine::culture {
namespace {

enum class Ask { language = 0, lowerCase = 1, minus = 2, plus = 3 };

// The page's culture is read once, the first time any of it is asked for.
void setUp() {
  static const bool ready = (eb_culture_setup(), true);
  (void)ready;
}

// What the page answers, as UTF-8; a text that grows when lower-cased is asked for again with room.
std::string ask(Ask what, std::string_view text = {}) {
  setUp();
  std::vector<char> out(text.size() * 3 + 16);
  for (;;) {
    const int needed = eb_culture_answer(static_cast<int>(what), text.data(), static_cast<int>(text.size()),
                                         out.data(), static_cast<int>(out.size()));
    if (needed < static_cast<int>(out.size()))
      return std::string(out.data(), static_cast<std::size_t>(needed));
    out.resize(static_cast<std::size_t>(needed) + 1);
  }
}

}  // namespace

std::string currentLocaleName() { return ask(Ask::language); }

int compare(std::string_view a, std::string_view b) {
  setUp();
  return eb_culture_compare(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()));
}

std::string toLower(std::string_view text) { return ask(Ask::lowerCase, text); }

const NumberSigns& numberSigns() {
  static const NumberSigns signs{ask(Ask::minus), ask(Ask::plus)};
  return signs;
}

}  // namespace engine::culture
