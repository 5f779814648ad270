/*
 * Collation, lower-casing and number signs through ICU, with UTF-8 text going in and coming out.
 * compare, toLower and numberSigns all work from currentLocale(), which is settled on first use,
 * so a later change of the process's locale has no effect here. The collator is built from it once
 * per thread, the signs once per process. A failed collation throws, while number symbols that
 * cannot be loaded fall back to ASCII signs.
 */
#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

#include "engine/culture.h"

namespace engine::culture {
namespace {

// ICU reads the process's locale (LC_ALL, LC_MESSAGES, LANG) once and names the C/POSIX locale
// "en_US_POSIX"; that locale sorts upper case before lower case, which is not what a person
// expects of a list, so it stands for the language-neutral root locale here.
const icu::Locale& currentLocale() {
  static const icu::Locale locale = [] {
    const icu::Locale& fallback = icu::Locale::getDefault();
    const std::string_view name = fallback.getName();
    if (name == "en_US_POSIX" || name == "c" || name == "C" || name == "posix" || name.empty()) {
      return icu::Locale::getRoot();
    }
    return fallback;
  }();
  return locale;
}

const icu::Collator& collator() {
  // Each thread keeps its own collator, so no instance is shared between threads. If making it
  // throws, the next call on that thread tries again.
  thread_local const std::unique_ptr<icu::Collator> instance = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(currentLocale(), status));
    if (U_FAILURE(status) || !made) throw std::runtime_error("no collator for the current locale");
    return made;
  }();
  return *instance;
}

}  // namespace

std::string currentLocaleName() {
  const icu::Locale& locale = currentLocale();
  const std::string_view name = locale.getName();
  return name.empty() ? "root" : std::string(name);
}

int compare(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result =
      collator().compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                             icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  if (U_FAILURE(status)) throw std::runtime_error("text comparison failed");
  // UCollationResult is -1, 0 or 1, so the cast alone gives the negative, 0 or positive result.
  return static_cast<int>(result);
}

const NumberSigns& numberSigns() {
  static const NumberSigns signs = [] {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(currentLocale(), status);
    if (U_FAILURE(status)) return NumberSigns{"-", "+"};
    NumberSigns read;
    symbols.getConstSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol).toUTF8String(read.minus);
    symbols.getConstSymbol(icu::DecimalFormatSymbols::kPlusSignSymbol).toUTF8String(read.plus);
    return read;
  }();
  return signs;
}

std::string toLower(std::string_view text) {
  icu::UnicodeString unicode =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // The byte length can change here: under Turkish rules the one-byte "I" becomes a dotless i, two
  // bytes in UTF-8.
  unicode.toLower(currentLocale());
  std::string lowered;
  unicode.toUTF8String(lowered);
  return lowered;
}

}  // namespace engine::culture
