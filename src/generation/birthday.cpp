#include "generation/birthday.h"

#include <array>

namespace kilnmark {
namespace {

struct CalendarMonth {
  const char* Name;
  const char* FestivalBefore;  // nullptr: no festival day before the month
};

constexpr std::array<CalendarMonth, 12> Calendar = {{
    {"Nachexen", "Hexenstag"},
    {"Jahrdrung", nullptr},
    {"Pflugzeit", "Mitterfruhl"},
    {"Sigmarzeit", nullptr},
    {"Sommerzeit", nullptr},
    {"Vorgeheim", "Sonnstil"},
    {"Nachgeheim", "Geheimnistag"},
    {"Erntezeit", nullptr},
    {"Brauzeit", "Mittherbst"},
    {"Kaldezeit", nullptr},
    {"Ulriczeit", nullptr},
    {"Vorhexen", "Mondstille"},
}};

// Months 3, 6, 9 and 12 reach a 34th day before the festival shift.
bool HasLongLastDecade(int month) { return month % 3 == 0; }

}  // namespace

std::string OrdinalSuffix(int day) {
  if (day / 10 % 10 == 1) return "th";
  switch (day % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

void RollBirthday(AppState& app) {
  const int month = app.Roll(1, 12);
  const int decade = app.Roll(1, 10);
  int day = 0;
  if (decade <= 3) {
    day = app.Roll(1, 10);
  } else if (decade <= 6) {
    day = app.Roll(1, 10) + 10;
  } else if (decade <= 9) {
    day = app.Roll(1, 10) + 20;
  } else {
    day = app.Roll(1, HasLongLastDecade(month) ? 4 : 3) + 30;
  }
  const CalendarMonth& entry = Calendar[month - 1];
  if (entry.FestivalBefore != nullptr) --day;
  app.Character.Birthday =
      day == 0 ? std::string(entry.FestivalBefore) : std::to_string(day) + OrdinalSuffix(day) + " " + entry.Name;
}

}  // namespace kilnmark
