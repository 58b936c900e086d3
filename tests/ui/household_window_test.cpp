// Dice > Roll Household... and the Household window, offscreen: the members listed with relation,
// name, age and career, the selected one's sheet, Show in Main Window through the question Open
// asks, Save Household As..., and File > Open of a household file into the same window.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "accessibility_check.h"
#include "app/character_file_commands.h"
#include "careers/careers.h"
#include "child.h"
#include "model/dice.h"
#include "output/character_file.h"
#include "pdf_reader.h"
#include "prompt_failures.h"
#include "scripted_prompts.h"
#include "test_window.h"
#include "ui/household_window.h"
#include "ui/main_window.h"
#include "window_test.h"

using kilnmark::testing::Child;

namespace kilnmark {

// Drives the household through the main window's own buttons and menu items. Every test starts
// with a new main window and no household; those that need one call RollHousehold first.
class HouseholdWindowTest : public testing::WindowTest {
  Q_OBJECT

 private slots:
  void init() {
    StartState(5);  // dice on which the NPC's household of several asks nothing
    // Print Sheet... goes to a PDF file of the test's, through a preview that prints at once.
    MainWindowSetup setup;
    // The printer is made only when something is printed, and the lambda reads the test's folder
    // at that moment, so the fixture must outlive the window's use of it.
    setup.makePrinter = [this] {
      auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(folder_.filePath(QStringLiteral("printed.pdf")));
      return printer;
    };
    // Takes the place of showing the preview dialog, which would wait for a user. As the dialog is
    // never shown, updatePreview has to have the pages painted before print can send them to the
    // printer.
    setup.runPrintPreview = [](QPrintPreviewDialog& dialog) {
      auto* widget = dialog.findChild<QPrintPreviewWidget*>();
      QVERIFY(widget != nullptr);
      widget->updatePreview();
      widget->print();
    };
    OpenMainWindow(std::move(setup));
  }

  void cleanup() { EndTest(); }

  void theItemIsOffUntilThereIsACharacter() {
    QMenu& dice = *Child<QMenu>(*window_, "miDice");
    // QMenu sends aboutToShow just before it opens. Emitting it by hand gives the window its
    // chance to update the items without a popup, and it is emitted again once there is a
    // character.
    emit dice.aboutToShow();
    QVERIFY(!Child<QAction>(*window_, "miRollHousehold")->isEnabled());
    Child<QPushButton>(*window_, "btnRandomNPC")->click();
    emit dice.aboutToShow();
    QVERIFY(Child<QAction>(*window_, "miRollHousehold")->isEnabled());
  }

  void theMembersAreListedWithTheirSheets() {
    TfrmHousehold& household = RollHousehold();
    VERIFY_ACCESSIBLE(household, testing::TabOrder::FollowsTheLayout);
    auto* list = Child<QTreeWidget>(household, "lvHousehold");
    // A reference to the window's own household, whose order the rows must follow: row 0 is
    // members[0], the character shown in the main window.
    const Household& members = household.Members();
    QVERIFY(members.size() > 2);
    QCOMPARE(list->topLevelItemCount(), static_cast<int>(members.size()));
    QCOMPARE(members[0].Character.Name, app_->Character.Name);
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
      const HouseholdMember& member = members[static_cast<std::size_t>(row)];
      QTreeWidgetItem* item = list->topLevelItem(row);
      QCOMPARE(item->text(0), QString::fromUtf8(RelationName(member.Relation).data()));
      QCOMPARE(item->text(1), QString::fromStdString(member.Character.Name));
      QCOMPARE(item->text(2), QString::number(member.Character.Age));
      QCOMPARE(item->text(3), QString::fromUtf8(CareerName(member.Character.Career).data()));
      // Selecting the row has to bring up that member's sheet. The comma after the name keeps a
      // longer name from passing: a sheet starting "Anna Bergmann," does not match "Anna Berg,".
      list->setCurrentItem(item);
      QVERIFY(Child<QPlainTextEdit>(household, "moHouseholdSheet")
                  ->toPlainText()
                  .startsWith(QString::fromStdString(member.Character.Name) + QLatin1Char(',')));
    }
  }

  // Print Sheet... prints every member's sheet, in order, in one job.
  void everyMembersSheetIsPrinted() {
    TfrmHousehold& household = RollHousehold();
    Child<QPushButton>(household, "btnHouseholdPrint")->click();
    const std::string pdf = folder_.filePath(QStringLiteral("printed.pdf")).toStdString();
    const int pages = testing::PdfPageCount(pdf);
    // A sheet may run over more than one page, so the number of members is only the lower bound.
    QVERIFY(pages >= static_cast<int>(household.Members().size()));
    std::string text;
    // PDF pages are counted from 1 here. The space keeps the last word of one page apart from the
    // first of the next.
    for (int page = 1; page <= pages; ++page) text += testing::PdfPageText(pdf, page) + " ";
    std::size_t at = 0;
    for (const HouseholdMember& member : household.Members()) {
      // Each search begins where the previous name was found, so a sheet printed ahead of its turn
      // is not found and the test fails with that member's name.
      at = text.find(member.Character.Name, at);
      QVERIFY2(at != std::string::npos, member.Character.Name.c_str());
    }
  }

  void aMemberIsShownInTheMainWindowAfterTheQuestion() {
    TfrmHousehold& household = RollHousehold();
    const TCharacter before = app_->Character;
    // A copy, taken before anything is shown, to compare with afterwards. Row 1 is used because
    // member 0 is the character the main window already shows.
    const HouseholdMember member = household.Members()[1];
    auto* list = Child<QTreeWidget>(household, "lvHousehold");
    list->setCurrentItem(list->topLevelItem(1));
    // The question is answered No first, which must leave the character as it was, then Yes, which
    // must replace it.
    prompts_->ExpectWarningYesNo(OpenOverwriteQuestion, false);
    Child<QPushButton>(household, "btnHouseholdShow")->click();
    QCOMPARE(app_->Character.Name, before.Name);
    prompts_->ExpectWarningYesNo(OpenOverwriteQuestion, true);
    Child<QPushButton>(household, "btnHouseholdShow")->click();
    // Comparing the file texts covers the whole saved character together with its rolls, not just
    // the name.
    QCOMPARE(CharacterFileText(app_->Character, &app_->Rolls), CharacterFileText(member.Character, &member.Rolls));
    QCOMPARE(Child<QLineEdit>(*window_, "edtName")->text(), QString::fromStdString(member.Character.Name));
  }

  void theHouseholdIsSavedAndOpensIntoTheSameWindow() {
    TfrmHousehold& household = RollHousehold();
    // The text from before saving is the reference for both ways back: the file loaded directly,
    // and the file opened through the menu.
    const std::string text = HouseholdFileText(household.Members());
    const std::string path = folder_.filePath(QStringLiteral("family.kilnmark")).toStdString();
    prompts_->ExpectSavePath(app_->Character.Name + " household.kilnmark", path);
    Child<QPushButton>(household, "btnHouseholdSaveAs")->click();
    Household saved;
    // LoadHouseholdFile gives an empty optional on success; a value in it fails the test.
    QCOMPARE(LoadHouseholdFile(path, saved), std::nullopt);
    QCOMPARE(HouseholdFileText(saved), text);
    // Save As PDF... puts every member's paper sheet in one document, in order.
    const std::string pdf = folder_.filePath(QStringLiteral("family.pdf")).toStdString();
    prompts_->ExpectSavePath(app_->Character.Name + " household.pdf", pdf);
    Child<QPushButton>(household, "btnHouseholdSavePdf")->click();
    QVERIFY(testing::PdfPageCount(pdf) >= static_cast<int>(saved.size()));
    QVERIFY(testing::PdfPageText(pdf, 1).find(saved[0].Character.Name) != std::string::npos);

    // Opened over another character, which stays: nothing is asked.
    prompts_->ExpectWarningYesNo("Generation will overwrite current character.\rContinue?", true);
    // A new NPC takes the place of the household's first member, so the last comparison can tell
    // whether opening the file touched the main window's character.
    Child<QPushButton>(*window_, "btnRandomNPC")->click();
    const std::string shown = app_->Character.Name;
    // The window is closed but its object is used again below: opening the file has to show this
    // same window, not a second one.
    household.close();
    prompts_->ExpectOpenPath("Kilnmark characters", path);
    Child<QAction>(*window_, "miOpen")->trigger();
    QVERIFY(household.isVisible());
    QCOMPARE(HouseholdFileText(household.Members()), text);
    QCOMPARE(app_->Character.Name, shown);
  }

 private:
  // A Random NPC and its household, in the Household window.
  TfrmHousehold& RollHousehold() {
    // The steps depend on their order: without a character the menu item stays off, and triggering
    // a disabled action does nothing, so aboutToShow must come between the NPC and the trigger.
    Child<QPushButton>(*window_, "btnRandomNPC")->click();
    emit Child<QMenu>(*window_, "miDice")->aboutToShow();
    Child<QAction>(*window_, "miRollHousehold")->trigger();
    auto* household = window_->findChild<TfrmHousehold*>(QStringLiteral("frmHousehold"));
    // QVERIFY leaves its function with a bare return, which a function returning a reference
    // cannot have, so it stands in a lambda of its own.
    [&] { QVERIFY(household != nullptr && household->isVisible()); }();
    return *household;
  }
};

}  // namespace kilnmark

QTEST_MAIN(kilnmark::HouseholdWindowTest)
#include "household_window_test.moc"
