#pragma once
// How far a character travels at each pace for every Movement value from 1 to 20.

#include <array>
#include <string>

namespace kilnmark {

struct MovementPace {
  int YardsPer10Seconds = 0;
  int YardsPerMinute = 0;
  std::string MilesPerHour;  // fixed data with the fractions ½, ¼ and ¾
};

struct MovementRow {
  MovementPace Cautious;
  MovementPace Standard;
  MovementPace Running;
};

constexpr int MinMovement = 1;
constexpr int MaxMovement = 20;

// Row M - 1 holds the rates for Movement M.
using MovementTable = std::array<MovementRow, MaxMovement>;

// The table, built on first use.
const MovementTable& MovementRates();

// The row for Movement m; nullptr for an m outside 1 to 20.
const MovementRow* MovementRowFor(int m);

// One pace as shown on the window and the sheets: the yards in decimal and the speed text.
struct MovementPaceTexts {
  std::string YardsPer10Seconds;
  std::string YardsPerMinute;
  std::string MilesPerHour;
};

struct MovementRowTexts {
  MovementPaceTexts Cautious;
  MovementPaceTexts Standard;
  MovementPaceTexts Running;
};

// The shown texts for Movement m; all empty for an m outside the table.
MovementRowTexts MovementTextsFor(int m);

}  // namespace kilnmark
