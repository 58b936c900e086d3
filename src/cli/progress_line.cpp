/*
 * Rewrites one progress line by carriage return: for 2500 characters, at 1000, 2000 and 2500.
 */
#include "progress_line.h"

namespace kilnmark {

void ProgressLine::Written(long number) {
  if (!shown_ || (number % ProgressThreshold != 0 && number != total_)) return;
  err_ << "\rwritten " << number << " of " << total_ << std::flush;
  open_ = true;
}

void ProgressLine::End() {
  // Only an open line gets a line feed, so a second End prints nothing.
  if (open_) err_ << '\n';
  open_ = false;
}

}  // namespace kilnmark
