#pragma once

#include <functional>
#include <string>

namespace qv {

// What a script action may do to the client: the gestures of a finger, each finished a frame after
// its release, so an action plays the game through the same input a player gives.
class ScriptGestures {
 public:
  virtual ~ScriptGestures() = default;
  virtual void tap(double x, double y, std::function<void()> done) = 0;
  virtual void swipe(double fromX, double fromY, double toX, double toY, std::function<void()> done) = 0;
};

// Named actions a test script runs with "do NAME": a higher layer defines them at start-up for what
// a script cannot name from the display list (cards on the 3D table, a legal move). An action calls
// `done` once, with an empty text when it succeeded or with why it could not.
class ScriptActions {
 public:
  using Done = std::function<void(const std::string& error)>;
  using Action = std::function<void(ScriptGestures& gestures, Done done)>;

  static void define(const std::string& name, Action action);
  // Null when nothing of that name is defined.
  static const Action* find(const std::string& name);
};

}  // namespace qv
