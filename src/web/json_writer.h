// Just enough JSON to hand the page a picture of the scene: objects, arrays, texts, numbers and
// flags, written in one pass. Texts are UTF-8 and come out as they are, with the characters JSON
// must escape escaped.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace web {

class JsonWriter {
 public:
  void beginObject() { open('{'); }
  void endObject() { close('}'); }
  void beginArray() { open('['); }
  void endArray() { close(']'); }

  // The key of the next value in the object being written.
  JsonWriter& key(std::string_view name);
  void value(std::string_view text);
  void value(const char* text) { value(std::string_view(text)); }
  void value(std::int64_t number);
  void value(int number) { value(static_cast<std::int64_t>(number)); }
  void value(bool flag);
  void null();

  const std::string& text() const { return out_; }

 private:
  void open(char bracket);
  void close(char bracket);
  void beforeValue();
  void string(std::string_view text);

  std::string out_;
  bool first_ = true;      // no value yet in the object or array being written
  bool afterKey_ = false;  // the value of a key comes next
};

}  // namespace web
