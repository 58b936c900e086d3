#include "generation/birthday.h"

#include <array>
#include <string_view>

#include "model/short_text.h"

namespace kilnmark {
namespace {

struct CalendarMonth {
  std::string_view Name;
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

// Room for "34th Nachgeheim" and the like, with room to spare.
constexpr std::size_t BirthdayTextRoom = 32;

// Months 3, 6, 9 and 12 reach a 34th day before the festival shift.
bool HasLongLastDecade(int month) { return month % 3 == 0; }

}  // namespace

std::string_view OrdinalSuffix(int day) {
  if (day / 10 % 10 == 1) return "th";
  switch (day % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

void RollBirthday(AppState& app) {
  const int month = app.RollFor("Birth month", 1, 12);
  const CalendarMonth& entry = Calendar[month - 1];
  if (RollLog* log = app.dice.Recording()) log->Gives(entry.Name);
  // 1 to 3: the first ten days, 4 to 6 the second, 7 to 9 the third, 10 the days after them.
  const int decade = app.RollFor("Part of the month", 1, 10);
  const int tens = decade <= 3 ? 0 : decade <= 6 ? 10 : decade <= 9 ? 20 : 30;
  if (RollLog* log = app.dice.Recording()) {
    if (tens < 30) {
      log->GivesJoined("days ", tens + 1, " to ", tens + 10);
    } else {
      log->Gives("days 31 on");
    }
  }
  int day = app.RollFor("Birthday", 1, tens < 30 ? 10 : HasLongLastDecade(month) ? 4 : 3) + tens;
  if (entry.FestivalBefore != nullptr) --day;
  // Written into the record's text, which keeps its room.
  std::string& birthday = app.Character.Birthday;
  if (day == 0) {
    birthday.assign(entry.FestivalBefore);
  } else {
    ShortText<BirthdayTextRoom>().AddNumber(day).Add(OrdinalSuffix(day)).Add(' ').Add(entry.Name).AssignTo(birthday);
  }
  if (RollLog* log = app.dice.Recording()) {
    log->Add(tens);
    // A festival day before the month takes its first day: the day after it is the 1st.
    log->Gives(entry.FestivalBefore == nullptr || day == 0
                   ? app.Character.Birthday
                   : app.Character.Birthday + ", " + entry.FestivalBefore + " coming first");
  }
}

}  // namespace kilnmark
