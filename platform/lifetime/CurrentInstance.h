#pragma once

namespace qv {

// Makes one object the program's current T for as long as this lives, so T's class-wide lookup
// finds an instance its owner holds as a member; the one current before comes back at the end.
template <class T>
class CurrentInstance {
 public:
  explicit CurrentInstance(T& instance) : previous_(slot()), instance_(&instance) { slot() = instance_; }
  ~CurrentInstance() {
    if (slot() == instance_) slot() = previous_;
  }
  CurrentInstance(const CurrentInstance&) = delete;
  CurrentInstance& operator=(const CurrentInstance&) = delete;

  // The current instance, or none while no owner installed one.
  static T* get() { return slot(); }

 private:
  static T*& slot() {
    static T* current = nullptr;
    return current;
  }

  T* previous_;
  T* instance_;
};

}  // namespace qv
