#include "desktop/frame/frame_picture.h"

#include <imgui.h>

#include <cstddef>
#include <cstring>

namespace desktop {
namespace {

// A 64-bit mix of the bytes it is given, eight at a time: a frame's lists run to a few hundred
// kilobytes, which this reads in well under a tenth of a millisecond.
class Fingerprint {
 public:
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (; size >= sizeof(std::uint64_t); size -= sizeof(std::uint64_t), bytes += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes, sizeof word);
      mix(word);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes, size);
    mix(tail ^ (std::uint64_t{size} << 56));
  }
  template <class T>
  void add(const T& value) {
    add(&value, sizeof value);
  }
  std::uint64_t value() const { return hash_; }

 private:
  void mix(std::uint64_t word) {
    hash_ ^= word * 0x9e3779b97f4a7c15ull;
    hash_ = ((hash_ << 27) | (hash_ >> 37)) * 0x94d049bb133111ebull;
  }
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t pictureOf(const ImDrawData& drawData) {
  Fingerprint picture;
  picture.add(drawData.DisplayPos);
  picture.add(drawData.DisplaySize);
  picture.add(drawData.FramebufferScale);
  // The renderer clears each frame in the windows' colour.
  picture.add(ImGui::GetStyle().Colors[ImGuiCol_WindowBg]);
  picture.add(drawData.CmdListsCount);
  for (int i = 0; i < drawData.CmdListsCount; ++i) {
    const ImDrawList& list = *drawData.CmdLists[i];
    // Field by field: a command's padding bytes hold whatever was there before.
    for (const ImDrawCmd& command : list.CmdBuffer) {
      picture.add(command.ClipRect);
      picture.add(command.TextureId);
      picture.add(command.VtxOffset);
      picture.add(command.IdxOffset);
      picture.add(command.ElemCount);
      picture.add(command.UserCallback);
    }
    picture.add(list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.size_in_bytes()));
    picture.add(list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.size_in_bytes()));
  }
  return picture.value();
}

}  // namespace desktop
