// The main window driven through its controls, found by object name, offscreen. Questions are
// answered by scripted prompts; the options dialog is the real one, answered by a modal script.

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "accepting_prompts.h"
#include "accessibility_check.h"
#include "app/career_commands.h"
#include "app/character_commands.h"
#include "app/character_file_commands.h"
#include "app/file_commands.h"
#include "app/generate_commands.h"
#include "careers/career_progression.h"
#include "careers/careers.h"
#include "careers/skill_rules.h"
#include "careers/skills.h"
#include "child.h"
#include "generation/driver.h"
#include "modal_script.h"
#include "model/code_list.h"
#include "model/codes.h"
#include "origins/names.h"
#include "output/character_file.h"
#include "output/display.h"
#include "output/save.h"
#include "paper/paper_render.h"
#include "pdf_reader.h"
#include "prompt_failures.h"
#include "scripted_prompts.h"
#include "test_window.h"
#include "ui/about.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/picker.h"
#include "ui/printing.h"
#include "ui/program_windows.h"
#include "ui/qt_prompts.h"
#include "ui/window_placement.h"
#include "window_test.h"

using namespace kilnmark;
using kilnmark::testing::Child;
using kilnmark::testing::ModalScript;
using kilnmark::testing::OpenTestWindow;

// Every question scripted so far has been asked by now; whether as scripted, cleanup() checks.
#define VERIFY_SCRIPTED_QUESTIONS_ASKED() QCOMPARE(prompts_->Remaining(), std::size_t{0})

namespace {

// Converts through UTF-8, so names and texts from the model compare equal to the strings the Qt
// controls hold.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The window's title without Qt's placeholder for the modified mark, which tests of its own check.
QString TitleText(const QWidget& window) {
  QString title = window.windowTitle();
  // The single mark at the end is the one Qt replaces when the window is modified. Inside the
  // title Qt reads a doubled mark as a literal one, so after the chop each pair is folded back:
  // "A[*][*] B[*]" becomes "A[*] B".
  if (title.endsWith(QLatin1String("[*]"))) title.chop(3);
  return title.replace(QLatin1String("[*][*]"), QLatin1String("[*]"));
}

// What every named control of the window shows: enabled state, text, selection and list items.
QStringList ControlStates(const QWidget& window) {
  // Builds one string per named widget and one per action, in the order findChildren() returns
  // them. Two lists taken from the same window can thus be compared as a whole, before and after a
  // command. A line edit gives, for example, "edtName on Otto".
  QStringList states;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    // Widgets without an object name and the inner parts Qt itself names with a "qt_" prefix, such
    // as scroll area viewports, are not controls of this window and would only add noise to the
    // comparison.
    if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))) continue;
    QString state = widget->objectName() + (widget->isEnabled() ? QStringLiteral(" on ") : QStringLiteral(" off "));
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) state += line->text();
    else if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) state += text->toPlainText();
    else if (const auto* label = qobject_cast<const QLabel*>(widget)) state += label->text();
    else if (const auto* tick = qobject_cast<const QCheckBox*>(widget)) state += tick->isChecked() ? "x" : "-";
    else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
      // Index, current text and then every entry are recorded, so a box that shows the right text
      // over a wrong list still differs. Entries A and B with B chosen give "1 B|A|B".
      state += QString::number(box->currentIndex()) + QLatin1Char(' ') + box->currentText();
      for (int i = 0; i < box->count(); ++i) state += QLatin1Char('|') + box->itemText(i);
    } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
      // Each row is recorded as its text and the code in its user data, such as "|Text=12", so a
      // right caption over a wrong code is noticed. Which row is selected is not part of the
      // string.
      for (int i = 0; i < list->count(); ++i)
        state +=
            QLatin1Char('|') + list->item(i)->text() + QLatin1Char('=') + list->item(i)->data(Qt::UserRole).toString();
    }
    states << state;
  }
  // Actions are recorded by name and enabled state alone. An action without a name still adds "
  // on" or " off", so a change in the number of actions also makes two lists differ.
  for (const QAction* action : window.findChildren<QAction*>())
    states << action->objectName() + (action->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
  return states;
}

// The problem the loader names for a file: the message a window must show for it.
QString OpenProblem(const QString& path) {
  // Loads into a throwaway character to obtain the loader's own wording. If the file loads after
  // all, the result is "opened", which fails a caller's check for a problem text instead of
  // passing silently.
  TCharacter unused;
  return Q(LoadCharacterFile(path.toStdString(), unused).value_or("opened"));
}

// The lists keep the skill's code in Qt::UserRole; the visible text is for the reader. Tests go
// through the code to look up what the description box should say.
Byte ItemSkill(const QListWidgetItem* item) { return static_cast<Byte>(item->data(Qt::UserRole).toInt()); }

// Clicks the options dialog's OK or Cancel once it is up.
void CloseOptionsWith(ModalScript& script, const char* button) {
  // Queue this before the click or trigger that opens the dialog: that call does not return until
  // the dialog is closed, so a step added after it would come too late. The button name is kept as
  // a pointer, which string literals satisfy.
  script.Then<TfrmCGenOpt>([button](TfrmCGenOpt& dialog) { Child<QPushButton>(dialog, button)->click(); });
}

}  // namespace

// Qt Test runs init() and cleanup() around every test function, and around every row of a
// data-driven one, so each starts with its own window. A test queues the answers it expects in
// prompts_, drives the controls, and then compares the controls with the record in window_->App().
// The hooks that init() hands to the window read this object's members when they are called, so a
// test can install a printer or a dialog handler after the window is open.
class MainWindowTest : public kilnmark::testing::WindowTest {
  Q_OBJECT

 private slots:
  void init() {
    settingsPath_ = kilnmark::testing::TestSettingsPath(folder_);
    StartState(7);
    // Starting without a printer makes "no printer" the default case. printWithoutAPrinterSaysSo
    // relies on that, and the tests that print put their own printer here first.
    printer_.reset();
    MainWindowSetup setup;
    // Reads printer_ at the moment the window asks, not when it is opened. The move passes
    // ownership to the window and leaves printer_ null, so a second request without a new printer
    // gets nullptr. The return type is spelled out because the two return statements have
    // different types.
    setup.makePrinter = [this]() -> std::unique_ptr<QPrinter> {
      if (!printer_) return nullptr;
      return std::move(printer_);
    };
    // The print preview and the page setup are run by the test that expects them, never shown.
    preview_ = nullptr;
    pageSetup_ = nullptr;
    // A dialog that no test asked for sets this flag instead of failing on the spot: QVERIFY
    // inside a hook would return from the hook alone and let the test run on. cleanup() turns the
    // flag into a failure.
    unexpectedDialog_ = false;
    setup.runPrintPreview = [this](QPrintPreviewDialog& dialog) {
      if (preview_) preview_(dialog);
      else unexpectedDialog_ = true;
    };
    setup.runPageSetup = [this](QPageSetupDialog& dialog) {
      if (pageSetup_) return pageSetup_(dialog);
      // An unexpected page setup is answered with false, as if the user had cancelled, so the
      // command can finish and the test reaches cleanup().
      unexpectedDialog_ = true;
      return false;
    };
    OpenMainWindow(std::move(setup));
  }

  void cleanup() {
    QVERIFY(!unexpectedDialog_);
    EndTest();
  }

  void emptyStateAtStart() {
    // No character has been generated yet, so this pins down the window's resting state, the one
    // that Clear also returns to in randomNpcFillsEveryPage.
    QVERIFY(!window_->App().CharacterShown);
    QCOMPARE(TitleText(*window_), QStringLiteral("Valdrun Character Kilnmark"));
    auto* pages = Child<QTabWidget>(*window_, "pcMain");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("tsName"));
    QCOMPARE(pages->count(), 7);
    for (int page = 0; page < pages->count(); ++page) QVERIFY(pages->isTabEnabled(page));
    // A single ampersand marks the access key and a doubled one stands for a visible ampersand:
    // this tab reads "Name & Stats" and answers to Alt+N, the one below reads "Spells & Magic" and
    // answers to Alt+P.
    QCOMPARE(pages->tabText(0), QStringLiteral("&Name && Stats"));
    QCOMPARE(pages->tabText(4), QStringLiteral("S&pells && Magic"));

    // A sample from every kind of control that needs a character: boxes, memos, grid cells, ticks,
    // labels, group boxes and buttons. QVERIFY2 prints the name, since a bare failure in the loop
    // would not tell which control was enabled.
    for (const char* name : {"edtName",
                             "cbClass",
                             "cbAlignment",
                             "edtAge",
                             "cbHair",
                             "moDescription",
                             "edtCareer",
                             "cbExits",
                             "moPath",
                             "edtSPM",
                             "edtASFel",
                             "edtATWS",
                             "edtCPI",
                             "chkM",
                             "btnAdvance",
                             "btnPrint",
                             "btnClear",
                             "lbSkills",
                             "lbCareerSkills",
                             "btnCareerSkills",
                             "moSkillDesc",
                             "lblA1",
                             "lblAS5",
                             "gbMovementRate",
                             "gbBackground",
                             "moLanguages",
                             "edtFatePoints",
                             "edtInsanityPoints",
                             "moExperiencePoints",
                             "moPsychology",
                             "cbReligion",
                             "edtPOB"}) {
      auto* widget = Child<QWidget>(*window_, name);
      QVERIFY2(!widget->isEnabled(), name);
    }
    // These lead to a character or out of the program, so they have to work while the window is
    // empty.
    for (const char* name : {"cbRace", "cbGender", "btnGenerate", "btnRandomNPC", "btnExit", "lblRace", "lblGender"})
      QVERIFY2(Child<QWidget>(*window_, name)->isEnabled(), name);
    QVERIFY(!Child<QAction>(*window_, "miPrint")->isEnabled());
    QVERIFY(!Child<QAction>(*window_, "miPrintSheet")->isEnabled());
    // The Save As items stay enabled without a character. Choosing text, HTML or PDF then gives a
    // warning, which saveAsWhileEmpty checks.
    for (const char* name : {"miCharacter", "miRandomNPC", "miOpen", "miSave", "miSaveAsCharacter", "miSaveAsText",
                             "miSaveAsHtml", "miSaveAsPdf", "miPrintSetup", "miExit", "miCharGen", "miAbout"})
      QVERIFY2(Child<QAction>(*window_, name)->isEnabled(), name);

    // Captions keep their access keys; hints split into tool tip and status text.
    QCOMPARE(Child<QPushButton>(*window_, "btnExit")->text(), QStringLiteral("Lea&ve the Kilnmark"));
    QCOMPARE(Child<QPushButton>(*window_, "btnClear")->text(), QStringLiteral("C&lear Character"));
    QCOMPARE(Child<QAction>(*window_, "miPrintSetup")->text(), QStringLiteral("P&rint Setup..."));
    QCOMPARE(Child<QWidget>(*window_, "edtName")->toolTip(), QStringLiteral("Character's Name"));
    QCOMPARE(Child<QWidget>(*window_, "edtName")->statusTip(),
             QStringLiteral("Enter name or double click for name generator"));
    QCOMPARE(Child<QWidget>(*window_, "edtHeight")->statusTip(),
             QStringLiteral("Character's height in feet and inches (e.g. 5' 7\")"));
    QVERIFY(Child<QWidget>(*window_, "btnGenerate")->toolTip().isEmpty());
    QCOMPARE(Child<QWidget>(*window_, "edtCPWP")->statusTip(), QStringLiteral("The character's current profile"));

    QCOMPARE(Child<QPlainTextEdit>(*window_, "moSkillDesc")->toPlainText(),
             QStringLiteral("Select a skill to view its description."));
    auto* religion = Child<QComboBox>(*window_, "cbReligion");
    QCOMPARE(religion->count(), GodCount);
    // No religion is shown as no selection at all, not as an entry of its own. religionRule
    // expects the same -1 after a refused choice.
    QCOMPARE(religion->currentIndex(), -1);
    // The row number equals the god's code. religionRule depends on this when it passes codes such
    // as Solkan straight to setCurrentIndex(), so sorting the entries or inserting one would break
    // both tests.
    for (int god = 0; god < GodCount; ++god) {
      QCOMPARE(religion->itemText(god), Q(GodText(static_cast<Byte>(god))));
      QCOMPARE(religion->itemData(god).toInt(), god);
    }
  }

  void generateRefusedWithoutRaceOrGender_data() {
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("gender");
    QTest::addColumn<QString>("message");
    // An index of -1 means nothing is chosen in that box. The other numbers are just some valid
    // row, so that exactly the choice named by the row's title is absent.
    QTest::newRow("neither") << -1 << -1 << QString::fromUtf8(ChooseRaceAndGenderMessage);
    QTest::newRow("no race") << -1 << 1 << QString::fromUtf8(ChooseRaceMessage);
    QTest::newRow("no gender") << 2 << -1 << QString::fromUtf8(ChooseGenderMessage);
  }

  void generateRefusedWithoutRaceOrGender() {
    QFETCH(int, race);
    QFETCH(int, gender);
    QFETCH(QString, message);
    Child<QComboBox>(*window_, "cbRace")->setCurrentIndex(race);
    Child<QComboBox>(*window_, "cbGender")->setCurrentIndex(gender);
    // Expectations are queued before the click because the question is asked and answered while
    // click() is still running.
    prompts_->ExpectInformation(message.toStdString());
    Child<QPushButton>(*window_, "btnGenerate")->click();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QVERIFY(!window_->App().CharacterShown);
    // The refusal must not reset what the user had already chosen: in the "no gender" row, race 2
    // is still selected afterwards.
    QCOMPARE(Child<QComboBox>(*window_, "cbRace")->currentIndex(), race);
    QCOMPARE(Child<QComboBox>(*window_, "cbGender")->currentIndex(), gender);
  }

  void generateWithTheOptionsDialog() {
    // Without a random class no career is entered, so the dice bring no questions of their own
    // (an Initiate's god) into a test of the command's flow: a Dwarf is asked only for the second
    // of the mandatory skills.
    window_->App().Options.RandomClass = false;
    // Cancelled before any character: the window stays empty, race and gender stay chosen.
    Child<QComboBox>(*window_, "cbRace")->setCurrentIndex(Dwarf);
    Child<QComboBox>(*window_, "cbGender")->setCurrentIndex(Female);
    {
      // Each dialog gets a script of its own in its own block, so one round's script is checked
      // and destroyed before the next is created.
      ModalScript script;
      CloseOptionsWith(script, "btnCancel");
      Child<QPushButton>(*window_, "btnGenerate")->click();
      VERIFY_SCRIPT_FINISHED(script);
    }
    QVERIFY(!window_->App().CharacterShown);
    // Generated is checked as well as CharacterShown: a cancelled dialog must leave the record
    // untouched, not just the display.
    QVERIFY(!window_->App().Character.Generated);
    QCOMPARE(TitleText(*window_), QStringLiteral("Valdrun Character Kilnmark"));
    QCOMPARE(Child<QComboBox>(*window_, "cbRace")->currentIndex(), int(Dwarf));
    QCOMPARE(Child<QComboBox>(*window_, "cbGender")->currentIndex(), int(Female));

    // Accepted: a Dwarf woman is shown.
    prompts_->ExpectPickCode(SkillPickerTitle, DwarfMandatorySkillPrompt, SkillSmithing);
    {
      ModalScript script;
      CloseOptionsWith(script, "btnOK");
      // This round goes through the menu item and the others through the button, so both entrances
      // to the command are exercised.
      Child<QAction>(*window_, "miCharacter")->trigger();
      VERIFY_SCRIPT_FINISHED(script);
    }
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QVERIFY(window_->App().CharacterShown);
    // A reference to the record inside the window's state, so after every later command it shows
    // the current character. That is why the name is copied below before the next round.
    const TCharacter& character = window_->App().Character;
    QCOMPARE(character.Race, Byte(Dwarf));
    QCOMPARE(character.Gender, Byte(Female));
    QCOMPARE(TitleText(*window_), Q(TitleLine(character)));
    QCOMPARE(Child<QLineEdit>(*window_, "edtName")->text(), Q(character.Name));
    QVERIFY(Child<QAction>(*window_, "miPrint")->isEnabled());
    const std::string shownName = character.Name;

    // Cancelled after a character: after the overwrite question the same character is back.
    prompts_->ExpectWarningYesNo(OverwriteQuestion, true);
    {
      ModalScript script;
      CloseOptionsWith(script, "btnCancel");
      // The overwrite question is answered with yes before the options dialog opens, so cancelling
      // that dialog has to bring back a character the user had already agreed to replace.
      Child<QPushButton>(*window_, "btnGenerate")->click();
      VERIFY_SCRIPT_FINISHED(script);
    }
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QVERIFY(window_->App().CharacterShown);
    QCOMPARE(character.Name, shownName);
    QCOMPARE(Child<QLineEdit>(*window_, "edtName")->text(), Q(shownName));
    QCOMPARE(TitleText(*window_), Q(TitleLine(character)));

    // Accepted after a character: a new one replaces it.
    prompts_->ExpectWarningYesNo(OverwriteQuestion, true)
        .ExpectPickCode(SkillPickerTitle, DwarfMandatorySkillPrompt, SkillSmithing);
    {
      ModalScript script;
      CloseOptionsWith(script, "btnOK");
      Child<QPushButton>(*window_, "btnGenerate")->click();
      VERIFY_SCRIPT_FINISHED(script);
    }
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QVERIFY(window_->App().CharacterShown);
    QCOMPARE(TitleText(*window_), Q(TitleLine(character)));
  }

  void randomNpcFillsEveryPage() {
    // Stops here if the dice gave no career, because the career, path and exits checks further
    // down would then have nothing to compare.
    QVERIFY(ShowNpcWithCareer());
    const TCharacter& c = window_->App().Character;
    QCOMPARE(TitleText(*window_), Q(TitleLine(c)));

    // Name and stats.
    QCOMPARE(Child<QLineEdit>(*window_, "edtName")->text(), Q(c.Name));
    QCOMPARE(Child<QComboBox>(*window_, "cbRace")->currentIndex(), int(c.Race));
    QCOMPARE(Child<QComboBox>(*window_, "cbGender")->currentIndex(), int(c.Gender));
    QCOMPARE(Child<QComboBox>(*window_, "cbClass")->currentIndex(), int(c.CareerClass));
    QCOMPARE(Child<QComboBox>(*window_, "cbAlignment")->currentText(), Q(AlignmentText(c.Alignment)));
    QCOMPARE(Child<QLineEdit>(*window_, "edtAge")->text(), QString::number(c.Age));
    QCOMPARE(Child<QLineEdit>(*window_, "edtHeight")->text(), Q(c.Height));
    QCOMPARE(Child<QLineEdit>(*window_, "edtWeight")->text(), Q(c.Weight));
    QCOMPARE(Child<QComboBox>(*window_, "cbHair")->currentText(), Q(c.Hair));
    QCOMPARE(Child<QComboBox>(*window_, "cbEyes")->currentText(), Q(c.Eyes));
    // Blank description entries are left out, not shown as empty lines: entries "a", "" and "b"
    // appear as two lines.
    QStringList description;
    for (const std::string& entry : c.Description)
      if (!entry.empty()) description << Q(entry);
    QCOMPARE(Child<QPlainTextEdit>(*window_, "moDescription")->toPlainText(), description.join(QLatin1Char('\n')));
    QVERIFY(!Child<QLineEdit>(*window_, "edtCareer")->text().isEmpty());
    QCOMPARE(Child<QPlainTextEdit>(*window_, "moPath")->toPlainText(), Q(c.CareerPathText));
    // The grid's boxes are named by a prefix and the characteristic, such as edtSPWS for the
    // starting WS, so one loop covers starter profile, advance scheme and current profile.
    for (int i = 0; i < ProfileSize; ++i) {
      const QString column = QString::fromLatin1(ProfileNames[i]);
      QString starter = QString::number(c.StarterProfile[i]);
      // The asterisk marks a starting value that was changed during generation, so a changed 31 is
      // shown as "31*".
      if (c.ProfileModified[i]) starter += QLatin1Char('*');
      QCOMPARE(Child<QLineEdit>(*window_, "edtSP" + column)->text(), starter);
      // A characteristic the career does not advance is shown as an empty cell, not as 0.
      QCOMPARE(Child<QLineEdit>(*window_, "edtAS" + column)->text(),
               c.AdvanceScheme[i] > 0 ? QString::number(c.AdvanceScheme[i]) : QString());
      QCOMPARE(Child<QLineEdit>(*window_, "edtCP" + column)->text(), QString::number(c.CurrentProfile[i]));
      QVERIFY(Child<QWidget>(*window_, "edtCP" + column)->isEnabled());
    }

    // Skills.
    auto* skills = Child<QListWidget>(*window_, "lbSkills");
    QVERIFY(skills->count() > 0);
    QCOMPARE(skills->item(0)->data(Qt::UserRole).toInt(), int(c.Skills[0]));

    // Miscellaneous.
    for (const char* label :
         {"lblCY10", "lblCYM", "lblCMPH", "lblSY10", "lblSYM", "lblSMPH", "lblRY10", "lblRYM", "lblRMPH"})
      QVERIFY2(!Child<QLabel>(*window_, label)->text().isEmpty(), label);
    // Twice the current M value: an M of 4 gives 8. Only this one figure is worked out here; the
    // other movement labels are just checked to be filled.
    QCOMPARE(Child<QLabel>(*window_, "lblCY10")->text(), QString::number(2 * c.CurrentProfile[M]));
    QVERIFY(!Child<QPlainTextEdit>(*window_, "moLanguages")->toPlainText().isEmpty());
    QCOMPARE(Child<QLineEdit>(*window_, "edtFatePoints")->text(), QString::number(c.FatePoints));
    QVERIFY(!Child<QLineEdit>(*window_, "edtPOB")->text().isEmpty());
    QCOMPARE(Child<QLineEdit>(*window_, "edtBirthday")->text(), Q(c.Birthday));
    QCOMPARE(Child<QLineEdit>(*window_, "edtParents")->text(), Q(ParentsText(c)));
    QCOMPARE(Child<QPlainTextEdit>(*window_, "moSiblings")->toPlainText(), Q(SiblingsText(c)));
    QCOMPARE(Child<QPlainTextEdit>(*window_, "moSpouse")->toPlainText(), Q(SpouseAndChildrenText(c)));
    // Class and level are joined without a space, so class B at level 3 would read "B3".
    QCOMPARE(Child<QLineEdit>(*window_, "edtSocialLevel")->text(), Q(c.SocialClass + std::to_string(c.SocialLevel)));
    QCOMPARE(Child<QPlainTextEdit>(*window_, "moPsychology")->toPlainText(), Q(c.Psychology));
    QVERIFY(Child<QWidget>(*window_, "cbReligion")->isEnabled());
    QVERIFY(Child<QAction>(*window_, "miPrint")->isEnabled());

    // A second NPC asks before overwriting; Clear empties the window again.
    prompts_->ExpectWarningYesNo(OverwriteQuestion, false);
    Child<QAction>(*window_, "miRandomNPC")->trigger();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    // c refers to the live record, so comparing it with the box shows that the two still agree
    // after the refused overwrite.
    QCOMPARE(Child<QLineEdit>(*window_, "edtName")->text(), Q(c.Name));
    // Moves to the last page first, so that the check for page 0 after Clear proves that Clear
    // went back there.
    Child<QTabWidget>(*window_, "pcMain")->setCurrentIndex(6);
    prompts_->ExpectWarningYesNo(ClearQuestion, true);
    Child<QPushButton>(*window_, "btnClear")->click();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QVERIFY(!window_->App().CharacterShown);
    QCOMPARE(Child<QTabWidget>(*window_, "pcMain")->currentIndex(), 0);
    QVERIFY(Child<QLineEdit>(*window_, "edtSPM")->text().isEmpty());
    QVERIFY(Child<QLabel>(*window_, "lblCY10")->text().isEmpty());
  }

  void nameFollowsTypedTextOnlyAndOtherFieldsStayInTheWindow() {
    Child<QPushButton>(*window_, "btnRandomNPC")->click();
    TCharacter& c = window_->App().Character;
    const int age = c.Age;
    auto* name = Child<QLineEdit>(*window_, "edtName");
    name->setFocus();
    // Selecting everything makes the first key replace the generated name instead of adding to it.
    name->selectAll();
    const std::string generatedName = c.Name;
    // Typing "Otto Brandt" takes eleven key presses. The count is taken before them to show that
    // they are folded into one step and not logged as eleven.
    const std::size_t stepsBefore = window_->App().Rolls.StepCount();
    QTest::keyClicks(name, QStringLiteral("Otto Brandt"));
    QCOMPARE(c.Name, std::string("Otto Brandt"));
    // The typing is one step of the roll log, which explains the name.
    const RollLog& rolls = window_->App().Rolls;
    QCOMPARE(rolls.StepCount(), stepsBefore + 1);
    // Gives a value when the last step holds a single change under "Rename". Its Before must be
    // the generated name, not the text as it stood one key earlier, which proves that the folded
    // step keeps its original starting point.
    const std::optional<FieldChange> typed = rolls.LastStepLoneChange("Rename");
    QVERIFY(typed.has_value());
    QCOMPARE(std::string(typed->Before), generatedName);
    QCOMPARE(std::string(typed->After), std::string("Otto Brandt"));
    QVERIFY(TitleText(*window_) != Q(TitleLine(c)));  // the caption follows when the focus leaves
    auto* ageBox = Child<QLineEdit>(*window_, "edtAge");
    ageBox->setFocus();
    QCOMPARE(TitleText(*window_), Q(TitleLine(c)));
    // Unlike the name, the age box is not written back to the record: the typed 9 stays in the
    // window alone.
    QTest::keyClicks(ageBox, QStringLiteral("9"));
    QCOMPARE(c.Age, age);
    // Text put in by the program is not written back.
    window_->DisplayCharacter();
    // Changes the record behind the box's back. Displaying it must put the new name in the box and
    // must not let the box's older text overwrite the record.
    c.Name = "Someone Else";
    window_->DisplayCharacter();
    QCOMPARE(name->text(), QStringLiteral("Someone Else"));
  }

  // A pasted text with a control character is refused whole; the name stays one line.
  void nameBoxRefusesControlCharacters() {
    Child<QPushButton>(*window_, "btnRandomNPC")->click();
    const TCharacter& c = window_->App().Character;
    const std::string before = c.Name;
    auto* name = Child<QLineEdit>(*window_, "edtName");
    name->setFocus();
    // Puts the cursor at the end without selecting, so each paste would append. With a selection,
    // an accepted paste would replace the name instead.
    name->end(false);
    QString controls;
    // Codes 0 to 0x1F and 0x7F give 33 characters, each pasted between two plain words. Comparing
    // the box with the old name after each paste catches a filter that drops just the control
    // character and keeps "OttoBrandt".
    for (char16_t control = 0; control < 0x20; ++control) controls += QChar(control);
    controls += QChar(0x7F);
    for (const QChar control : controls) {
      QApplication::clipboard()->setText(QStringLiteral("Otto") + control + QStringLiteral("Brandt"));
      name->paste();
      QCOMPARE(name->text(), Q(before));
    }
    QCOMPARE(c.Name, before);
    // The counterpart: the same paste without a control character is taken, so the refusals above
    // are due to the character and not to pasting as such.
    QApplication::clipboard()->setText(QStringLiteral(" Brandt"));
    name->paste();
    QCOMPARE(c.Name, before + " Brandt");
  }

  void religionRule() {
    Child<QPushButton>(*window_, "btnRandomNPC")->click();
    TCharacter& c = window_->App().Character;
    auto* religion = Child<QComboBox>(*window_, "cbReligion");
    auto* alignment = Child<QComboBox>(*window_, "cbAlignment");

    // Solkan for a Neutral character, refused: nothing changes and the list goes back.
    c.Alignment = Neutral;
    c.Religion = NoReligion;
    // The record is changed directly, so the controls have to be refreshed before the choice is
    // made.
    window_->DisplayCharacter();
    prompts_->ExpectConfirmYesNo(ReligionQuestion(Solkan, Neutral), false);
    // setCurrentIndex() does not emit activated(), which Qt sends only when the user picks an
    // entry. The test therefore sets the index and emits the signal itself to stand in for the
    // pick.
    religion->setCurrentIndex(Solkan);
    emit religion->activated(Solkan);
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QCOMPARE(c.Religion, NoReligion);
    QCOMPARE(c.Alignment, Byte(Neutral));
    QCOMPARE(religion->currentIndex(), -1);
    QCOMPARE(alignment->currentText(), QStringLiteral("Neutral"));

    // Accepted: Solkan, and Law shown.
    prompts_->ExpectConfirmYesNo(ReligionQuestion(Solkan, Neutral), true);
    religion->setCurrentIndex(Solkan);
    emit religion->activated(Solkan);
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    // Accepting changes two fields at once: the religion becomes Solkan and the Neutral alignment
    // becomes Law, and the alignment box has to follow.
    QCOMPARE(c.Religion, Byte(Solkan));
    QCOMPARE(c.Alignment, Byte(Law));
    QCOMPARE(alignment->currentText(), QStringLiteral("Law"));

    // Khorne for a Chaotic character asks nothing.
    c.Alignment = Chaos;
    window_->DisplayCharacter();
    // No question is queued for this pick, so one asked here would not be as scripted and would
    // show up in cleanup().
    religion->setCurrentIndex(Khorne);
    emit religion->activated(Khorne);
    QCOMPARE(c.Religion, Byte(Khorne));
    QCOMPARE(religion->currentIndex(), int(Khorne));
    QCOMPARE(alignment->currentText(), QStringLiteral("Chaos"));
  }

  // The window as a keyboard and screen-reader user meets it, empty and with a character: every
  // control named, no name twice, Tab through every enabled control in the order of the page. A
  // combo box is named by its label and holds its entry as its value, a cell of the grid by its
  // row and column, a tick by its column; each control's status-bar hint is its description.
  void everyControlIsNamedAndReachedByTab() {
    // Checked empty and again with a character, because many controls are disabled at first and
    // become part of the Tab order only once a character is shown.
    VERIFY_ACCESSIBLE(*window_, kilnmark::testing::TabOrder::FollowsTheLayout);
    QVERIFY(ShowNpcWithCareer());
    VERIFY_ACCESSIBLE(*window_, kilnmark::testing::TabOrder::FollowsTheLayout);

    const auto accessible = [this](const char* name) {
      return QAccessible::queryAccessibleInterface(Child<QWidget>(*window_, name));
    };
    // One or two examples of each naming rule: a box named by its label, a grid cell by row and
    // column, a tick by its column, and a memo and a list by their captions.
    const std::pair<const char*, const char*> names[] = {{"cbRace", "Race"},
                                                         {"cbHair", "Hair"},
                                                         {"cbReligion", "Religion"},
                                                         {"edtSPWS", "Starter Profile WS"},
                                                         {"edtATFel", "Advances Taken Fel"},
                                                         {"chkWS", "Advance WS"},
                                                         {"edtPOB", "Place of Birth"},
                                                         {"moSpouse", "Spouse & Children"},
                                                         {"lbSkills", "Skills:"}};
    for (const auto& [control, name] : names)
      QCOMPARE(accessible(control)->text(QAccessible::Name), QLatin1String(name));
    QCOMPARE(accessible("cbRace")->text(QAccessible::Value), Child<QComboBox>(*window_, "cbRace")->currentText());
    // Guards the comparison above, which two empty strings would also pass.
    QVERIFY(!Child<QComboBox>(*window_, "cbRace")->currentText().isEmpty());
    for (QWidget* control : window_->findChildren<QWidget*>())
      if (!control->statusTip().isEmpty())
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description), control->statusTip());
  }

  // Advance without a mouse: Tab reaches the tick of a characteristic, Space ticks it, Alt+A takes it.
  void advancesAreTakenFromTheKeyboard() {
    TCharacter& c = ShowWatchman();
    // Looks for the first characteristic the career advances, since the scheme comes from the
    // career rules and not from this test. The loop stops at the first hit because its condition
    // requires advanced to be still negative.
    int advanced = -1;
    for (int i = 0; i < ProfileSize && advanced < 0; ++i)
      if (c.AdvanceScheme[i] > 0) advanced = i;
    QVERIFY(advanced >= 0);
    auto* tick = Child<QCheckBox>(*window_, "chk" + QString::fromLatin1(ProfileNames[advanced]));
    window_->activateWindow();
    // Focus and key events depend on the window being active, and activation arrives through the
    // event loop, so the test waits for it before it sends Tab.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    Child<QLineEdit>(*window_, "edtName")->setFocus(Qt::TabFocusReason);
    // The limit of 100 presses keeps an unreachable tick from looping forever. The comparison
    // after the loop then fails and shows where the focus ended.
    for (int presses = 0; presses < 100 && QApplication::focusWidget() != tick; ++presses)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tick);
    QTest::keyClick(tick, Qt::Key_Space);
    QVERIFY(tick->isChecked());
    prompts_->ExpectConfirmYesNo(TakeAdvancesQuestion, true);
    // The access key presses the button and lets it go a moment later, as a click by hand.
    QTest::keyClick(window_->windowHandle(), Qt::Key_A, Qt::AltModifier);
    // Checks repeatedly while the event loop runs. Comparing at once would see the old value,
    // because the button's click comes after the key press has returned.
    QTRY_COMPARE(c.AdvancesTaken[advanced], c.AdvanceScheme[advanced]);
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
  }

  // A Watchman filled by hand: the Advance button, Acquire Skill, the skill description and the
  // exits box work on the record and redraw only the parts they change, so what the user typed
  // elsewhere stays.
  void advancesSkillsAndExitsOfAHandFilledCharacter() {
    TCharacter& c = ShowWatchman();
    QCOMPARE(TitleText(*window_), QStringLiteral("Hans Weber, Human, Male, ") + Q(CareerName(CareerWatchman)));
    QCOMPARE(Child<QLineEdit>(*window_, "edtSPWS")->text(), QStringLiteral("31*"));
    QCOMPARE(Child<QLineEdit>(*window_, "edtCareer")->text(), Q(CareerName(CareerWatchman)));
    const QString typedHeight = QStringLiteral("6' 2\"");
    const QString typedPsychology = QStringLiteral("Afraid of horses");
    // These texts are put into the boxes but not into the record. A command that redrew the whole
    // window would replace them with the record's values, which is what the checks after Acquire
    // Skill look for.
    Child<QLineEdit>(*window_, "edtHeight")->setText(typedHeight);
    Child<QPlainTextEdit>(*window_, "moPsychology")->setPlainText(typedPsychology);

    int advanced = -1;
    for (int i = 0; i < ProfileSize && advanced < 0; ++i)
      if (c.AdvanceScheme[i] > 0) advanced = i;
    QVERIFY(advanced >= 0);
    const QString column = QString::fromLatin1(ProfileNames[advanced]);
    auto* tick = Child<QCheckBox>(*window_, "chk" + column);
    tick->setChecked(true);
    prompts_->ExpectConfirmYesNo(TakeAdvancesQuestion, false);
    Child<QPushButton>(*window_, "btnAdvance")->click();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    // A refused advance keeps the tick, so the user does not have to set it again, and leaves the
    // taken column empty.
    QVERIFY(tick->isChecked());
    QVERIFY(Child<QLineEdit>(*window_, "edtAT" + column)->text().isEmpty());
    prompts_->ExpectConfirmYesNo(TakeAdvancesQuestion, true);
    Child<QPushButton>(*window_, "btnAdvance")->click();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QVERIFY(!tick->isChecked());
    QCOMPARE(Child<QLineEdit>(*window_, "edtAT" + column)->text(), QString::number(c.AdvanceScheme[advanced]));
    // With nothing taken before, the new value is the starting value plus the scheme's: a start of
    // 31 and an advance of 10 would show 41.
    QCOMPARE(Child<QLineEdit>(*window_, "edtCP" + column)->text(),
             QString::number(c.StarterProfile[advanced] + c.AdvanceScheme[advanced]));
    QCOMPARE(c.AdvancesTaken[advanced], c.AdvanceScheme[advanced]);

    // Acquire Skill moves the selected career skill to the end of the skills.
    Child<QTabWidget>(*window_, "pcMain")->setCurrentIndex(1);
    auto* skills = Child<QListWidget>(*window_, "lbSkills");
    auto* careerSkills = Child<QListWidget>(*window_, "lbCareerSkills");
    Child<QPushButton>(*window_, "btnCareerSkills")->click();  // nothing selected: nothing happens
    QCOMPARE(careerSkills->count(), 1);
    // The Watchman has one career skill, Mining, and one skill, Night Vision. Acquiring moves the
    // first behind the second, so the career list goes from 1 row to 0, the skills go from 1 to 2,
    // and Mining is found in row 1.
    careerSkills->setCurrentRow(0);
    Child<QPushButton>(*window_, "btnCareerSkills")->click();
    QCOMPARE(careerSkills->count(), 0);
    QCOMPARE(skills->count(), 2);
    QCOMPARE(skills->item(1)->data(Qt::UserRole).toInt(), int(SkillMining));
    QCOMPARE(skills->item(1)->text(), Q(std::string(SkillName(SkillMining))));
    QVERIFY(HasCode(SkillMining, c.Skills));
    QCOMPARE(CodeCount(c.CareerSkills), std::size_t{0});
    // The typed height and psychology survived both the advance and the acquisition, so each
    // command redrew its own part of the window.
    QCOMPARE(Child<QLineEdit>(*window_, "edtHeight")->text(), typedHeight);
    QCOMPARE(Child<QPlainTextEdit>(*window_, "moPsychology")->toPlainText(), typedPsychology);

    // A click on a skill shows its description.
    QVERIFY(skills->isVisible());
    // The click goes to the viewport, because that is the widget that receives mouse events for
    // the rows, and visualItemRect() is given in its coordinates. The list must be visible for the
    // rectangle to be usable, hence the check before.
    QTest::mouseClick(skills->viewport(), Qt::LeftButton, {}, skills->visualItemRect(skills->item(0)).center());
    QCOMPARE(Child<QPlainTextEdit>(*window_, "moSkillDesc")->toPlainText(), Q(SkillDescription(SkillNightVision)));

    // The exits box is filled when it is entered, with no selection.
    Child<QTabWidget>(*window_, "pcMain")->setCurrentIndex(0);
    auto* exits = Child<QComboBox>(*window_, "cbExits");
    QCOMPARE(exits->count(), 0);
    // Gaining the focus is what fills the box; the count of 0 just before shows that displaying
    // the character did not. The page is switched first because a widget on a hidden page cannot
    // take the focus at once.
    exits->setFocus();
    const std::vector<PickerEntry> expected = CareerExitEntries(c);
    QVERIFY(!expected.empty());
    QCOMPARE(exits->count(), int(expected.size()));
    QCOMPARE(exits->currentIndex(), -1);
    QCOMPARE(exits->itemText(0), Q(expected[0].Text));
    QCOMPARE(exits->itemData(0).toInt(), expected[0].Code);

    // Choosing an exit asks, changes career and lists the new career's exits.
    const int next = expected[0].Code;
    prompts_->ExpectConfirmYesNo(ChangeCareerQuestion(CareerWatchman, static_cast<Byte>(next)), true)
        .ExpectConfirmYesNo(CompleteCareerQuestion, false);
    exits->setCurrentIndex(0);
    emit exits->activated(0);
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QCOMPARE(c.Career, Byte(next));
    QCOMPARE(Child<QLineEdit>(*window_, "edtCareer")->text(), Q(CareerName(static_cast<Byte>(next))));
    // The list is rebuilt from the changed record without the box being entered again, so c is
    // read afresh instead of using the earlier entries.
    QCOMPARE(exits->count(), int(CareerExitEntries(c).size()));
    QCOMPARE(TitleText(*window_), Q(TitleLine(c)));
  }

  // An exit chosen from the open list, as the user chooses one, changes the career: the list
  // closing gives the focus back to the box, and the box must not fill itself afresh under the
  // choice.
  void anExitChosenFromTheOpenListChangesTheCareer_data() {
    QTest::addColumn<bool>("byMouse");
    // Mouse and keyboard close the list along different paths, and the focus returns to the box in
    // both, so each gets its own row and a fresh window.
    QTest::newRow("clicked") << true;
    QTest::newRow("keys") << false;
  }

  void anExitChosenFromTheOpenListChangesTheCareer() {
    QFETCH(bool, byMouse);
    TCharacter& c = ShowWatchman();
    auto* exits = Child<QComboBox>(*window_, "cbExits");
    const std::vector<PickerEntry> offered = CareerExitEntries(c);
    QVERIFY(offered.size() >= 2);
    // The second entry, so the keyboard row has to move off the one that Home lands on. This is
    // why at least two exits are required above.
    const int chosen = 1;
    const auto next = static_cast<Byte>(offered[chosen].Code);

    prompts_->ExpectConfirmYesNo(ChangeCareerQuestion(CareerWatchman, next), true)
        .ExpectConfirmYesNo(CompleteCareerQuestion, false);
    if (byMouse) {
      // A real click opens the list, and the test waits until it is visible, because its rows have
      // no usable positions before that.
      QTest::mouseClick(exits, Qt::LeftButton);
      QTRY_VERIFY(exits->view()->isVisible());
      // The pointer moves down to the entry before the click, as a hand does.
      QAbstractItemView* list = exits->view();
      const QPoint entry = list->visualRect(list->model()->index(chosen, 0)).center();
      QTest::mouseMove(list->viewport(), entry);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
    } else {
      exits->setFocus(Qt::TabFocusReason);
      QTest::keyClick(exits, Qt::Key_F4);
      QTRY_VERIFY(exits->view()->isVisible());
      // Home gives a known starting row whatever was current when the list opened; one Down then
      // reaches row 1.
      QTest::keyClick(exits->view(), Qt::Key_Home);
      for (int row = 0; row < chosen; ++row) QTest::keyClick(exits->view(), Qt::Key_Down);
      QTest::keyClick(exits->view(), Qt::Key_Return);
    }
    // The list closes through the event loop, and the choice and its questions come with it.
    // Waiting here keeps the checks below from running too early.
    QTRY_VERIFY(!exits->view()->isVisible());
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QCOMPARE(c.Career, next);
    QCOMPARE(Child<QLineEdit>(*window_, "edtCareer")->text(), Q(CareerName(next)));
  }

  // After an acquisition no career skill is selected, so a second click takes nothing the user
  // did not choose; the description shows the selected skill, or asks for one.
  void acquireSkillLeavesNothingSelected() {
    TCharacter& c = window_->App().Character;
    ResetCharacter(c);
    c.Generated = true;
    // Three skills, so that after one is acquired two remain that a second click could take by
    // mistake.
    for (const Byte skill : {SkillMining, SkillSwim, SkillRiverLore})
      AddCode(skill, c.CareerSkills, CareerSkillSlots - 1);
    window_->DisplayCharacter();
    Child<QTabWidget>(*window_, "pcMain")->setCurrentWidget(Child<QWidget>(*window_, "tsSkills"));
    auto* skills = Child<QListWidget>(*window_, "lbSkills");
    auto* careerSkills = Child<QListWidget>(*window_, "lbCareerSkills");
    auto* acquire = Child<QPushButton>(*window_, "btnCareerSkills");
    auto* description = Child<QPlainTextEdit>(*window_, "moSkillDesc");
    // Clicks the middle of a row as a user would, so selection, current row and description change
    // through the list's own signals and not through calls from the test.
    const auto click = [](QListWidget* list, int row) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };

    click(careerSkills, 0);
    QCOMPARE(description->toPlainText(), Q(SkillDescription(SkillMining)));
    acquire->click();
    QVERIFY(careerSkills->selectedItems().isEmpty());
    QCOMPARE(careerSkills->currentRow(), -1);
    QCOMPARE(description->toPlainText(), QString::fromUtf8(NoSkillSelectedText));
    // The second click finds nothing selected and must do nothing: the career list stays at 3 - 1
    // = 2 and the skills at 1.
    acquire->click();
    QCOMPARE(careerSkills->count(), 2);
    QCOMPARE(CodeCount(c.Skills), std::size_t{1});

    // The keys move the selection, and the description with it.
    careerSkills->setFocus();
    // From no current row, Down must select exactly one skill. Its code is read from the selected
    // item, so the check does not depend on which row that is.
    QTest::keyClick(careerSkills, Qt::Key_Down);
    QCOMPARE(careerSkills->selectedItems().size(), 1);
    QCOMPARE(description->toPlainText(), Q(SkillDescription(ItemSkill(careerSkills->selectedItems().first()))));

    // One skill is selected across both lists: the one whose description is shown.
    click(skills, 0);
    QVERIFY(careerSkills->selectedItems().isEmpty());
    QCOMPARE(description->toPlainText(), Q(SkillDescription(SkillMining)));
    acquire->click();
    QCOMPARE(careerSkills->count(), 2);
  }

  // A drop-down list that closes over another control leaves in the status bar what hovering
  // there shows. The fixture is a desktop that told the combo box nothing when its list opened, so
  // that the combo box's own hint is still up when the list closes.
  void dropDownClosingShowsTheHintUnderThePointer_data() {
    QTest::addColumn<QString>("under");
    QTest::addColumn<QString>("hint");
    // A label without a hint: the status bar has to be cleared, not left with the combo box's
    // text. The other row expects the name box's own hint instead.
    QTest::newRow("a label") << QStringLiteral("lblPath") << QString();
    QTest::newRow("the name") << QStringLiteral("edtName")
                              << QStringLiteral("Enter name or double click for name generator");
  }

  void dropDownClosingShowsTheHintUnderThePointer() {
    QFETCH(QString, under);
    QFETCH(QString, hint);
    auto* race = Child<QComboBox>(*window_, "cbRace");
    auto* status = Child<QStatusBar>(*window_, "sbMain");
    QTest::mouseMove(Child<QWidget>(*window_, under));
    // Sent by hand to put the combo box's hint in the status bar, and checked at once. Without
    // that, an empty message at the end could simply mean that no hint had ever been shown.
    QStatusTipEvent raceHint(race->statusTip());
    QCoreApplication::sendEvent(race, &raceHint);
    QCOMPARE(status->currentMessage(), race->statusTip());
    race->showPopup();
    QTRY_VERIFY(race->view()->isVisible());
    race->hidePopup();
    // Compared directly after hidePopup(), without waiting, so the hint has to be right by the
    // time the list has closed.
    QCOMPARE(status->currentMessage(), hint);
  }

  void doubleClickOnTheNameRenames() {
    TCharacter& c = window_->App().Character;
    // The race is fixed to Halfling because the accepted rename further down expects a rolled name
    // and queues no answer for a picker.
    GenerateRandomNpc(window_->App(), {Halfling, Female});
    window_->DisplayCharacter();
    const std::string oldName = c.Name;
    auto* name = Child<QLineEdit>(*window_, "edtName");

    prompts_->ExpectConfirmYesNo(RenameQuestion, false);
    QTest::mouseDClick(name, Qt::LeftButton);
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QCOMPARE(c.Name, oldName);

    // A Halfling's new name is rolled: no name picker.
    prompts_->ExpectConfirmYesNo(RenameQuestion, true);
    QTest::mouseDClick(name, Qt::LeftButton);
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QVERIFY(!c.Name.empty());
    QCOMPARE(name->text(), Q(c.Name));
    // The new name came from the program, so the box must not count it as text the user typed.
    QVERIFY(!name->isModified());
    QCOMPARE(TitleText(*window_), Q(TitleLine(c)));
  }

  void saveAsWhileEmpty() {
    // One warning for each of the three formats, in the order the items are triggered below.
    prompts_->ExpectWarning(NoCharacterToSaveMessage)
        .ExpectWarning(NoCharacterToSaveMessage)
        .ExpectWarning(NoCharacterToSaveMessage);
    Child<QAction>(*window_, "miSaveAsText")->trigger();
    Child<QAction>(*window_, "miSaveAsHtml")->trigger();
    Child<QAction>(*window_, "miSaveAsPdf")->trigger();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    // The check for a character comes before the file dialog: the user is not asked for a path
    // that could not be used.
    QVERIFY(prompts_->SaveRequests().empty());
  }

  void saveAsTextWritesTheSheetAndRemembersTheFolder() {
    QVERIFY(ShowNpcWithCareer());
    const TCharacter& c = window_->App().Character;
    // The folder is created first so the write can succeed. It also differs from the test's own
    // folder, so the remembered folder can be told apart from a default.
    QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("sheets")));
    const QString path = folder_.filePath(QStringLiteral("sheets/hero.txt"));
    prompts_->ExpectSavePath(c.Name + ".txt", path.toStdString());
    Child<QAction>(*window_, "miSaveAsText")->trigger();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();

    // A reference to the prompts' own list, which is why its size is 1 here and 2 after the second
    // dialog below.
    const std::vector<SaveDialogRequest>& requests = prompts_->SaveRequests();
    QCOMPARE(requests.size(), std::size_t{1});
    QCOMPARE(Q(requests[0].DefaultSuffix), QStringLiteral("txt"));
    // No folder has been stored yet, so the first dialog is given none.
    QVERIFY(requests[0].StartFolder.empty());
    QFile sheet(path);
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    QCOMPARE(sheet.readAll().toStdString(), CharacterSheetText(c));

    const QString folder = folder_.filePath(QStringLiteral("sheets")) + QLatin1Char('/');
    // A separate QSettings reads the file on disk, so this checks what was written and not what
    // the window holds in memory. The stored folder ends with a slash.
    QSettings written(settingsPath_, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("Directories/Save")).toString(), folder);

    // The next dialog starts there and proposes the HTML name; cancelled, it writes nothing.
    prompts_->ExpectSavePath(c.Name + ".htm", std::nullopt);
    Child<QAction>(*window_, "miSaveAsHtml")->trigger();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QCOMPARE(requests.size(), std::size_t{2});
    QCOMPARE(Q(requests[1].StartFolder), folder);
    // The cancelled dialog left just the text file behind, with no empty HTML file.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("hero.txt")});
  }

  // The program's own dialog, accepted with the name it proposes: a name with quotes and a slash
  // is written as one file in the chosen folder, not as the quoted part or in a sub-folder.
  void saveAsDialogKeepsTheProposedNameAsOneFile() {
    // This test builds its own window because it needs the desktop prompts with a real file dialog
    // instead of scripted answers. The window is declared after the state, prompts, picker and
    // folder it works with, so it is destroyed before them.
    QTemporaryDir ownFolder;
    TfrmPicker picker;
    QtPrompts desktopPrompts(picker);
    AppState ownApp(*dice_, desktopPrompts);
    const std::unique_ptr<TfrmMain> window = OpenTestWindow(ownApp, ownFolder);
    QVERIFY(window != nullptr);
    // The prompts are needed to build the state, and the state to build the window, so the parent
    // can be set only now.
    desktopPrompts.SetParent(window.get());
    Child<QPushButton>(*window, "btnRandomNPC")->click();
    QVERIFY(window->App().CharacterShown);
    TCharacter& c = window->App().Character;
    c.Name = "The \"Red\" One/Two";
    window->DisplayCharacter();
    const QString sheets = ownFolder.filePath(QStringLiteral("sheets"));
    QVERIFY(QDir(ownFolder.path()).mkpath(QStringLiteral("sheets")));

    ModalScript script;
    script.Then<QFileDialog>([&](QFileDialog& dialog) {
      // Only the folder is changed. The proposed file name stays as the program set it, which is
      // the point of the test.
      dialog.setDirectory(sheets);
      // accept() is a protected slot of QFileDialog, so it is called by name through the
      // meta-object.
      QMetaObject::invokeMethod(&dialog, "accept");
    });
    Child<QAction>(*window, "miSaveAsText")->trigger();
    VERIFY_SCRIPT_FINISHED(script);

    // Quotes and slash each become an underscore. Folders and hidden entries are listed too, so a
    // sub-folder made from the part before the slash would show up as a second entry.
    QCOMPARE(QDir(sheets).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("The _Red_ One_Two.txt")});
    QFile sheet(sheets + QStringLiteral("/The _Red_ One_Two.txt"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    QCOMPARE(sheet.readAll().toStdString(), CharacterSheetText(c));
  }

  // Saved, cleared and opened again, the character comes back in every control and caption.
  void saveThenOpenRestoresEveryControl() {
    QVERIFY(ShowNpcWithCareer());
    TCharacter& c = window_->App().Character;
    int advanced = -1;
    for (int i = 0; i < ProfileSize && advanced < 0; ++i)
      if (c.AdvanceScheme[i] > 0) advanced = i;
    QVERIFY(advanced >= 0);
    // Taking an advance first gives the file more to carry than a fresh NPC: advances taken and a
    // current profile that differs from the starting one.
    Child<QCheckBox>(*window_, "chk" + QString::fromLatin1(ProfileNames[advanced]))->setChecked(true);
    prompts_->ExpectConfirmYesNo(TakeAdvancesQuestion, true);
    Child<QPushButton>(*window_, "btnAdvance")->click();
    QVERIFY(window_->isWindowModified());

    const QString path = folder_.filePath(QStringLiteral("hero.kilnmark"));
    prompts_->ExpectSavePath(c.Name + ".kilnmark", path.toStdString());
    Child<QAction>(*window_, "miSave")->trigger();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QVERIFY(!window_->isWindowModified());
    Child<QTabWidget>(*window_, "pcMain")->setCurrentIndex(0);
    // Taken after saving, since saving changes what is shown as modified, and compared with the
    // window after opening. The title is kept raw, with its placeholder.
    const QStringList shown = ControlStates(*window_);
    const QString title = window_->windowTitle();

    prompts_->ExpectWarningYesNo(ClearQuestion, true);
    Child<QPushButton>(*window_, "btnClear")->click();
    // Makes sure that Clear really changed the controls. Otherwise the equality after opening
    // would hold even if opening did nothing.
    QVERIFY(ControlStates(*window_) != shown);
    prompts_->ExpectOpenPath("Kilnmark characters", path.toStdString());
    Child<QAction>(*window_, "miOpen")->trigger();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QCOMPARE(ControlStates(*window_), shown);
    QCOMPARE(window_->windowTitle(), title);
    QVERIFY(!window_->isWindowModified());
  }

  // Changes to a character from a file show in the title; replacing or closing it asks
  // Save / Discard / Cancel, and Open Recent brings the file back.
  void unsavedChangesAreMarkedAndAskedAbout() {
    QVERIFY(ShowNpcWithCareer());
    const std::string saved = window_->App().Character.Name;
    const QString path = folder_.filePath(QStringLiteral("otto.kilnmark"));
    prompts_->ExpectSavePath(saved + ".kilnmark", path.toStdString());
    Child<QAction>(*window_, "miSaveAsCharacter")->trigger();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QVERIFY(!window_->isWindowModified());

    auto* name = Child<QLineEdit>(*window_, "edtName");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Otto Brandt"));
    QVERIFY(window_->isWindowModified());

    // Queued before the button is pressed. Cancel has to stop the whole command, so the typed name
    // and the modified mark are both still there afterwards.
    prompts_->ExpectSaveDiscardCancel("Save the changes to otto.kilnmark?", SaveChoice::Cancel);
    Child<QPushButton>(*window_, "btnRandomNPC")->click();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QCOMPARE(name->text(), QStringLiteral("Otto Brandt"));
    QVERIFY(window_->isWindowModified());

    // Discard lets Clear go on without saving. That the file on disk was left alone is seen below,
    // when Open Recent brings back the saved name.
    prompts_->ExpectSaveDiscardCancel("Save the changes to otto.kilnmark?", SaveChoice::Discard);
    Child<QPushButton>(*window_, "btnClear")->click();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QVERIFY(!window_->App().CharacterShown);
    QVERIFY(!window_->isWindowModified());

    QMenu* recent = Child<QMenu>(*window_, "miOpenRecent");
    // The signal Qt sends before showing a menu is emitted by hand, so the recent files are
    // brought up to date without the menu being opened.
    emit Child<QMenu>(*window_, "miFile")->aboutToShow();
    QCOMPARE(recent->actions().size(), 1);
    // The number is the entry's access key. The caption has the bare file name and the status tip
    // the full path, which tells files of the same name apart.
    QCOMPARE(recent->actions().at(0)->text(), QStringLiteral("&1 otto.kilnmark"));
    QCOMPARE(recent->actions().at(0)->statusTip(), path);
    recent->actions().at(0)->trigger();
    QCOMPARE(name->text(), Q(saved));

    QTest::keyClicks(name, QStringLiteral(" the Second"));
    // No save path is queued: the character already belongs to a file, so Save writes there
    // without a dialog and the window then closes.
    prompts_->ExpectSaveDiscardCancel("Save the changes to otto.kilnmark?", SaveChoice::Save);
    QVERIFY(window_->close());
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    TCharacter onDisk;
    // The loader returns no value on success and a problem text otherwise. Reading the file into a
    // second character checks the disk and not the window's record.
    QCOMPARE(LoadCharacterFile(path.toStdString(), onDisk), std::nullopt);
    QCOMPARE(Q(onDisk.Name), name->text());
  }

  // The caption stays the title line; the window system and the status bar learn the file.
  void theWindowNamesTheFileOfItsCharacter() {
    QVERIFY(ShowNpcWithCareer());
    const QString title = TitleText(*window_);
    // A generated character belongs to no file until it is saved, and Clear drops the link again,
    // as checked below.
    QCOMPARE(window_->windowFilePath(), QString());
    const QString path = folder_.filePath(QStringLiteral("otto.kilnmark"));
    prompts_->ExpectSavePath(window_->App().Character.Name + ".kilnmark", path.toStdString());
    Child<QAction>(*window_, "miSaveAsCharacter")->trigger();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QCOMPARE(window_->windowFilePath(), path);
    QCOMPARE(TitleText(*window_), title);
    QCOMPARE(window_->statusBar()->currentMessage(), QStringLiteral("Saved ") + path);

    prompts_->ExpectWarningYesNo(ClearQuestion, true);
    Child<QPushButton>(*window_, "btnClear")->click();
    QCOMPARE(window_->windowFilePath(), QString());
    window_->OpenCharacterFile(path);
    QCOMPARE(window_->windowFilePath(), path);
    QCOMPARE(window_->statusBar()->currentMessage(), QStringLiteral("Opened ") + path);
  }

  // Named on the command line with others, the first file opens and one message names the rest.
  void theFirstOfSeveralFilesAtStartOpensAndTheOthersAreNamed() {
    QVERIFY(ShowNpcWithCareer());
    const QString path = folder_.filePath(QStringLiteral("otto.kilnmark"));
    prompts_->ExpectSavePath(window_->App().Character.Name + ".kilnmark", path.toStdString());
    Child<QAction>(*window_, "miSaveAsCharacter")->trigger();
    prompts_->ExpectWarningYesNo(ClearQuestion, true);
    Child<QPushButton>(*window_, "btnClear")->click();
    prompts_->ExpectInformation("Kilnmark opens one character file at a time; not opened: b.kilnmark, c.kilnmark");
    // The two other names need no files behind them, since they are only listed in the message.
    // The window was cleared first, so opening does not ask about overwriting.
    window_->OpenFilesAtStart({path, QStringLiteral("b.kilnmark"), QStringLiteral("c.kilnmark")});
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QCOMPARE(Q(window_->App().CharacterPath), path);
    // The first argument is the program's own name and is dropped, and so is the option with
    // dashes; the two files keep their order. The extra parentheses around the list keep the macro
    // from splitting it at its comma.
    QCOMPARE(kilnmark::FilesToOpenAtStart({QStringLiteral("kilnmark"), QStringLiteral("a.kilnmark"),
                                           QStringLiteral("--reverse"), QStringLiteral("b.kilnmark")}),
             (QStringList{QStringLiteral("a.kilnmark"), QStringLiteral("b.kilnmark")}));
  }

  void aBadFileIsNamedAndTheShownCharacterStays() {
    QVERIFY(ShowNpcWithCareer());
    const QStringList shown = ControlStates(*window_);
    const QString title = window_->windowTitle();
    const QString bad = folder_.filePath(QStringLiteral("Eva.kilnmark"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The text stops inside an open array, so it has the beginning of a character file but cannot
    // be parsed.
    file.write(R"({"Format": "Kilnmark character", "FormatVersion": 1, "Character": [)");
    file.close();
    const QString problem = OpenProblem(bad);
    // Confirms that the loader reported a problem and that it names the file without its folder.
    // The fallback "opened" would fail here.
    QVERIFY2(problem.startsWith(QLatin1String("Cannot open Eva.kilnmark: ")), qPrintable(problem));

    prompts_->ExpectOpenPath("Kilnmark characters", bad.toStdString())
        .ExpectWarningYesNo(OpenOverwriteQuestion, true)
        .ExpectWarning(problem.toStdString());
    Child<QAction>(*window_, "miOpen")->trigger();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    // The user had agreed to overwrite, yet a file that cannot be read must leave every control
    // and the title as they were.
    QCOMPARE(ControlStates(*window_), shown);
    QCOMPARE(window_->windowTitle(), title);
    emit Child<QMenu>(*window_, "miFile")->aboutToShow();
    // A file that failed to open is not added to the recent ones, so with nothing to list the
    // sub-menu stays disabled.
    QVERIFY(!Child<QMenu>(*window_, "miOpenRecent")->isEnabled());
  }

  // A dropped character file opens once the drop is over; other dropped files are not taken.
  void aDroppedCharacterFileOpens() {
    const QString path = folder_.filePath(QStringLiteral("dropped.kilnmark"));
    // The dropped character is made by a state with its own dice and prompts, so what the window
    // shows at the end can only have come from the file.
    SplitMix64Dice dice(12);
    kilnmark::testing::AcceptingPrompts accepting;
    AppState maker(dice, accepting);
    GenerateRandomNpc(maker);
    QVERIFY(WriteCharacterFile(maker.Character, path.toStdString()).Ok);

    // The text file is tried first, while the window is empty. If it were opened after all, the
    // check for no character in the second round would fail.
    for (const QString& dropped : {folder_.filePath(QStringLiteral("sheet.txt")), path}) {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(dropped)});
      const QPoint centre = window_->rect().center();
      QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(window_.get(), &enter);
      QCOMPARE(enter.isAccepted(), dropped == path);
      QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(window_.get(), &drop);
      // Right after the drop nothing is open yet, for either file. Opening waits for the event
      // loop, so it does not run inside the drop itself, and the processEvents() call below lets
      // it happen.
      QVERIFY(!window_->App().CharacterShown);
      QCoreApplication::processEvents();
    }
    QVERIFY(window_->App().CharacterShown);
    // Comparing the two characters as file text covers everything the format stores, without
    // listing fields here.
    QCOMPARE(CharacterFileText(window_->App().Character), CharacterFileText(maker.Character));
  }

  void printToAPdfPrinterGivesOnePage() {
    QVERIFY(ShowNpcWithCareer());
    Child<QTabWidget>(*window_, "pcMain")->setCurrentIndex(6);
    const QString pdf = folder_.filePath(QStringLiteral("window.pdf"));
    // Installed just before the click; makePrinter then hands it to the window, and printer_ is
    // null again.
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdf);
    Child<QPushButton>(*window_, "btnPrint")->click();

    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // Counts page objects by the character that follows the word: newline, space or slash. The
    // page tree's "/Type /Pages" matches none of these and is not counted.
    QCOMPARE(bytes.count(QByteArrayLiteral("/Type /Page\n")) + bytes.count(QByteArrayLiteral("/Type /Page ")) +
                 bytes.count(QByteArrayLiteral("/Type /Page/")),
             1);
    QVERIFY(bytes.contains("/Image"));

    // The printed image is the active page with the status bar, without the menu bar.
    const QImage image = window_->ClientAreaImage();
    QCOMPARE(image.height(),
             Child<QTabWidget>(*window_, "pcMain")->height() + Child<QStatusBar>(*window_, "sbMain")->height());
    QCOMPARE(Child<QTabWidget>(*window_, "pcMain")->currentIndex(), 6);
  }

  // Save As > PDF proposes the name as the other Save As items do and writes the paper sheet on
  // the stored page layout.
  void saveAsPdfWritesThePaperSheet() {
    const TCharacter& c = ShowWatchman();
    // ShowWatchman() fills and displays the record but does not itself set this flag, and the
    // commands treat the window as empty while it is false.
    window_->App().CharacterShown = true;
    QVERIFY(SavePaperLayout(window_->Settings(), {PaperSize::Letter, PaperOrientation::Portrait, 10, 10, 10, 10}).Ok);
    const std::string path = folder_.filePath(QStringLiteral("hero.pdf")).toStdString();
    prompts_->ExpectSavePath("Hans Weber.pdf", path);
    Child<QAction>(*window_, "miSaveAsPdf")->trigger();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QCOMPARE(Q(prompts_->SaveRequests().at(0).DefaultSuffix), QStringLiteral("pdf"));
    QCOMPARE(kilnmark::testing::PdfPageCount(path), 1);
    // Letter paper is 8.5 by 11 inches, which at 72 points to the inch is 612 x 792. It shows that
    // the stored layout reached the PDF.
    QCOMPARE(Q(kilnmark::testing::PdfInfoField(path, "Page size")), QStringLiteral("612 x 792 pts (letter)"));
    const std::string text = kilnmark::testing::PdfPageText(path, 1);
    for (const std::string& expected : {c.Name, std::string(CareerName(c.Career)), std::string("Night Vision")})
      QVERIFY2(text.find(expected) != std::string::npos, expected.c_str());
    QCOMPARE(Q(LoadSaveFolder(window_->Settings())), folder_.path() + QLatin1Char('/'));

    // A failed write is shown as the other Save As items show it.
    const std::string unwritable = folder_.filePath(QStringLiteral("missing/hero.pdf")).toStdString();
    prompts_->ExpectSavePath("Hans Weber.pdf", unwritable).ExpectWarning("Unable to write to " + unwritable);
    Child<QAction>(*window_, "miSaveAsPdf")->trigger();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
  }

  // Print Sheet opens the preview on the injected printer with the paper sheet on it, on the
  // stored page layout, and prints from there.
  void printSheetPreviewsTheSheetOnTheInjectedPrinter() {
    const TCharacter& c = ShowWatchman();
    window_->App().CharacterShown = true;
    QVERIFY(SavePaperLayout(window_->Settings(), {PaperSize::Letter, PaperOrientation::Portrait, 12, 12, 12, 12}).Ok);
    const QString pdf = folder_.filePath(QStringLiteral("printed.pdf"));
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdf);
    int previewPages = 0;
    // Stands in for the user in the preview. The handler uses locals by reference, which is fine
    // because it runs while trigger() is still active and init() clears it before the next test.
    preview_ = [&](QPrintPreviewDialog& dialog) {
      auto* widget = dialog.findChild<QPrintPreviewWidget*>();
      // On failure this leaves the handler alone, not the test. previewPages then stays 0 and the
      // comparison after the trigger fails.
      QVERIFY(widget != nullptr);
      // The dialog is not shown, so the pages have to be produced explicitly before they can be
      // counted.
      widget->updatePreview();
      previewPages = widget->pageCount();
      // As the print dialog leaves it: the printer's own default paper.
      dialog.printer()->setPageSize(QPageSize(QPageSize::A4));
      widget->print();
    };
    Child<QAction>(*window_, "miPrintSheet")->trigger();
    QCOMPARE(previewPages, 1);
    const std::string path = pdf.toStdString();
    QCOMPARE(kilnmark::testing::PdfPageCount(path), 1);
    QCOMPARE(Q(kilnmark::testing::PdfInfoField(path, "Page size")), QStringLiteral("612 x 792 pts (letter)"));
    const std::string text = kilnmark::testing::PdfPageText(path, 1);
    for (const std::string& expected :
         {c.Name, std::string(CareerName(c.Career)), std::string("Night Vision"), std::string("31*")})
      QVERIFY2(text.find(expected) != std::string::npos, expected.c_str());
  }

  // Print Setup opens on the stored layout and stores what the user chose; cancelled, it keeps
  // the stored one.
  void printSetupRemembersThePageLayout() {
    // Four different margins, so two that were swapped on the way through the printer or the
    // settings would be noticed.
    const PaperLayout chosen{PaperSize::Letter, PaperOrientation::Landscape, 5, 6, 7, 8};
    PaperLayout opened{PaperSize::Letter, PaperOrientation::Landscape, 0, 0, 0, 0};
    pageSetup_ = [&](QPageSetupDialog& dialog) {
      // Reads what the dialog would have started with, before the user's choice is put on the same
      // printer. Returning true stands for OK.
      opened = FromPageLayout(dialog.printer()->pageLayout());
      dialog.printer()->setPageLayout(ToPageLayout(chosen));
      return true;
    };
    Child<QAction>(*window_, "miPrintSetup")->trigger();
    QVERIFY(opened == PaperLayout{});
    // A second settings object reads the file on disk, which shows that the layout was saved at
    // once and not just kept in memory.
    SettingsFile reread;
    OpenSettingsFile(reread, settingsPath_.toStdString());
    QVERIFY(LoadPaperLayout(reread) == chosen);

    pageSetup_ = [&](QPageSetupDialog& dialog) {
      opened = FromPageLayout(dialog.printer()->pageLayout());
      // Changes the printer and then returns false. A cancelled setup must drop the change even
      // though the dialog's printer already carries it.
      dialog.printer()->setPageLayout(ToPageLayout(PaperLayout{}));
      return false;
    };
    Child<QAction>(*window_, "miPrintSetup")->trigger();
    QVERIFY(opened == chosen);
    QVERIFY(LoadPaperLayout(window_->Settings()) == chosen);
  }

  void printWithoutAPrinterSaysSo() {
    QVERIFY(ShowNpcWithCareer());
    const std::string title = TitleText(*window_).toStdString();
    // init() left printer_ empty, so the window's request for a printer gets nullptr and this
    // warning is the only outcome.
    prompts_->ExpectWarning(NoPrinterMessage);
    Child<QAction>(*window_, "miPrint")->trigger();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QVERIFY(window_->App().CharacterShown);
    QCOMPARE(TitleText(*window_).toStdString(), title);
  }

  // Centred over the window, and its one button named and reached by Tab.
  void aboutOpensCentredOverTheWindow() {
    // The values are collected inside the script and compared after it. A failed check within the
    // step would leave that step before it pressed OK, and the dialog would stay open.
    QPoint shownAt;
    QPoint centred;
    QStringList problems;
    ModalScript script;
    script.Then<TfrmAbout>([&](TfrmAbout& about) {
      shownAt = about.pos();
      // Both sizes include the window frames, and the same helper the program has for placing
      // windows computes the expected corner.
      centred = CentredOrigin(window_->frameGeometry(), about.frameGeometry().size());
      problems = kilnmark::testing::AccessibilityProblems(about, kilnmark::testing::TabOrder::FollowsTheLayout);
      Child<QPushButton>(about, "btnOK")->click();
    });
    Child<QAction>(*window_, "miAbout")->trigger();
    VERIFY_SCRIPT_FINISHED(script);
    QCOMPARE(shownAt, centred);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }

  void closeConfirmation() {
    prompts_->ExpectConfirmYesNo(CloseQuestion, false);
    QVERIFY(!window_->close());
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QVERIFY(window_->isVisible());
    // Settings are written when the window really closes, so a refused close must not have created
    // the file.
    QVERIFY(!QFile::exists(settingsPath_));

    // Changed from within the state, so the values found in the file must have been written on
    // closing. RandomName is stored as a number: false is read back as 0.
    window_->App().Options.Age = 33;
    window_->App().Options.RandomName = false;
    prompts_->ExpectConfirmYesNo(CloseQuestion, true);
    Child<QPushButton>(*window_, "btnExit")->click();
    VERIFY_SCRIPTED_QUESTIONS_ASKED();
    QVERIFY(!window_->isVisible());
    QSettings written(settingsPath_, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("CharacterOptions/Age")).toInt(), 33);
    QCOMPARE(written.value(QStringLiteral("CharacterOptions/RandomName")).toInt(), 0);
  }

 private:
  // A Watchman filled by hand and shown, with one skill, one career skill to acquire and a
  // starting WS changed by a description.
  TCharacter& ShowWatchman() {
    // Works on the window's own record and returns a reference to it, so a test can compare fields
    // after each command without fetching it again.
    TCharacter& c = window_->App().Character;
    ResetCharacter(c);
    c.Generated = true;
    c.Race = Human;
    c.Gender = Male;
    c.Name = "Hans Weber";
    c.CareerClass = Warrior;
    c.Alignment = Neutral;
    c.Career = CareerWatchman;
    c.CareerPath[0] = CareerWatchman;
    c.CareerPathText = CareerName(CareerWatchman);
    c.StarterProfile = {4, 31, 30, 3, 3, 6, 40, 1, 35, 30, 29, 33, 31, 28};
    // Current equals starting profile, so no advance has been taken yet. Tests can then work out
    // the result of an advance as start plus scheme.
    c.CurrentProfile = c.StarterProfile;
    // Taken from the career rules, not written out here, which is why the tests search for the
    // first characteristic with an advance above 0.
    c.AdvanceScheme = CareerAdvanceScheme(CareerWatchman);
    // Gives the starting WS of 31 its asterisk, which two tests look for as "31*".
    c.ProfileModified[WS] = true;
    AddCode(SkillNightVision, c.Skills, SkillSlots - 1);
    AddCode(SkillMining, c.CareerSkills, CareerSkillSlots - 1);
    window_->DisplayCharacter();
    return c;
  }

  // A Random NPC with a career, on an empty window. A profile may qualify for no career class,
  // which the rules answer with a warning; the first NPC of the test's dice has a career, and its
  // generation asks nothing.
  bool ShowNpcWithCareer() {
    // Reports by return value because QVERIFY can only be used in a function that returns nothing,
    // and would leave just this helper. Callers wrap the call in QVERIFY. The window must be
    // empty, or the button would first ask about overwriting.
    Child<QPushButton>(*window_, "btnRandomNPC")->click();
    return window_->App().CharacterShown && window_->App().Character.Career != NoCareer;
  }

  QString settingsPath_;
  // Owned here only between a test setting it and the window asking for it; makePrinter then moves
  // it out.
  std::unique_ptr<QPrinter> printer_;
  // Empty unless a test sets it. An empty handler means the dialog is unexpected, which raises
  // unexpectedDialog_; the same holds for pageSetup_, whose result says whether the user accepted.
  std::function<void(QPrintPreviewDialog&)> preview_;
  std::function<bool(QPageSetupDialog&)> pageSetup_;
  bool unexpectedDialog_ = false;
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
