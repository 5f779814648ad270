/*
 * Builds JSON text by appending to one string. Everything that writes a value first goes through
 * beforeValue, which decides on the comma from two flags: first_ after an opening bracket,
 * afterKey_ after a key. Nesting is not checked, so callers must pair brackets and keys
 * themselves.
 */
#include "web/json_writer.h"

#include <cstdio>

namespace web {

JsonWriter& JsonWriter::key(std::string_view name) {
  beforeValue();
  string(name);
  out_ += ':';
  afterKey_ = true;
  return *this;
}

void JsonWriter::value(std::string_view text) {
  beforeValue();
  string(text);
}

void JsonWriter::value(std::int64_t number) {
  beforeValue();
  out_ += std::to_string(number);
}

void JsonWriter::value(bool flag) {
  beforeValue();
  out_ += flag ? "true" : "false";
}

void JsonWriter::null() {
  beforeValue();
  out_ += "null";
}

void JsonWriter::open(char bracket) {
  beforeValue();
  out_ += bracket;
  first_ = true;
}

void JsonWriter::close(char bracket) {
  out_ += bracket;
  // The closed container was itself a value, so whatever follows it in its parent needs a comma.
  first_ = false;
}

void JsonWriter::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_) out_ += ',';
  first_ = false;
}

void JsonWriter::string(std::string_view text) {
  out_ += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would
        // be escaped as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out_ += escaped;
        } else {
          out_ += c;
        }
    }
  }
  out_ += '"';
}

}  // namespace web
