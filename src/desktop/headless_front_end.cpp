/*
 * Runs the front end one step at a time: feed writes the caller's input into ImGui's IO, the view
 * is built from the session's state, and the resulting draw data goes to the canvas. renderFrame
 * draws ImGui's current draw data, so a frame has to be built before it.
 */
#include "desktop/headless_front_end.h"

#include <SDL.h>
#include <imgui.h>

namespace desktop {

// Members are built in declaration order, so the ImGui context and the canvas's renderer exist
// before backend_ needs them.
HeadlessFrontEnd::HeadlessFrontEnd(engine::Application& application, engine::Random& random,
                                   const Options& options)
    : session_(application, random, realTime_, options.ads),
      ui_(options.ui),
      canvas_(options.width, options.height),
      backend_(canvas_.renderer()) {}

void HeadlessFrontEnd::feed(const Input& input, double seconds) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(canvas_.width()), static_cast<float>(canvas_.height())};
  io.DisplayFramebufferScale = {1.0f, 1.0f};
  // ImGui needs time to pass between frames; a frame built with none counts as a short one.
  io.DeltaTime = seconds > 0.0 ? static_cast<float>(seconds) : 1.0f / 1000.0f;
  io.MousePos = {input.pointerX, input.pointerY};
  // This is a state, not an event: a click takes one frame with pressed true and a later one with
  // it false.
  io.MouseDown[0] = input.pressed;
  io.MouseWheel = input.wheel;
  if (!input.typed.empty()) io.AddInputCharactersUTF8(input.typed.c_str());
  backend_.newFrame();
}

Actions HeadlessFrontEnd::buildFrame(const Input& input) {
  feed(input, 0.0);
  return view_.build(session_.scene(), session_.ads());
}

void HeadlessFrontEnd::renderFrame() {
  backend_.render(ImGui::GetDrawData());
  SDL_RenderPresent(canvas_.renderer());
}

void HeadlessFrontEnd::frame(const Input& input, double seconds) {
  realTime_.advance(seconds);
  session_.advance(seconds);
  feed(input, seconds);
  const Actions pressed = view_.build(session_.scene(), session_.ads());
  renderFrame();
  // What an action changes shows in the next frame, as this one is already drawn.
  session_.run(pressed);
}

}  // namespace desktop
