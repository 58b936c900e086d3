/*
 * Builds the table of movement rates once and answers lookups by Movement value. The yards are
 * computed from the value, while the speeds come from a fixed list. MovementRowFor does the range
 * check, and MovementTextsFor goes through it before turning a row into display texts.
 */
#include "output/movement.h"

namespace kilnmark {
namespace {

// The speeds are rulebook data, not derived from the yards, so they are listed per row.
struct SpeedTexts {
  const char* cautious;
  const char* standard;
  const char* running;
};

// Row m - 1 belongs to Movement m, and there must be one for each value up to MaxMovement: a
// shorter list still compiles and leaves null pointers, which a std::string cannot be made from.
constexpr std::array<SpeedTexts, MaxMovement> Speeds = {{
    {"½", "1", "3½"},     {"1", "1¾", "7¼"},    {"1¼", "2¾", "10¾"},  {"1¾", "3½", "14¼"}, {"2¼", "4½", "18"},
    {"2¾", "5¼", "21½"},  {"3", "6¼", "25"},    {"3½", "7¼", "28¾"},  {"4", "8", "32¼"},   {"4½", "9", "35¾"},
    {"5", "9¾", "39½"},   {"5¼", "10¾", "43"},  {"5¾", "11¾", "46½"}, {"6¼", "12½", "50"}, {"6¾", "13½", "53¾"},
    {"7¼", "14¼", "57¼"}, {"7¾", "15¼", "60¾"}, {"8", "16", "64½"},   {"8½", "17", "68"},  {"9", "18", "71½"},
}};

MovementTable MakeMovementTable() {
  MovementTable table;
  for (int m = MinMovement; m <= MaxMovement; ++m) {
    const SpeedTexts& speed = Speeds[m - 1];
    // For m = 4: cautious 8 and 48 yards at "1¾", standard 16 and 96 at "3½", running 64 and 384
    // at "14¼".
    table[m - 1] = MovementRow{
        {2 * m, 12 * m, speed.cautious},
        {4 * m, 24 * m, speed.standard},
        {16 * m, 96 * m, speed.running},
    };
  }
  return table;
}

MovementPaceTexts PaceTexts(const MovementPace& pace) {
  return {std::to_string(pace.YardsPer10Seconds), std::to_string(pace.YardsPerMinute), pace.MilesPerHour};
}

}  // namespace

const MovementTable& MovementRates() {
  // Made on the first call and kept until the program ends, so pointers from MovementRowFor stay
  // valid.
  static const MovementTable table = MakeMovementTable();
  return table;
}

const MovementRow* MovementRowFor(int m) {
  if (m < MinMovement || m > MaxMovement) return nullptr;
  return &MovementRates()[m - 1];
}

MovementRowTexts MovementTextsFor(int m) {
  const MovementRow* row = MovementRowFor(m);
  if (row == nullptr) return {};
  return {PaceTexts(row->Cautious), PaceTexts(row->Standard), PaceTexts(row->Running)};
}

}  // namespace kilnmark
