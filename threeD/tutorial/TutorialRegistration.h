#pragma once

namespace qv {

// Gives the tutorial starter the tutorial battle's objective, which works on the table's objects.
class TutorialRegistration {
 public:
  static void install();
};

}  // namespace qv
