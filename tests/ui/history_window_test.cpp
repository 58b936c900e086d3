// The history as the window keeps it: characters that leave are files of the history folder, the
// History window lists them and restores one byte for byte, and the bound of the settings file
// holds.

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <fstream>
#include <functional>

#include "accessibility_check.h"
#include "app/generate_commands.h"
#include "app/history.h"
#include "child.h"
#include "model/dice.h"
#include "output/character_file.h"
#include "prompt_failures.h"
#include "scripted_prompts.h"
#include "test_window.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "window_test.h"

using kilnmark::testing::Child;

namespace kilnmark {

class HistoryWindowTest : public testing::WindowTest {
  Q_OBJECT

 private slots:
  void init() { StartState(11); }

  void cleanup() { EndTest(); }

  void charactersThatLeaveAreListedAndOneIsRestoredByteForByte() {
    OpenWindow();
    const std::vector<std::string> files = RandomNpcs(3);
    prompts_->ExpectWarningYesNo(ClearQuestion, true);
    Child<QPushButton>(*window_, "btnClear")->click();
    QCOMPARE(EntryFiles().size(), qsizetype{3});

    window_->miHistoryClick();
    auto* list = Child<QTreeWidget>(*window_, "lvHistory");
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(list->topLevelItem(0)->text(0), QString::fromStdString(names_[2]));  // newest first
    QCOMPARE(list->topLevelItem(2)->text(0), QString::fromStdString(names_[0]));
    list->setCurrentItem(list->topLevelItem(1));
    Child<QPushButton>(*window_, "btnHistoryRestore")->click();
    QVERIFY(app_->CharacterShown);
    QCOMPARE(CharacterFileText(app_->Character, &app_->Rolls), files[1]);
    QVERIFY(window_->windowTitle().startsWith(QString::fromStdString(names_[1])));
  }

  void theListFollowsWhatIsTypedAndDeletesAsked() {
    OpenWindow();
    RandomNpcs(3);
    prompts_->ExpectWarningYesNo(ClearQuestion, true);
    Child<QPushButton>(*window_, "btnClear")->click();
    window_->miHistoryClick();
    auto* list = Child<QTreeWidget>(*window_, "lvHistory");
    auto* filter = Child<QLineEdit>(*window_, "edtHistoryFilter");
    QTest::keyClicks(filter, QString::fromStdString(names_[1]));
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), QString::fromStdString(names_[1]));
    // Delete from the keys: the one listed goes.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(EntryFiles().size(), qsizetype{2});
    filter->clear();
    QCOMPARE(list->topLevelItemCount(), 2);
    prompts_->ExpectConfirmYesNo(DeleteAllQuestion(2), false);
    Child<QPushButton>(*window_, "btnHistoryDeleteAll")->click();
    QCOMPARE(EntryFiles().size(), qsizetype{2});
    prompts_->ExpectConfirmYesNo(DeleteAllQuestion(2), true);
    Child<QPushButton>(*window_, "btnHistoryDeleteAll")->click();
    QCOMPARE(EntryFiles().size(), qsizetype{0});
    QCOMPARE(list->topLevelItemCount(), 0);
    QVERIFY(!Child<QPushButton>(*window_, "btnHistoryRestore")->isEnabled());
  }

  // A window of its own for a screen reader, its contents named and reached by Tab, with entries
  // listed and without.
  void theWindowIsNamedAndUsedWithTheKeys() {
    OpenWindow();
    window_->miHistoryClick();
    auto& history = *Child<QWidget>(*window_, "frmHistory");
    QCOMPARE(QAccessible::queryAccessibleInterface(&history)->role(), QAccessible::Window);
    VERIFY_ACCESSIBLE(history, testing::TabOrder::FollowsTheLayout);
    RandomNpcs(2);
    prompts_->ExpectWarningYesNo(ClearQuestion, true);
    Child<QPushButton>(*window_, "btnClear")->click();
    window_->miHistoryClick();
    QVERIFY(Child<QTreeWidget>(history, "lvHistory")->topLevelItemCount() > 0);
    VERIFY_ACCESSIBLE(history, testing::TabOrder::FollowsTheLayout);
  }

  void theSettingsFileBoundsTheHistory() {
    OpenWindow("[History]\nKeep=2\n");
    RandomNpcs(4);
    prompts_->ExpectWarningYesNo(ClearQuestion, true);
    Child<QPushButton>(*window_, "btnClear")->click();
    QCOMPARE(EntryFiles().size(), qsizetype{2});
  }

  // A run that ended without closing left its marker, with its lock gone: the next start says so
  // and shows the character on request.
  void theCharacterOfARunThatDidNotCloseIsOffered() {
    OpenWindowWithRecoveredNote();
    QCOMPARE(Child<QLabel>(*window_, "lblRecovered")->text(),
             QStringLiteral("The character shown when Kilnmark last ended without closing, Lost Innkeeper, is kept "
                            "in the history."));
    Child<QPushButton>(*window_, "btnShowRecovered")->click();
    QVERIFY(app_->CharacterShown);
    QCOMPARE(app_->Character.Name, std::string("Lost Innkeeper"));
  }

  // After a change the shown character reaches its file in a moment, without leaving.
  void theShownCharacterIsKeptAMomentAfterAChange() {
    OpenWindow();
    Child<QPushButton>(*window_, "btnRandomNPC")->click();
    QTRY_COMPARE(EntryFiles().size(), qsizetype{1});
    auto* name = Child<QLineEdit>(*window_, "edtName");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Greta Ostwald"));
    QTRY_VERIFY(ListHistory(testing::TestHistoryFolder(folder_).toStdString()).front().Name == "Greta Ostwald");
    QCOMPARE(EntryFiles().size(), qsizetype{1});
  }

  // View > History took a letter and a shortcut: no menu has two items on one letter, and no two
  // items share a shortcut.
  // Alt with a letter reaches one thing: within each menu, and across the window (the menu bar,
  // the tabs and the buttons and labelled fields of the page on show, the note of a run that did
  // not close). Only the original window's own Print and Spells page share their P.
  void noTwoItemsShareALetter() {
    OpenWindowWithRecoveredNote();
    QStringList shortcuts;
    const std::function<void(QMenu*)> check = [&](QMenu* menu) {
      QStringList letters;
      for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (const QString letter = AccessKey(action->text()); !letter.isEmpty()) {
          QVERIFY2(!letters.contains(letter), qPrintable(menu->title() + ": " + action->text()));
          letters << letter;
        }
        if (!action->shortcut().isEmpty()) {
          const QString shortcut = action->shortcut().toString();
          QVERIFY2(!shortcuts.contains(shortcut), qPrintable(shortcut));
          shortcuts << shortcut;
        }
        if (action->menu() != nullptr) check(action->menu());
      }
    };
    for (QAction* top : window_->menuBar()->actions())
      if (top->menu() != nullptr) check(top->menu());
    QVERIFY(shortcuts.contains(QStringLiteral("Ctrl+H")));

    auto* pages = Child<QTabWidget>(*window_, "pcMain");
    QStringList everywhere;
    for (QAction* top : window_->menuBar()->actions()) everywhere << top->text();
    for (int page = 0; page < pages->count(); ++page) everywhere << pages->tabText(page);
    everywhere << Child<QPushButton>(*window_, "btnShowRecovered")->text();
    const QSet<QString> sharedInTheOriginal = {QStringLiteral("&Print|S&pells && Magic")};
    for (int page = 0; page < pages->count(); ++page) {
      QStringList captions = everywhere;
      for (QAbstractButton* button : pages->widget(page)->findChildren<QAbstractButton*>()) captions << button->text();
      for (QLabel* label : pages->widget(page)->findChildren<QLabel*>())
        if (label->buddy() != nullptr) captions << label->text();
      QHash<QString, QString> byLetter;
      for (const QString& caption : captions) {
        const QString letter = AccessKey(caption);
        if (letter.isEmpty()) continue;
        if (byLetter.contains(letter)) {
          QStringList pair = {byLetter[letter], caption};
          pair.sort();
          QVERIFY2(sharedInTheOriginal.contains(pair.join(QLatin1Char('|'))),
                   qPrintable(pages->tabText(page) + ": " + pair.join(QStringLiteral(" and "))));
        }
        byLetter[letter] = caption;
      }
    }
  }

 private:
  // The access key of a caption, in lower case; empty without one.
  static QString AccessKey(const QString& caption) {
    const QRegularExpressionMatch mark = QRegularExpression(QStringLiteral("(?:^|[^&])(?:&&)*&([^&])")).match(caption);
    return mark.hasMatch() ? mark.captured(1).toLower() : QString();
  }

  // The window as a run that did not close leaves it, with its note in the status bar.
  void OpenWindowWithRecoveredNote() {
    const QString history = testing::TestHistoryFolder(folder_);
    QDir(history).removeRecursively();
    QVERIFY(QDir().mkpath(history));
    TCharacter kept;
    kept.Generated = true;
    kept.Name = "Lost Innkeeper";
    const std::string entry = (history + QStringLiteral("/20261224-201500-000-Lost_Innkeeper.kilnmark")).toStdString();
    QVERIFY(WriteCharacterFile(kept, entry).Ok);
    std::ofstream(history.toStdString() + "/.run-999999999") << "20261224-201500-000-Lost_Innkeeper.kilnmark";
    MainWindowSetup setup;
    setup.historyFolder = history.toStdString();
    window_ = testing::OpenTestWindow(*app_, folder_, std::move(setup));
    QVERIFY(window_ != nullptr);
  }

  void OpenWindow(const QByteArray& settings = {}) {
    window_ = testing::OpenTestWindow(*app_, folder_, {}, settings);
    QVERIFY(window_ != nullptr);
  }

  // Random NPC `count` times, the replace question answered Yes; the character files they made.
  std::vector<std::string> RandomNpcs(int count) {
    std::vector<std::string> files;
    names_.clear();
    for (int npc = 0; npc < count; ++npc) {
      if (app_->CharacterShown) prompts_->ExpectWarningYesNo(OverwriteQuestion, true);
      Child<QPushButton>(*window_, "btnRandomNPC")->click();
      files.push_back(CharacterFileText(app_->Character, &app_->Rolls));
      names_.push_back(app_->Character.Name);
    }
    return files;
  }
  QStringList EntryFiles() const {
    return QDir(testing::TestHistoryFolder(folder_)).entryList({QStringLiteral("*.kilnmark")}, QDir::Files);
  }

  std::vector<std::string> names_;
};

}  // namespace kilnmark

QTEST_MAIN(kilnmark::HistoryWindowTest)
#include "history_window_test.moc"
