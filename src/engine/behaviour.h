// The engine's handle on the app's main object: it calls start() once, when the scene starts.
#pragma once

namespace engine {

class Behaviour {
 public:
  virtual ~Behaviour() = default;
  // Called by the engine, never by the app; implementers may keep their override private.
  virtual void start() = 0;
};

}  // namespace engine
