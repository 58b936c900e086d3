// Rerolling a part: the generation runs again with the log's faces and answers outside the part
// and fresh dice in it. Everything before the part stays, the part changes, and the character that
// comes out is one the rules could roll: valid, explained by its log, made again from the log alone.

#include "app/reroll.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/roll_log_steps.h"
#include "output/character_check.h"
#include "output/character_file.h"
#include "output/record_changes.h"
#include "output/roll_log_check.h"
#include "output/roll_log_json.h"
#include "random_career_walk.h"
#include "roll_log_replay.h"
#include "scripted_dice.h"
#include "scripted_prompts.h"
#include "seeded_characters.h"

namespace kilnmark {
namespace {

using testing::Made;
using testing::MadeOnSeed;
using testing::Making;

std::string JsonOf(const RollLog& log) {
  std::string json;
  AppendRollLogJson(log, json);
  return json;
}

// The step's inputs and entries as the log's JSON gives them.
std::string StepText(const RollLog& log, std::size_t step) {
  // The step is copied into a log of its own, so that two steps can be compared as text without
  // anything from the steps around them.
  RollLog one;
  one.BeginStep(log.StepName(step));
  for (const RollLogEntry entry : log.StepEntries(step)) {
    if (entry.Kind == RollEntryKind::Roll) {
      const DiceRoll roll = log.RollOf(entry);
      one.AddRoll(roll.Sides, roll.Faces, roll.Total);
      // The description goes straight after the AddRoll it belongs to, as the call names no roll.
      one.DescribeRoll(roll.For, roll.Add, roll.Gives, roll.Again);
    } else if (entry.Kind == RollEntryKind::Question) {
      one.AddQuestion(log.QuestionOf(entry));
    } else {
      const FieldChange change = log.ChangeOf(entry);
      one.AddChange(change.Field, change.Before, change.After);
    }
  }
  one.EndStep();
  std::string text;
  // The inputs are not copied into the one-step log, so their texts are put in front of its JSON,
  // each ended by a semicolon. A step with equal rolls but another input then still differs.
  for (std::size_t input = 0; input < log.InputCount(step); ++input)
    text += std::string(log.InputOf(step, input).Text) + ";";
  return text + JsonOf(one);
}

// Gives the index of the part's first step, which is also the number of steps before it. A part
// without steps gives StepCount(), which is no valid index, so callers must check before they use
// it.
std::size_t FirstStepOf(const RollLog& log, CharacterPart part) {
  for (std::size_t step = 0; step < log.StepCount(); ++step)
    if (PartOfStep(log.StepName(step)) == part) return step;
  return log.StepCount();
}

// The changes the part's steps made, which differ when the part came out otherwise.
std::string PartChanges(const RollLog& log, CharacterPart part) {
  // Only the value after each change is kept, in log order and as "field=value;". Two logs give
  // the same text when the part set the same fields to the same values, whatever dice led there.
  std::string changes;
  for (std::size_t step = 0; step < log.StepCount(); ++step) {
    if (PartOfStep(log.StepName(step)) != part) continue;
    for (const RollLogEntry entry : log.StepEntries(step)) {
      if (entry.Kind != RollEntryKind::Change) continue;
      const FieldChange change = log.ChangeOf(entry);
      changes += std::string(change.Field) + "=" + std::string(change.After) + ";";
    }
  }
  return changes;
}

// The rerolled character is valid, its log explains it, and its log alone makes it again.
void ExpectRollable(const RerolledCharacter& rerolled, const std::string& context) {
  EXPECT_EQ(ValidateCharacter(rerolled.Character), std::nullopt) << context;
  EXPECT_EQ(FindRollLogMismatch(rerolled.Rolls, rerolled.Character), std::nullopt) << context;
  // The log that a reroll leaves must itself be fit for another reroll.
  EXPECT_EQ(RerollRefusal(rerolled.Rolls), std::nullopt) << context;

  testing::ScriptedDice dice;
  testing::ScriptedPrompts prompts;
  // Dice and prompts are filled from the log alone, so the replay has no other source of faces or
  // answers. The two Remaining checks at the end catch logged faces or answers that the replay
  // never asked for.
  testing::ScriptFromRollLog(rerolled.Rolls, dice, prompts);
  AppState replay(dice, prompts);
  StartRollLog(replay);
  testing::ReplayRollLog(rerolled.Rolls, replay);
  // Rerolls are notes on the log and not steps to replay, so they are copied over before the two
  // file texts are compared.
  for (const auto& parts : rerolled.Rolls.Rerolls()) replay.Rolls.AddReroll(parts);
  EXPECT_EQ(CharacterFileText(replay.Character, &replay.Rolls), CharacterFileText(rerolled.Character, &rerolled.Rolls))
      << context;
  EXPECT_EQ(dice.Remaining(), 0U) << context;
  EXPECT_EQ(prompts.Remaining(), 0U) << context;
}

// These come to 480 characters for each part. Each count is the number of seeds, starting from 0,
// that are tried for that way of making a character.
constexpr testing::SeededRun Runs[] = {
    {Making::Npc, 300}, {Making::NpcWithCommands, 60}, {Making::Ordinary, 60}, {Making::OrdinaryWithCommands, 60}};

TEST(Reroll, APartRollsAfreshAfterEverythingBeforeItAndTheCharacterReplays) {
  for (const CharacterPartInfo& info : CharacterPartTable()) {
    int changed = 0;
    int made = 0;
    for (const auto& [making, count] : Runs) {
      for (int number = 0; number < count; ++number, ++made) {
        const std::string context = std::string(info.Name) + ", character " + std::to_string(number) + " of kind " +
                                    std::to_string(static_cast<int>(making));
        const Made original = MadeOnSeed(making, number, true);
        ASSERT_EQ(RerollRefusal(original.rolls), std::nullopt) << context;
        // The seed depends on the character and the part, so each pair gets its own repeatable
        // dice. Character 2, for example, is seeded with 209458 plus the part's code.
        SplitMix64Dice fresh(static_cast<std::uint64_t>(number) * 104729 + static_cast<std::uint64_t>(info.Part));
        // The answers draw from the same dice as the reroll, so the one seed fixes both.
        testing::RandomAnswers answers(fresh);
        const RerolledCharacter rerolled =
            Reroll(original.rolls, CharacterParts().set(static_cast<std::size_t>(info.Part)), fresh, answers);

        const std::size_t first = FirstStepOf(original.rolls, info.Part);
        // Guards the loop below, which reads every step before the part from both logs.
        ASSERT_LT(first, rerolled.Rolls.StepCount()) << context;
        for (std::size_t step = 0; step < first; ++step)
          ASSERT_EQ(StepText(rerolled.Rolls, step), StepText(original.rolls, step)) << context << ", step " << step + 1;
        // There is one inner list for each reroll, holding the names of its parts. Here that is
        // one reroll of one part.
        ASSERT_EQ(rerolled.Rolls.Rerolls(), std::vector<std::vector<std::string>>{{std::string(info.Name)}}) << context;
        ExpectRollable(rerolled, context);
        if (PartChanges(rerolled.Rolls, info.Part) != PartChanges(original.rolls, info.Part)) ++changed;
      }
    }
    // Fresh dice may land on the old result, so not every character has to change. More than half
    // must: at least 241 of the 480.
    EXPECT_GT(changed, made / 2) << info.Name << " came out otherwise for only " << changed << " of " << made;
  }
}

TEST(Reroll, AllButTheKeptPartsKeepsTheirStepsAndRollsTheRest) {
  // These are the parts to keep. Reroll takes the parts to roll afresh, so the set is inverted
  // when it is passed on.
  const CharacterParts kept = CharacterParts()
                                  .set(static_cast<std::size_t>(CharacterPart::Profile))
                                  .set(static_cast<std::size_t>(CharacterPart::Birthplace));
  int namesChanged = 0;
  constexpr int Count = 200;
  for (int number = 0; number < Count; ++number) {
    const std::string context = "character " + std::to_string(number);
    const Made original = MadeOnSeed(Making::Npc, number, true);
    SplitMix64Dice fresh(static_cast<std::uint64_t>(number) + 77);
    testing::RandomAnswers answers(fresh);
    const RerolledCharacter rerolled = Reroll(original.rolls, ~kept, fresh, answers);
    // A kept step may come after a rerolled one, so the whole log is walked here and not just its
    // beginning. Steps are compared by index, which also requires that rerolling the other parts
    // does not shift a kept step.
    for (std::size_t step = 0; step < original.rolls.StepCount(); ++step) {
      const std::optional<CharacterPart> part = PartOfStep(original.rolls.StepName(step));
      if (part && kept.test(static_cast<std::size_t>(*part))) {
        ASSERT_EQ(StepText(rerolled.Rolls, step), StepText(original.rolls, step))
            << context << ", step " << original.rolls.StepName(step);
      }
    }
    ExpectRollable(rerolled, context);
    // The newest reroll is the last one in the list.
    const std::vector<std::string> fresher = rerolled.Rolls.Rerolls().back();
    // The note names the parts rolled afresh and not the kept ones, so Profile and Birthplace are
    // absent.
    ASSERT_EQ(fresher,
              (std::vector<std::string>{"Birthday", "Age", "Appearance", "Fate Points", "Career", "Family", "Name"}));
    // The name before the reroll is read back from the original's file text.
    TCharacter read;
    ASSERT_EQ(ReadCharacterFile(original.file, read), std::nullopt);
    if (rerolled.Character.Name != read.Name) ++namesChanged;
  }
  EXPECT_GT(namesChanged, Count / 2);
}

// Later commands run again while they apply; a reroll of the career takes away most exits, and
// the replay stops before the first exit no longer offered, saying which and why.
TEST(Reroll, LaterCommandsStopBeforeOneThatNoLongerApplies) {
  int stopped = 0;
  for (int number = 0; number < 60; ++number) {
    const std::string context = "character " + std::to_string(number);
    const Made original = MadeOnSeed(Making::NpcWithCommands, number, true);
    SplitMix64Dice fresh(static_cast<std::uint64_t>(number) + 5);
    testing::RandomAnswers answers(fresh);
    const RerolledCharacter rerolled =
        Reroll(original.rolls, CharacterParts().set(static_cast<std::size_t>(CharacterPart::Career)), fresh, answers);
    ExpectRollable(rerolled, context);
    if (rerolled.StoppedBefore.empty()) {
      // A reroll that ran to its end may still have up to ten steps fewer, so an original of 40
      // steps needs at least 30. The 10 is added on the left because subtracting it from an
      // unsigned count could wrap around.
      EXPECT_GE(rerolled.Rolls.StepCount() + 10, original.rolls.StepCount()) << context;
      continue;
    }
    ++stopped;
    EXPECT_LT(rerolled.Rolls.StepCount(), original.rolls.StepCount()) << context;
    EXPECT_TRUE(rerolled.StoppedBefore.find("is no longer") != std::string::npos) << rerolled.StoppedBefore;
  }
  // Makes sure the branch for stopped replays was really exercised, by at least 11 of the 60
  // characters.
  EXPECT_GT(stopped, 10);
}

// A log edited so that a kept step lacks faces, or asks a question otherwise than the rules now do.
RollLog EditedLog(const RollLog& log, std::string_view stepName, void (*edit)(rapidjson::Value& entries)) {
  // The log goes through its JSON form, where entries can be changed freely, and is then read
  // back. The edit runs on every step of the given name. It is a plain function pointer, so a
  // lambda passed here cannot capture anything.
  rapidjson::Document json;
  const std::string text = JsonOf(log);
  json.Parse(text.data(), text.size());
  for (auto& step : json.GetArray())
    if (step["Step"].GetString() == stepName) edit(step["Entries"]);
  RollLog edited;
  // The edited log must still be accepted by the reader; otherwise the test would go on with a log
  // that was not read in full.
  EXPECT_EQ(ReadRollLogJson(json, edited), std::nullopt);
  return edited;
}

TEST(Reroll, AKeptStepThatRunsOutOfLoggedFacesRollsFreshOnes) {
  const Made original = MadeOnSeed(Making::Npc, 3, true);
  // The hair step stays in the log and only its rolls are taken out. Since the reroll below is of
  // the name, hair is a kept step that finds no faces to use.
  const RollLog noHairDice = EditedLog(original.rolls, "RollHair", [](rapidjson::Value& entries) {
    // Erase returns the entry after the removed one, so the loop steps forward itself only when it
    // keeps an entry.
    for (auto entry = entries.Begin(); entry != entries.End();)
      entry = entry->HasMember("Dice") ? entries.Erase(entry) : entry + 1;
  });
  SplitMix64Dice fresh(11);
  testing::RandomAnswers answers(fresh);
  const RerolledCharacter rerolled =
      Reroll(noHairDice, CharacterParts().set(static_cast<std::size_t>(CharacterPart::Name)), fresh, answers);
  ExpectRollable(rerolled, "hair without dice");
  // The hair step is taken to be the third step of the appearance. The assertion on the next line
  // fails if that order changes.
  const std::size_t hair = FirstStepOf(rerolled.Rolls, CharacterPart::Appearance) + 2;
  ASSERT_EQ(rerolled.Rolls.StepName(hair), "RollHair");
  // Dice in the step again show that it was rolled and logged, not skipped.
  EXPECT_NE(StepText(rerolled.Rolls, hair).find("\"Dice\""), std::string::npos);
}

// Prompts that keep the prompts of the picks asked, answering them at random.
class CountingAnswers : public testing::RandomAnswers {
 public:
  using RandomAnswers::RandomAnswers;
  // Only picks are recorded; other kinds of prompt go straight to the base class. The answer still
  // comes from the random answers.
  int Pick(const std::string& title, const std::string& prompt, const std::vector<PickerEntry>& entries) override {
    asked.push_back(prompt);
    return RandomAnswers::Pick(title, prompt, entries);
  }
  bool Asked(const std::string& prompt) const { return std::ranges::find(asked, prompt) != asked.end(); }
  std::vector<std::string> asked;
};

TEST(Reroll, AKeptQuestionIsAnsweredAsLoggedUnlessItIsAskedOtherwise) {
  // The first ordinary character whose place of birth was picked.
  for (int number = 0; number < 200; ++number) {
    const Made original = MadeOnSeed(Making::Ordinary, number, true);
    const std::size_t birthplace = FirstStepOf(original.rolls, CharacterPart::Birthplace);
    const auto entries = original.rolls.StepEntries(birthplace);
    if (std::ranges::none_of(entries, [](RollLogEntry entry) { return entry.Kind == RollEntryKind::Question; }))
      continue;
    // The search cannot end at the end of the list, because characters without a question were
    // passed over above.
    const auto question = std::ranges::find(entries, RollEntryKind::Question, &RollLogEntry::Kind);
    const std::string prompt = original.rolls.QuestionOf(*question).Text;
    // The part rolled afresh is the profile, so the step that picks the birthplace is a kept one
    // in both rerolls.
    const CharacterParts name = CharacterParts().set(static_cast<std::size_t>(CharacterPart::Profile));

    SplitMix64Dice fresh(1);
    CountingAnswers asked(fresh);
    const RerolledCharacter asLogged = Reroll(original.rolls, name, fresh, asked);
    ExpectRollable(asLogged, "as logged");
    EXPECT_EQ(StepText(asLogged.Rolls, birthplace), StepText(original.rolls, birthplace));
    // The answer came from the log, so the prompts never saw this question.
    EXPECT_FALSE(asked.Asked(prompt));

    // Only the text of the question is changed, and the logged answer stays. The text no longer
    // matches what the rules ask, so the answer may not be used and the question must be put
    // again, in the rules' own words.
    const RollLog otherwise = EditedLog(original.rolls, "ChooseBirthplace", [](rapidjson::Value& entries) {
      for (auto& entry : entries.GetArray())
        if (entry.HasMember("Ask")) entry["Text"].SetString("Where was the character born?");
    });
    // The same seed as before, so the edited question is the only difference between the two
    // rerolls.
    SplitMix64Dice fresh2(1);
    CountingAnswers askedAgain(fresh2);
    const RerolledCharacter reasked = Reroll(otherwise, name, fresh2, askedAgain);
    ExpectRollable(reasked, "asked otherwise");
    EXPECT_TRUE(askedAgain.Asked(prompt));
    return;
  }
  FAIL() << "no ordinary character picked its place of birth";
}

// Keeps the names of the characters that leave.
class NameKeeper : public CharacterKeeper {
 public:
  // The name is read at the moment of the call, so the check on the history fails if the command
  // replaces the character before it calls the keeper.
  void KeepLeaving(const AppState& app) override { kept.push_back(app.Character.Name); }
  std::vector<std::string> kept;
};

// The window's command: the character before goes to the history, and a stop before a later
// command is told and can be refused.
TEST(Reroll, TheWindowsRerollKeepsTheCharacterBeforeAndAsksWhenItsCommandsStop) {
  const CharacterParts career = CharacterParts().set(static_cast<std::size_t>(CharacterPart::Career));
  for (int number = 0; number < 60; ++number) {
    const Made original = MadeOnSeed(Making::NpcWithCommands, number, true);
    // A trial reroll finds a character whose commands stop, and gives the result to expect. The
    // command below gets dice with the same seed. It has only the warning scripted, so the two
    // agree only while the reroll asks nothing else.
    SplitMix64Dice probe(static_cast<std::uint64_t>(number));
    testing::RandomAnswers probeAnswers(probe);
    const RerolledCharacter expected = Reroll(original.rolls, career, probe, probeAnswers);
    if (expected.StoppedBefore.empty()) continue;

    // Both answers are tried, each on a newly built state, so the refused reroll cannot affect the
    // accepted one.
    for (const bool keep : {false, true}) {
      SplitMix64Dice dice(static_cast<std::uint64_t>(number));
      testing::ScriptedPrompts prompts;
      AppState app(dice, prompts);
      StartRollLog(app);
      NameKeeper history;
      app.keeper = &history;
      ASSERT_EQ(ReadCharacterFile(original.file, app.Character, &app.Rolls), std::nullopt);
      testing::RecordingView view;
      // A character has to be shown before it can be rerolled, so loading it is not enough.
      ShowCharacter(app, view);
      EXPECT_EQ(RerollUnavailable(app), std::nullopt);
      prompts.ExpectWarningYesNo(RerollStoppedQuestion(expected.StoppedBefore), keep);
      EXPECT_EQ(RerollCommand(app, view, career), keep);
      EXPECT_EQ(prompts.Remaining(), 0U);
      // After a refusal the text must equal the original file, which proves that both the
      // character and the log were left as they were.
      EXPECT_EQ(CharacterFileText(app.Character, &app.Rolls),
                keep ? CharacterFileText(expected.Character, &expected.Rolls) : original.file);
      TCharacter before;
      ASSERT_EQ(ReadCharacterFile(original.file, before), std::nullopt);
      EXPECT_EQ(history.kept, keep ? std::vector<std::string>{before.Name} : std::vector<std::string>{})
          << "the character before goes to the history";
    }
    return;
  }
  FAIL() << "no reroll of a career stopped before a later command";
}

TEST(Reroll, TheWindowsItemsAreOffWithoutAShownCharacterOrALog) {
  SplitMix64Dice dice(3);
  testing::ScriptedPrompts prompts;
  AppState app(dice, prompts);
  testing::RecordingView view;
  EXPECT_EQ(RerollUnavailable(app), NoCharacterToReroll);
  // StartRollLog was not called, so this character comes without a log.
  GenerateRandomNpc(app);
  ShowCharacter(app, view);
  EXPECT_EQ(RerollUnavailable(app), "This character cannot be rerolled: it has no roll log.");
  const std::string before = CharacterFileText(app.Character);
  // set() without arguments marks every part. The command must refuse by itself and leave the
  // character alone, even when it is called in spite of the reason given above.
  EXPECT_FALSE(RerollCommand(app, view, CharacterParts().set()));
  EXPECT_EQ(CharacterFileText(app.Character), before);
}

}  // namespace
}  // namespace kilnmark
