#pragma once
// "written 3000 of 20000" on the error stream, rewritten in place every thousand characters; it
// is ended with a line feed before anything else is printed there.

#include <ostream>

namespace kilnmark {

// A batch shows the line only when it is longer than this.
constexpr long ProgressThreshold = 1000;

class ProgressLine {
 public:
  ProgressLine(std::ostream& err, long total, bool shown) : err_(err), total_(total), shown_(shown) {}
  ~ProgressLine() { End(); }  // also when an exception leaves the batch
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Character `number` of the total is written.
  void Written(long number);
  void End();

 private:
  std::ostream& err_;
  long total_;
  bool shown_;
  bool open_ = false;
};

}  // namespace kilnmark
