/*
 * Turns a roll log into JSON and reads it back. LogWriter serves two kinds of writer from one
 * template: the line writer gets rolls and changes as whole blocks of bytes and copies ready-made
 * JSON for lasting texts, while the pretty writer gets the same members one call at a time.
 * LogReader goes the other way: it walks the parsed list step by step, keeps only the first
 * problem and stops there. The entry points at the end make a fresh writer or reader for each
 * call; only the per-thread table of lasting texts outlives a call. A member added to an entry has
 * to be added to both writing paths, to the reader and to EntryMembers.
 */
#include "output/roll_log_json.h"

#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "output/character_check.h"
#include "output/json_line_writer.h"
#include "output/json_values.h"
#include "output/utf8.h"

namespace kilnmark {
namespace {

using rapidjson::Value;

// The names of the question kinds in the file, in the order of QuestionKind.
constexpr std::array<std::string_view, 6> QuestionKindNames = {"Information",  "Warning", "WarningYesNo",
                                                               "ConfirmYesNo", "Pick",    "SavePath"};

// Whatever is not one of the two plain messages counts as answered, so a new kind would too;
// AnsweredQuestions below lists the same four kinds and has to agree with this.
bool HasAnswer(QuestionKind kind) { return kind != QuestionKind::Information && kind != QuestionKind::Warning; }

// The kinds of entry, as bits: a roll, each kind of question in the order of QuestionKind, a change.
constexpr unsigned RollBit = 1U;
// The roll takes bit 0 and the six questions bits 1 to 6, so a change is bit 7, or 128. It moves
// up by itself when a kind is added to QuestionKindNames.
constexpr unsigned ChangeBit = 1U << (QuestionKindNames.size() + 1);
// Information, the first kind, gives 2 and Pick, the fifth, gives 2 << 4 = 32. This relies on the
// enum's values running from 0 without gaps.
constexpr unsigned QuestionBit(QuestionKind kind) { return 2U << static_cast<unsigned>(kind); }
// 128 - 2 = 126, which is bits 1 to 6 set: all the questions, without the roll or the change.
constexpr unsigned EveryQuestion = ChangeBit - 2U;
constexpr unsigned AnsweredQuestions = QuestionBit(QuestionKind::WarningYesNo) |
                                       QuestionBit(QuestionKind::ConfirmYesNo) | QuestionBit(QuestionKind::Pick) |
                                       QuestionBit(QuestionKind::SavePath);

// Every member an entry may hold but the one naming its kind, with the kinds that read it. A
// member of another kind is refused, so that nothing in an entry is passed by unread; a member
// no kind knows is a later version's, and passed by.
struct EntryMember {
  std::string_view Name;
  // Several bits may be set: Answer has 8 + 16 + 32 + 64 = 120, so four kinds of question read it.
  unsigned ReadBy;
};
// Dice, Ask and Field are left out because Entry has already made sure that exactly one of them is
// there.
constexpr std::array<EntryMember, 14> EntryMembers = {{
    {"Sides", RollBit},
    {"Faces", RollBit},
    {"Total", RollBit},
    {"For", RollBit},
    {"Add", RollBit},
    {"Gives", RollBit},
    {"Again", RollBit},
    {"Title", QuestionBit(QuestionKind::Pick)},
    {"Text", EveryQuestion},
    {"Offered", QuestionBit(QuestionKind::Pick)},
    {"Answer", AnsweredQuestions},
    {"Path", QuestionBit(QuestionKind::SavePath)},
    {"Before", ChangeBit},
    {"After", ChangeBit},
}};

// The digits of 0 to 999, three bytes for each and in the fourth how many there are: the dice's
// counts, sides, faces and totals, written with no test of their size.
constexpr auto SmallNumbers = [] {
  // Zeroed first, so the digit places that a short number leaves unused hold a defined value when
  // all four bytes are copied.
  std::array<std::array<char, 4>, 1000> numbers{};
  for (int number = 0; number < 1000; ++number) {
    const int digits = number < 10 ? 1 : number < 100 ? 2 : 3;
    // Fills from the last digit back: for 47, place 1 gets '7', rest becomes 4 and place 0 gets
    // '4', with 2 stored as the count.
    for (int place = digits - 1, rest = number; place >= 0; --place, rest /= 10)
      numbers[number][place] = static_cast<char>('0' + rest % 10);
    numbers[number][3] = static_cast<char>(digits);
  }
  return numbers;
}();

// A roll's number at `next`, which has room for it and one byte more.
char* PutRollNumber(char* next, int value) {
  // The cast turns a negative number into a very large one, so this single test sends both
  // negatives and numbers from 1000 up to the general way.
  if (static_cast<unsigned>(value) >= SmallNumbers.size()) return JsonLineWriter::PutNumber(next, value);
  const std::array<char, 4>& number = SmallNumbers[static_cast<std::size_t>(value)];
  // Copies the count byte along with the digits, which is why a byte of spare room is needed: 47
  // writes four bytes but moves on by two, and whatever is written next covers the rest.
  std::memcpy(next, number.data(), 4);
  return next + number[3];
}

// The JSON a line's roll log writes around a text that lives as long as the program, a step's
// name, a roll's For or a change's field name: made once by the line's own writer, kept in a slot
// known by where the text lives, and from then on copied whole. A log names a few hundred such
// texts again and again, each costing a copy of a fixed size rather than an escaping pass.
class LastingTextJson {
 public:
  // Part of what identifies a slot, since the same text needs different JSON in each place. Step
  // and Field leave their object open for the caller to go on with; For is a bare member inside an
  // object already begun.
  enum class Around : std::uint8_t {
    Step,  // {"Step":"SetRaceAndGender"
    For,  // "For":"Gender"
    Field,  // {"Field":"Race","Before":
  };
  // The limit covers keys, quotes and escapes as well as the text. {"Step":"SetRaceAndGender"
  // takes 26 bytes; a step's name with nothing to escape fits up to 38 bytes, since {"Step": and
  // the two quotes take 10. It must stay below 256 for jsonLength to hold it.
  static constexpr std::size_t MaxBytes = 48;
  struct Slot {
    // Null marks a free slot. The address stands for the text, so the slot owns nothing.
    const char* text = nullptr;
    std::uint32_t length = 0;
    Around around = Around::Step;
    std::uint8_t jsonLength = 0;
    std::array<char, MaxBytes> json{};  // the bytes after the jsonLength written are padding
  };

  // The JSON of `text` in that place, as the line's writer writes it after the separator before
  // it; none when it takes more than MaxBytes.
  const Slot* Find(Around around, std::string_view text) {
    // A text can sit in only two places, its own index or the next one, wrapping at the end of the
    // table, so a lookup costs at most two comparisons before the JSON is made anew.
    const std::size_t first = SlotIndex(around, text);
    for (const std::size_t index : {first, (first + 1) % SlotCount}) {
      const Slot& slot = slots_[index];
      // Compares address and length, never the characters. That holds only for texts that are
      // neither freed nor changed: with a reused address, the old text's JSON would be found.
      // Callers therefore ask only for texts the log reports as lasting.
      if (slot.text == text.data() && slot.length == text.size() && slot.around == around) return &slot;
    }
    return Keep(first, around, text);
  }

 private:
  static constexpr std::size_t SlotBits = 11;
  static constexpr std::size_t SlotCount = std::size_t{1} << SlotBits;

  // Mixes the length and the place into the upper bits of the address, multiplies, and keeps the
  // top 11 bits of the product, which gives an index from 0 to 2047. Two keys with the same index
  // are told apart in Find.
  static std::size_t SlotIndex(Around around, std::string_view text) {
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(text.data()) ^
                              (static_cast<std::uint64_t>(text.size()) << 48) ^
                              (static_cast<std::uint64_t>(around) << 60);
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15U) >> (64 - SlotBits));
  }

  // Makes the JSON with a line writer on a string of its own, then stores it in one of the two
  // slots. The pointer returned is good until a later Keep takes the same slot, so it is to be
  // used at once and not stored.
  const Slot* Keep(std::size_t first, Around around, std::string_view text) {
    // The inner block ends the writer's life before the string is measured and copied.
    std::string json;
    {
      JsonLineWriter writer(json);
      // For stands in the middle of a roll's entry, so it gets no opening brace; the comma before
      // it is left to the caller.
      if (around != Around::For) writer.StartObject();
      writer.StringMember(around == Around::Step ? "Step" : around == Around::For ? "For" : "Field", text);
      if (around == Around::Field) writer.Key("Before");
    }
    // Nothing is remembered about a text that is too long, so each lookup of it comes through here
    // again and the caller writes it the ordinary way.
    if (json.size() > MaxBytes) return nullptr;
    // The second slot when the first is taken and the second free; the first otherwise.
    const std::size_t second = (first + 1) % SlotCount;
    // When both slots are taken, the first one's text is dropped. That costs only making its JSON
    // again if it comes back; the output is the same either way.
    Slot& slot = slots_[slots_[first].text != nullptr && slots_[second].text == nullptr ? second : first];
    slot.text = text.data();
    slot.length = static_cast<std::uint32_t>(text.size());
    slot.around = around;
    slot.jsonLength = static_cast<std::uint8_t>(json.size());
    // Only the bytes written are replaced; those after them may be left from the slot's earlier
    // text, so jsonLength alone says where the JSON ends.
    std::memcpy(slot.json.data(), json.data(), json.size());
    return &slot;
  }

  std::array<Slot, SlotCount> slots_{};
};

// Each thread's own, kept from line to line.
LastingTextJson& ThreadsLastingTextJson() {
  // The thread local holds just a pointer and the table of 2048 slots lives on the heap. As no
  // other thread gets at it, lookups and replacements need no lock.
  thread_local const std::unique_ptr<LastingTextJson> kept = std::make_unique<LastingTextJson>();
  return *kept;
}

// The two writers differ in their calls, so each helper picks its branch with if constexpr and the
// branch not taken is not compiled for that writer.
template <typename Writer>
class LogWriter {
  static constexpr bool IsLineWriter = std::is_same_v<Writer, JsonLineWriter>;

 public:
  explicit LogWriter(Writer& writer) : writer_(writer) {}

  // Sets lasting_ and texts_ before anything else, since the roll and change helpers for the line
  // rely on both. Inputs are left out for a step that has none, which the reader accepts; Entries
  // is written even when empty, because the reader requires it.
  void Write(const RollLog& log) {
    if constexpr (IsLineWriter) {
      lasting_ = &ThreadsLastingTextJson();
      texts_ = log.Texts();
    }
    writer_.StartArray();
    for (std::size_t step = 0; step < log.StepCount(); ++step) {
      // Either way the step's object is left open with its name written: the kept JSON brings its
      // own opening brace, so StartObject belongs only to the other branch. The object is closed
      // after the entries.
      if (!log.StepNameLasting(step) || !Kept(LastingTextJson::Around::Step, log.StepName(step))) {
        writer_.StartObject();
        Text("Step", log.StepName(step));
      }
      if (log.InputCount(step) > 0) Inputs(log, step);
      Key("Entries");
      writer_.StartArray();
      for (const RollLogEntry entry : log.StepEntries(step)) {
        switch (entry.Kind) {
          case RollEntryKind::Roll: Roll(log.RollOf(entry), log.ForLasting(entry)); break;
          case RollEntryKind::Question: Question(log.QuestionOf(entry)); break;
          case RollEntryKind::Change: Change(log.ChangeOf(entry), log.FieldLasting(entry)); break;
        }
      }
      writer_.EndArray();
      writer_.EndObject();
    }
    writer_.EndArray();
  }

  // Uses neither lasting_ nor texts_, so it works on a LogWriter whose Write was never called.
  // Steps are counted from 1 here, as the reader's range for the mark shows.
  void Mark(const RollLogMismatch& mismatch) {
    writer_.StartObject();
    Key("Step");
    if constexpr (IsLineWriter) {
      writer_.Uint(mismatch.Step);
    } else {
      writer_.Uint64(mismatch.Step);
    }
    Text("Difference", mismatch.Difference);
    writer_.EndObject();
  }

 private:
  // The line's writer makes a text well-formed as it escapes it.
  void String(std::string_view text) {
    // Only the pretty writer's branch needs the text put in order first; scratch_ is lent to that
    // call and reused from text to text.
    if constexpr (IsLineWriter) {
      writer_.String(text);
    } else {
      const std::string_view valid = WellFormedUtf8(text, scratch_);
      writer_.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
    }
  }
  // A literal's length is known where it is written, so the line's writer never measures a key.
  void Key(std::string_view key) {
    if constexpr (IsLineWriter) {
      writer_.Key(key);
    } else {
      writer_.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
    }
  }
  // The room a text takes quoted, whichever way it is written.
  static std::size_t TextRoom(std::string_view text) { return 6 * text.size() + 18; }
  // A text the log holds a copy of, quoted at `next`: a short one in one go.
  char* PutCopied(char* next, std::string_view text) const {
    const auto start = reinterpret_cast<std::uintptr_t>(text.data());
    const auto first = reinterpret_cast<std::uintptr_t>(texts_.data());
    // The short way is taken only when 16 bytes from the text's start lie within the log's own
    // copies, however short the text is. A four-byte text that begins ten bytes before their end
    // goes the ordinary way. The addresses are compared as integers because the text may lie
    // outside that buffer.
    if (text.size() <= 16 && start >= first && start + 16 <= first + texts_.size())
      return JsonLineWriter::PutShortString(next, text);
    return JsonLineWriter::PutString(next, text);
  }
  void Text(std::string_view key, std::string_view text) {
    if constexpr (IsLineWriter) {
      writer_.StringMember(key, text);
    } else {
      Key(key);
      String(text);
    }
  }
  void Number(std::string_view key, int value) {
    if constexpr (IsLineWriter) {
      writer_.IntMember(key, value);
    } else {
      Key(key);
      writer_.Int(value);
    }
  }

  void Inputs(const RollLog& log, std::size_t step) {
    Key("Inputs");
    writer_.StartArray();
    for (std::size_t i = 0; i < log.InputCount(step); ++i) {
      const CommandInput input = log.InputOf(step, i);
      writer_.StartObject();
      Text("Input", input.Name);
      Number("Code", input.Code);
      Text("Text", input.Text);
      writer_.EndObject();
    }
    writer_.EndArray();
  }

  // What the rules made of the roll follows what was rolled, each only when there is any.
  // Writes the JSON kept for the lasting text in that place, when it is kept; for the line only.
  bool Kept(LastingTextJson::Around around, std::string_view text) {
    if constexpr (IsLineWriter) {
      const LastingTextJson::Slot* slot = lasting_->Find(around, text);
      if (slot == nullptr) return false;
      // Asks for room for all 48 bytes though fewer may count: the copy has a fixed size and the
      // position returned moves only past the real JSON, so the next write covers the padding.
      writer_.Direct(
          LastingTextJson::MaxBytes,
          [slot](char* next) {
            std::memcpy(next, slot->json.data(), LastingTextJson::MaxBytes);
            return next + slot->jsonLength;
          },
          around == LastingTextJson::Around::Field);
      return true;
    } else {
      return false;
    }
  }

  void Roll(const DiceRoll& roll, bool forLasting) {
    if constexpr (IsLineWriter) {
      RolledInOneGo(roll, forLasting);
    } else {
      // Must keep the same members, order and conditions as RolledInOneGo, or the two layouts
      // would hold different logs. For, Add, Gives and Again are left out when empty, zero or
      // false, and the reader fills in those same values.
      writer_.StartObject();
      Number("Dice", roll.Count);
      Number("Sides", roll.Sides);
      Key("Faces");
      writer_.StartArray();
      for (const int face : roll.Faces) writer_.Int(face);
      writer_.EndArray();
      Number("Total", roll.Total);
      if (!roll.For.empty()) Text("For", roll.For);
      if (roll.Add != 0) Number("Add", roll.Add);
      if (!roll.Gives.empty()) Text("Gives", roll.Gives);
      if (roll.Again) {
        Key("Again");
        writer_.Bool(true);
      }
      writer_.EndObject();
    }
  }

  // A roll's entry written in one go into the line, names, numbers and texts: most of a log is
  // these.
  void RolledInOneGo(const DiceRoll& roll, bool forLasting) {
    constexpr std::size_t NumberBytes = 20;
    // Looked up before the write begins, so that the block below only copies. It is null for a
    // missing text, a text that is not lasting and one too long to keep.
    const LastingTextJson::Slot* kept =
        forLasting && !roll.For.empty() ? lasting_->Find(LastingTextJson::Around::For, roll.For) : nullptr;
    // An upper bound, since nothing below checks the space left. The fixed names and signs come to
    // 74 bytes, within the 96; four numbers and each face with its comma are added. One die for
    // Gender giving Male asks for 96 + 80 + 21 + 54 + 42 = 293. A new member needs its room added
    // here.
    const std::size_t room = 96 + 4 * NumberBytes + roll.Faces.size() * (NumberBytes + 1) +
                             std::max(TextRoom(roll.For), LastingTextJson::MaxBytes) + TextRoom(roll.Gives);
    writer_.Direct(room, [this, &roll, forLasting, kept](char* next) {
      next = PutRollNumber(Put(next, "{\"Dice\":"), roll.Count);
      next = PutRollNumber(Put(next, ",\"Sides\":"), roll.Sides);
      next = Put(next, ",\"Faces\":[");
      for (std::size_t i = 0; i < roll.Faces.size(); ++i) {
        if (i > 0) *next++ = ',';
        next = PutRollNumber(next, roll.Faces[i]);
      }
      next = PutRollNumber(Put(next, "],\"Total\":"), roll.Total);
      // The kept JSON starts at its quote, so the comma is put in front here; in the other branch
      // the literal carries it.
      if (kept != nullptr) {
        *next++ = ',';
        next = PutKept(next, *kept);
      } else if (!roll.For.empty()) {
        next = Put(next, ",\"For\":");
        // A lasting text gets here when its JSON was too long to keep. It is not one of the log's
        // copies, so it goes straight to the general way.
        next = forLasting ? JsonLineWriter::PutString(next, roll.For) : PutCopied(next, roll.For);
      }
      if (roll.Add != 0) next = JsonLineWriter::PutNumber(Put(next, ",\"Add\":"), roll.Add);
      if (!roll.Gives.empty()) next = PutCopied(Put(next, ",\"Gives\":"), roll.Gives);
      if (roll.Again) next = Put(next, ",\"Again\":true");
      *next++ = '}';
      return next;
    });
  }
  // Writes all 48 bytes whatever the JSON's length, so the caller's room has to count MaxBytes
  // even for a short text; both callers do so with std::max.
  static char* PutKept(char* next, const LastingTextJson::Slot& kept) {
    std::memcpy(next, kept.json.data(), LastingTextJson::MaxBytes);
    return next + kept.jsonLength;
  }
  template <std::size_t N>
  static char* Put(char* next, const char (&literal)[N]) {
    // N counts the literal's closing zero, which must not reach the line, hence N - 1.
    std::memcpy(next, literal, N - 1);
    return next + N - 1;
  }

  void Question(const LoggedQuestion& question) {
    writer_.StartObject();
    // The kind serves directly as the index, so the names have to stay in the enum's order; the
    // reader turns the index back into a kind in the same way.
    Text("Ask", QuestionKindNames[static_cast<std::size_t>(question.Kind)]);
    if (question.Kind == QuestionKind::Pick) Text("Title", question.Title);
    Text("Text", question.Text);
    if (question.Kind == QuestionKind::Pick) {
      Key("Offered");
      writer_.StartArray();
      for (const PickerEntry& entry : question.Entries) {
        writer_.StartObject();
        Text("Text", entry.Text);
        Number("Code", entry.Code);
        writer_.EndObject();
      }
      writer_.EndArray();
    }
    if (HasAnswer(question.Kind)) Number("Answer", question.Answer);
    // A save dialog answered 0 was cancelled and has no path; the reader refuses one there, so
    // writing it would make a log that cannot be read back.
    if (question.Kind == QuestionKind::SavePath && question.Answer != 0) Text("Path", question.Path);
    writer_.EndObject();
  }

  void Change(const FieldChange& change, bool fieldLasting) {
    if constexpr (IsLineWriter) {
      ChangedInOneGo(change, fieldLasting);
    } else {
      writer_.StartObject();
      Text("Field", change.Field);
      Text("Before", change.Before);
      Text("After", change.After);
      writer_.EndObject();
    }
  }

  // A change's entry written in one go into the line.
  void ChangedInOneGo(const FieldChange& change, bool fieldLasting) {
    const LastingTextJson::Slot* kept =
        fieldLasting ? lasting_->Find(LastingTextJson::Around::Field, change.Field) : nullptr;
    // The fixed names and signs take 29 of the 48 bytes. The larger of the two sizes is taken for
    // the field because either its kept JSON or the quoted text may be written.
    const std::size_t room = 48 + std::max(TextRoom(change.Field), LastingTextJson::MaxBytes) +
                             TextRoom(change.Before) + TextRoom(change.After);
    writer_.Direct(room, [this, &change, kept](char* next) {
      if (kept != nullptr) {
        // The kept JSON already ends with the Before key and its colon, so both branches leave off
        // exactly where the value belongs.
        next = PutKept(next, *kept);
      } else {
        next = Put(JsonLineWriter::PutString(Put(next, "{\"Field\":"), change.Field), ",\"Before\":");
      }
      next = PutCopied(next, change.Before);
      next = PutCopied(Put(next, ",\"After\":"), change.After);
      *next++ = '}';
      return next;
    });
  }

  Writer& writer_;
  std::string scratch_;
  LastingTextJson* lasting_ = nullptr;  // the line's
  // A view into the log given to Write, so it is good only while that log lives unchanged.
  std::string_view texts_;  // the line's log's copies of texts
};

// Reads the list entry by entry into a log of its own, keeping the first problem.
class LogReader {
 public:
  // The loops and helpers test this to stop early; no result is to be used once it is false.
  bool Sound() const { return !problem_; }
  std::optional<std::string> Problem() && { return std::move(problem_); }

  void Read(const Value& list, RollLog& log) {
    // The type is tested first because Size may be asked only of an array; the || keeps Count from
    // running otherwise.
    if (!Expect("Rolls", list.IsArray(), list, "a list") || !Count("Rolls", list.Size(), RollLogStepLimit)) return;
    for (rapidjson::SizeType i = 0; i < list.Size() && Sound(); ++i) Step(Indexed("Rolls", i), list[i], log);
  }

  // The mark beside the list of a log of that many steps.
  std::optional<RollLogMismatch> Mark(const Value& mark, std::size_t steps) {
    const std::string path = RollLogMismatchMember;
    if (!Expect(path, mark.IsObject(), mark, "an object")) return std::nullopt;
    // The step must be one the log has, counted from 1. For a log with no steps the range is 1 to
    // 0, so no mark can be accepted.
    const auto step = Whole(mark, "Step", path, 1, static_cast<std::int64_t>(steps));
    const auto difference = Text(mark, "Difference", path, LongTextLimit);
    if (!step || !difference) return std::nullopt;
    return RollLogMismatch{static_cast<std::size_t>(*step), std::string(*difference)};
  }

 private:
  static std::string Indexed(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
  }

  void Fail(std::string problem) {
    // Later problems are dropped, so the message names the first place that went wrong and not
    // something that followed from it.
    if (Sound()) problem_ = std::move(problem);
  }

  bool Expect(const std::string& path, bool holds, const Value& value, const char* expected) {
    if (!holds) Fail(path + " is " + JsonTypeName(value) + ", not " + expected);
    // False also when an earlier problem exists, even if this value is fine, so a caller that goes
    // on after true knows that nothing has failed so far.
    return holds && Sound();
  }

  bool Count(const std::string& path, std::size_t count, std::size_t limit) {
    if (count > limit) Fail(path + " has " + std::to_string(count) + " entries, more than " + std::to_string(limit));
    return Sound();
  }

  const Value* Member(const Value& object, const char* name, const std::string& path) {
    // Returning null after an earlier failure lets callers fetch several members in a row and test
    // them together at the end. The object must already be known to be one, since FindMember
    // requires it.
    if (!Sound()) return nullptr;
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd()) {
      Fail(path + "." + name + " is missing");
      return nullptr;
    }
    return &member->value;
  }

  std::optional<std::string_view> Text(const Value& object, const char* name, const std::string& path,
                                       std::size_t limit) {
    const Value* value = Member(object, name, path);
    const std::string field = path + "." + name;
    if (value == nullptr || !Expect(field, value->IsString(), *value, "a string")) return std::nullopt;
    // A view into the parsed document, not a copy: it is good as long as the document is. The
    // length is passed along, so a zero character inside the text does not cut it short.
    const std::string_view text(value->GetString(), value->GetStringLength());
    if (auto problem = TextProblem(field, text, limit)) Fail(std::move(*problem));
    if (!Sound()) return std::nullopt;
    return text;
  }

  std::optional<int> Whole(const Value& value, const std::string& path, std::int64_t lowest, std::int64_t highest) {
    const auto number = JsonWholeNumber(value);
    if (!Expect(path, number.has_value(), value, "a whole number")) return std::nullopt;
    // Both ends are allowed. The number is compared in 64 bits before it is narrowed, so the
    // limits a caller passes have to fit an int.
    if (*number < lowest || *number > highest)
      Fail(path + " is " + JsonWholeNumberText(value) + ", outside " + std::to_string(lowest) + " to " +
           std::to_string(highest));
    if (!Sound()) return std::nullopt;
    return static_cast<int>(*number);
  }

  std::optional<int> Whole(const Value& object, const char* name, const std::string& path, std::int64_t lowest,
                           std::int64_t highest) {
    const Value* value = Member(object, name, path);
    if (value == nullptr) return std::nullopt;
    return Whole(*value, path + "." + name, lowest, highest);
  }

  void Step(const std::string& path, const Value& step, RollLog& log) {
    if (!Expect(path, step.IsObject(), step, "an object")) return;
    const auto name = Text(step, "Step", path, ShortTextLimit);
    const Value* entries = Member(step, "Entries", path);
    if (!name || entries == nullptr) return;
    const std::string entriesPath = path + ".Entries";
    if (!Expect(entriesPath, entries->IsArray(), *entries, "a list") ||
        !Count(entriesPath, entries->Size(), RollLogEntryLimit))
      return;
    // The step begins only once its name and list have the right shape. Its inputs are then added
    // before its entries, in whatever order the JSON has them. A problem further on leaves a
    // half-filled step, which is harmless because ReadRollLogJson drops the whole log.
    log.BeginStep(*name);
    if (const auto inputs = step.FindMember("Inputs"); inputs != step.MemberEnd())
      Inputs(path + ".Inputs", inputs->value, log);
    for (rapidjson::SizeType i = 0; i < entries->Size() && Sound(); ++i)
      Entry(Indexed(entriesPath, i), (*entries)[i], log);
    log.EndStep();
  }

  // What the user chose for the step; older logs have none.
  void Inputs(const std::string& path, const Value& inputs, RollLog& log) {
    if (!Expect(path, inputs.IsArray(), inputs, "a list") || !Count(path, inputs.Size(), RollLogEntryLimit)) return;
    for (rapidjson::SizeType i = 0; i < inputs.Size() && Sound(); ++i) {
      const std::string inputPath = Indexed(path, i);
      const Value& input = inputs[i];
      if (!Expect(inputPath, input.IsObject(), input, "an object")) return;
      const auto name = Text(input, "Input", inputPath, ShortTextLimit);
      const auto code = Whole(input, "Code", inputPath, -IntegerLimit, IntegerLimit);
      const auto text = Text(input, "Text", inputPath, LongTextLimit);
      if (name && code && text) log.AddInput(*name, *code, *text);
    }
  }

  void Entry(const std::string& path, const Value& entry, RollLog& log) {
    if (!Expect(path, entry.IsObject(), entry, "an object")) return;
    // Each test counts as 0 or 1, so an entry with none of the three names and one with two of
    // them are both refused here.
    const int kinds = int{entry.HasMember("Dice")} + int{entry.HasMember("Ask")} + int{entry.HasMember("Field")};
    if (kinds != 1)
      return Fail(path + " is no roll, question or change: it needs one of \"Dice\", \"Ask\" or \"Field\"");
    if (entry.HasMember("Dice")) {
      if (OnlyMembersOf(path, entry, RollBit, "a roll")) Roll(path, entry, log);
      return;
    }
    // A question's members are checked inside Question, because which ones are allowed depends on
    // the kind that Ask names.
    if (entry.HasMember("Ask")) return Question(path, entry, log);
    if (OnlyMembersOf(path, entry, ChangeBit, "a change")) Change(path, entry, log);
  }

  // Refuses the first member of the entry that belongs to another kind than `kind`.
  bool OnlyMembersOf(const std::string& path, const Value& entry, unsigned kind, const std::string& kindName) {
    for (const auto& member : entry.GetObject()) {
      const std::string_view name(member.name.GetString(), member.name.GetStringLength());
      for (const EntryMember& known : EntryMembers)
        if (known.Name == name && (known.ReadBy & kind) == 0) {
          std::string problem = path;
          problem.append(".").append(name).append(" is no member of ").append(kindName);
          Fail(std::move(problem));
          return false;
        }
    }
    return Sound();
  }

  void Roll(const std::string& path, const Value& roll, RollLog& log) {
    const auto count = Whole(roll, "Dice", path, 1, RollLogDiceLimit);
    const auto sides = Whole(roll, "Sides", path, 1, RollLogSidesLimit);
    const Value* faces = Member(roll, "Faces", path);
    if (!count || !sides || faces == nullptr) return;
    const std::string facesPath = path + ".Faces";
    if (!Expect(facesPath, faces->IsArray(), *faces, "a list")) return;
    // Checked before the faces are read, so at most RollLogDiceLimit of them are gone through.
    if (faces->Size() != static_cast<rapidjson::SizeType>(*count))
      return Fail(facesPath + " has " + std::to_string(faces->Size()) + " entries, not " + std::to_string(*count));
    faces_.clear();
    // Cannot overflow: 1000 dice of 1000000 sides add up to 1000000000, below the largest int.
    // Raising either limit means checking this again.
    int sum = 0;
    for (rapidjson::SizeType i = 0; i < faces->Size() && Sound(); ++i) {
      const auto face = Whole((*faces)[i], Indexed(facesPath, i), 1, *sides);
      if (!face) return;
      faces_.push_back(*face);
      sum += *face;
    }
    // Takes the whole range of int so that a wrong total is reported against the faces: 4 and 6
    // with a Total of 11 is named as not their sum, 10.
    const auto total = Whole(roll, "Total", path, INT32_MIN, INT32_MAX);
    if (!total) return;
    if (*total != sum)
      return Fail(path + ".Total is " + std::to_string(*total) + ", not the sum of the faces, " + std::to_string(sum));
    // What the rules made of it, which older logs lack.
    const auto what = OptionalText(roll, "For", path, ShortTextLimit);
    const auto gives = OptionalText(roll, "Gives", path, LongTextLimit);
    // Starts as 0 for a missing Add and becomes empty only when Add is present but wrong, which
    // the test further down catches.
    std::optional<int> add = 0;
    if (roll.HasMember("Add")) add = Whole(roll, "Add", path, -IntegerLimit, IntegerLimit);
    bool again = false;
    if (const auto member = roll.FindMember("Again"); member != roll.MemberEnd()) {
      if (!Expect(path + ".Again", member->value.IsBool(), member->value, "true or false")) return;
      again = member->value.GetBool();
    }
    if (!what || !gives || !add) return;
    // The roll is added only after all its members have passed. DescribeRoll is not told which
    // roll it describes, so it has to follow its AddRoll directly.
    log.AddRoll(*sides, faces_, sum);
    log.DescribeRoll(*what, *add, *gives, again);
  }

  // An optional text: empty when the member is missing.
  std::optional<std::string_view> OptionalText(const Value& object, const char* name, const std::string& path,
                                               std::size_t limit) {
    // Missing and failed are kept apart: a missing text is empty but present, while an earlier
    // problem gives no value at all.
    if (!object.HasMember(name)) return Sound() ? std::optional<std::string_view>("") : std::nullopt;
    return Text(object, name, path, limit);
  }

  void Question(const std::string& path, const Value& entry, RollLog& log) {
    LoggedQuestion question;
    const auto kind = Text(entry, "Ask", path, ShortTextLimit);
    if (!kind) return;
    std::size_t index = 0;
    while (index < QuestionKindNames.size() && QuestionKindNames[index] != *kind) ++index;
    // Names are matched exactly, capitals included. The message spells out the six names, so it
    // has to change along with QuestionKindNames.
    if (index == QuestionKindNames.size())
      return Fail(path + ".Ask is \"" + std::string(*kind) +
                  "\", which is no question (Information, Warning, WarningYesNo, ConfirmYesNo, Pick or SavePath)");
    question.Kind = static_cast<QuestionKind>(index);
    const std::string kindName = "a question of kind \"" + std::string(*kind) + "\"";
    if (!OnlyMembersOf(path, entry, QuestionBit(question.Kind), kindName)) return;
    const auto text = Text(entry, "Text", path, LongTextLimit);
    if (!text) return;
    question.Text = *text;
    // Yes/no questions and the save dialog are answered 0 or 1.
    int highestAnswer = 1;
    if (question.Kind == QuestionKind::Pick && !Offered(path, entry, question)) return;
    // The answer to a picker is the place of the chosen entry: three entries allow 0 to 2. Offered
    // must run first, both to fill the list and to refuse an empty one, which would make this -1.
    if (question.Kind == QuestionKind::Pick) highestAnswer = static_cast<int>(question.Entries.size()) - 1;
    if (HasAnswer(question.Kind)) {
      const auto answer = Whole(entry, "Answer", path, 0, highestAnswer);
      if (!answer) return;
      question.Answer = *answer;
    }
    if (question.Kind == QuestionKind::SavePath && question.Answer != 0) {
      const auto chosen = Text(entry, "Path", path, LongTextLimit);
      if (!chosen) return;
      question.Path = *chosen;
    } else if (question.Kind == QuestionKind::SavePath && entry.HasMember("Path")) {
      // Path is a member of SavePath, so OnlyMembersOf let it through; only now that the answer is
      // known can it be refused for a cancelled dialog.
      return Fail(path + ".Path is no member of " + kindName + " answered 0, a cancelled dialog");
    }
    log.AddQuestion(std::move(question));
  }

  // The picker's title and entries; a picker offers at least one.
  bool Offered(const std::string& path, const Value& entry, LoggedQuestion& question) {
    const auto title = Text(entry, "Title", path, ShortTextLimit);
    const Value* offered = Member(entry, "Offered", path);
    if (!title || offered == nullptr) return false;
    question.Title = *title;
    const std::string offeredPath = path + ".Offered";
    if (!Expect(offeredPath, offered->IsArray(), *offered, "a list") ||
        !Count(offeredPath, offered->Size(), RollLogOfferedLimit))
      return false;
    // Fails without returning: the loop has nothing to go through and the last line then gives
    // false.
    if (offered->Empty()) Fail(offeredPath + " is empty: a picker offers at least one entry");
    for (rapidjson::SizeType i = 0; i < offered->Size() && Sound(); ++i) {
      const std::string entryPath = Indexed(offeredPath, i);
      const Value& item = (*offered)[i];
      if (!Expect(entryPath, item.IsObject(), item, "an object")) return false;
      const auto text = Text(item, "Text", entryPath, ShortTextLimit);
      const auto code = Whole(item, "Code", entryPath, -1, IntegerLimit);
      if (!text || !code) return false;
      question.Entries.push_back({std::string(*text), *code});
    }
    return Sound();
  }

  void Change(const std::string& path, const Value& entry, RollLog& log) {
    const auto field = Text(entry, "Field", path, ShortTextLimit);
    const auto before = Text(entry, "Before", path, LongTextLimit);
    const auto after = Text(entry, "After", path, LongTextLimit);
    // Added only when all three texts are sound, so a change is never stored in part.
    if (field && before && after) log.AddChange(*field, *before, *after);
  }

  std::optional<std::string> problem_;
  // Kept as a member so that its memory serves one roll after another; each roll clears it before
  // use.
  std::vector<int> faces_;
};

}  // namespace

void AppendRollLogJson(const RollLog& log, std::string& out) {
  JsonLineWriter writer(out);
  // The writer's type is deduced from the argument, which picks the line's one-go paths here and
  // the member-by-member ones for the pretty writer.
  LogWriter(writer).Write(log);
}

void WriteRollLogJson(const RollLog& log, JsonLineWriter& writer) { LogWriter(writer).Write(log); }

void WriteRollLogJson(const RollLog& log, rapidjson::PrettyWriter<rapidjson::StringBuffer>& writer) {
  LogWriter(writer).Write(log);
}

void WriteRollLogMismatchJson(const RollLogMismatch& mismatch, JsonLineWriter& writer) {
  LogWriter(writer).Mark(mismatch);
}

void WriteRollLogMismatchJson(const RollLogMismatch& mismatch,
                              rapidjson::PrettyWriter<rapidjson::StringBuffer>& writer) {
  LogWriter(writer).Mark(mismatch);
}

// Needs the log only for its number of steps, so the log has to be read before its mark.
std::optional<std::string> ReadRollLogMismatchJson(const Value& mark, const RollLog& log, RollLogMismatch& out) {
  LogReader read;
  std::optional<RollLogMismatch> mismatch = read.Mark(mark, log.StepCount());
  if (!read.Sound()) return std::move(read).Problem();
  // Has a value whenever the reader is sound, since Mark returns none only after recording a
  // problem. A new early return in Mark has to keep to that.
  out = *std::move(mismatch);
  return std::nullopt;
}

std::optional<std::string> ReadRollLogJson(const Value& list, RollLog& out) {
  // Filled apart from `out` and moved over at the very end, so a list that fails halfway leaves
  // the caller's log as it was.
  RollLog log;
  LogReader read;
  read.Read(list, log);
  if (!read.Sound()) return std::move(read).Problem();
  out = std::move(log);
  return std::nullopt;
}

}  // namespace kilnmark
