#include "desktop/frame/front_end.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>

namespace desktop {

FrontEnd::FrontEnd(app::AppHost& host, SDL_Renderer* renderer, const UiContext::Options& ui)
    : host_(host), ui_(ui), backend_(renderer), renderer_(renderer) {}

void FrontEnd::setFrameRate(int framesPerSecond) { period_ = 1.0 / std::max(1, framesPerSecond); }

std::optional<double> FrontEnd::wakeAt(double now) const {
  std::optional<double> wake = pacer_.nextFrame(period_);
  if (const auto routine = host_.secondsUntilRoutineDue()) {
    const double due = now + *routine;
    wake = wake ? std::min(*wake, due) : due;
  }
  return wake;
}

std::size_t FrontEnd::advanceTo(double now) {
  const std::size_t resumed = host_.advanceFrame(now - lastStep_);
  lastStep_ = now;
  // A routine may have shown an advert or changed anything else; should that open something, the
  // frame that shows it asks for the frames ImGui needs to settle.
  if (resumed > 0) pacer_.refresh();
  return resumed;
}

bool FrontEnd::frameDue(double now) const {
  const auto next = pacer_.nextFrame(period_);
  return next && *next <= now;
}

Actions FrontEnd::buildFrame(double now, const Display& display) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {display.width, display.height};
  io.DisplayFramebufferScale = {display.pixelScale, display.pixelScale};
  // ImGui needs time to pass between frames; the first one, or one built with none, counts as short.
  const double step = lastFrame_ ? now - *lastFrame_ : period_;
  io.DeltaTime = step > 0.0 ? static_cast<float>(step) : 1.0f / 1000.0f;
  lastFrame_ = now;
  io.ConfigInputTextCursorBlink = pacer_.caretBlinks(now);
  applied_ = {};
  if (!view_.holdsInput(host_.scene(), host_.localAds())) {
    applied_ = input_.applyFrame(io, [this](float x, float y) { return view_.pressClosesList(x, y); });
  }
  backend_.newFrame();
  return view_.build(host_.scene(), host_.localAds(), applied_.pressHeld);
}

void FrontEnd::renderFrame() { present(Damage::whole()); }

bool FrontEnd::presentIfChanged() {
  const Damage damage = shown_.damageBy(*ImGui::GetDrawData());
  if (damage.none()) return false;
  present(damage);
  return true;
}

void FrontEnd::present(const Damage& damage) {
  ImDrawData* drawData = ImGui::GetDrawData();
  // Kept before the renderer cuts the lists' clip rectangles down to the damage.
  shown_.keep(*drawData);
  backend_.render(drawData, damage);
  SDL_RenderPresent(renderer_);
}

bool FrontEnd::drawFrame(double now, const Display& display) {
  const Actions pressed = buildFrame(now, display);
  const bool presented = presentIfChanged();
  finishFrame(now, pressed);
  return presented;
}

void FrontEnd::finishFrame(double now, const Actions& pressed) {
  for (const Action& action : pressed) host_.perform(action);
  FramePacer::Drawn drawn;
  drawn.inputPending = input_.pending();
  drawn.inputHeld = input_.anyHeld();
  drawn.editingText = view_.sceneView().editingText();
  drawn.inputApplied = applied_.keyOrButton;
  drawn.tookInput = applied_.anyEvent;
  pacer_.drawn(now, drawn);
  // What the actions did, or what the view asked of ImGui, shows in the next frame and settles in
  // the one after; a dialog that opened fades its dimming in.
  if (!pressed.empty() || view_.sceneView().askedForNextFrame()) pacer_.changed();
  if (view_.layersChanged()) pacer_.layersChanged(now);
}

}  // namespace desktop
