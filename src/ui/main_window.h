#pragma once
// The main window: the one character spread over seven pages, every command, and the status bar
// that shows the long part of the hint under the mouse. It is a view of the record: commands
// change the record and the window then redraws from it.

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/character_view.h"
#include "generation/character_parts.h"
#include "model/app_state.h"
#include "model/household.h"
#include "model/options.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPageSetupDialog;
class QPrintPreviewDialog;
class QPrinter;
class QTimer;

namespace kilnmark {

inline constexpr const char* EmptyWindowCaption = "Valdrun Character Kilnmark";
inline constexpr const char* NoSkillSelectedText = "Select a skill to view its description.";

class CharacterHistory;
class TfrmCGenOpt;
class ScreenFittedArea;
class TfrmHistory;
class TfrmHousehold;
class TfrmRerollAllBut;
class TfrmRollLog;

namespace Ui {
class TfrmMain;
class NamePage;
class SkillsPage;
class MiscPage;
}  // namespace Ui

// What the window takes from outside besides the application state. Every member may stay
// empty: the window then uses the default printer and the program's settings file.
struct MainWindowSetup {
  // The settings file; empty: the program's settings location.
  std::string settingsPath;
  // The printer a print job goes to; nullptr when there is no usable printer.
  std::function<std::unique_ptr<QPrinter>()> makePrinter;
  // Runs the print preview of Print Sheet, ready with the sheet; empty: the dialog's exec().
  std::function<void(QPrintPreviewDialog&)> runPrintPreview;
  // Runs the page setup of Print Setup; true when the user accepted it. Empty: the dialog's exec().
  std::function<bool(QPageSetupDialog&)> runPageSetup;
  // Called once the window has finished loading (the splash timer starts here).
  std::function<void()> loaded;
  // The history's folder; empty: the user's data folder (HistoryFolder, src/app/history.h).
  std::string historyFolder;
};

// The window's frame is laid out in main_window.ui and each page in its own form; the code fills
// the boxes from the rules' tables, sizes what depends on the font and answers the controls.
class TfrmMain : public QMainWindow, public CharacterView {
  Q_OBJECT

 public:
  // The state, with its dice and prompts, belongs to the caller and outlives the window.
  explicit TfrmMain(AppState& app, MainWindowSetup setup = {}, QWidget* parent = nullptr);
  ~TfrmMain() override;

  AppState& App() { return app_; }
  SettingsFile& Settings() { return settings_; }

  // CharacterView
  void ClearCharacterDisplay() override;
  void DisplayCharacter() override;
  void SelectRaceAndGender(int race, int gender) override;
  bool ShowOptionsDialog(Byte ageLimitRace) override;

  void DisplayProfile();
  void ClearProfileGrid();
  void EnableCharacterControls(bool enable);
  void UpdateWindowTitle(bool showTitleLine);
  void DisplayMovementRates();

  // The image a print job prints: the active page and the status bar.
  QImage ClientAreaImage();

  // Command handlers, one per control event.
  void btnGenerateClick();
  void btnRandomNPCClick();
  void btnClearClick();
  void btnAdvanceClick();
  void btnPrintClick();
  void btnCareerSkillsClick();
  void cbClassClick(int index);
  void cbExitsEnter();
  void cbExitsClick(int index);
  void cbReligionClick(int index);
  void edtNameChange(const QString& text);
  void edtNameExit();
  void edtNameDblClick();
  // The selection of the list changed.
  void lbSkillsClick(QListWidget* list);
  void miOpenClick();
  void miSaveClick();
  void miSaveAsCharacterClick();
  // Opens the file as Open does, without the dialog: Open Recent, the command line, a drop.
  void OpenCharacterFile(const QString& path);
  // The files named on the command line: the first opens, the others are named in one message.
  void OpenFilesAtStart(const QStringList& paths);
  void miSaveAsTextClick();
  void miSaveAsHtmlClick();
  void miSaveAsPdfClick();
  void miPrintSheetClick();
  void miPrintSetupClick();
  void miCharGenClick();
  void miRollLogClick();
  void miHistoryClick();
  // Dice > Reroll > a part, and Dice > Reroll All But...
  void RerollClick(CharacterParts fresh);
  void miRerollAllButClick();
  void miRollHouseholdClick();
  // Lists the household in the Household window and shows it.
  void ShowHousehold(Household household);
  // Restore of the History window and of the note about a run that ended without closing.
  bool RestoreFromHistory(const std::string& entryPath);
  CharacterHistory& History() { return *history_; }
  // Keeps the shown character in the history now, as the window does a moment after each change.
  void KeepShownCharacter();
  void miAboutClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CollectControls();
  void FillFromTheRules();
  void SizeToTheFont();
  // The pages take what room the screen has and scroll when it is too little.
  void FitToScreen();
  void ConnectControls();
  void FormCreate();
  void DisplaySkillLists();
  void SetReligionSelection(Byte religion);
  void ShowSelectedSkillDescription();
  // The title's modified mark follows the record after every change.
  void RefreshModifiedMark();
  // After Open or Save: the status bar names the file when `done` ("Opened /home/eva/Eva.kilnmark").
  void NoteCharacterFile(bool done, const char* what);
  // The paper sheets of the characters through the print preview, on the page of Print Setup.
  void PrintPaperSheets(std::span<const TCharacter> characters);
  void FillRecentFilesMenu();
  // The Reroll items, one a part, each off with its reason in the status bar while the character
  // cannot be rerolled; read each time the Dice menu opens.
  void BuildRerollMenu();
  void EnableRerollItems();
  // Opens the history and says, in the status bar, where the character of a run that ended
  // without closing is.
  void StartHistory();

  MainWindowSetup setup_;
  AppState& app_;
  std::unique_ptr<Ui::TfrmMain> ui_;
  std::unique_ptr<Ui::NamePage> namePage_;
  std::unique_ptr<Ui::SkillsPage> skillsPage_;
  std::unique_ptr<Ui::MiscPage> miscPage_;
  QWidget* tsName_ = nullptr;
  QWidget* tsSkills_ = nullptr;
  QWidget* tsMisc_ = nullptr;
  ScreenFittedArea* pagesArea_ = nullptr;
  TfrmCGenOpt* frmCGenOpt = nullptr;
  TfrmRollLog* frmRollLog = nullptr;
  TfrmHistory* frmHistory = nullptr;
  TfrmHousehold* frmHousehold = nullptr;
  TfrmRerollAllBut* frmRerollAllBut = nullptr;
  SettingsFile settings_;
  std::unique_ptr<CharacterHistory> history_;
  // A moment after the last change the shown character is kept (KeepShownCharacter).
  QTimer* historyTimer_ = nullptr;

  // ProfileControls: the four rows of cells, each in profile order, then the advance check boxes.
  enum ProfileGroup { StarterRow = 0, SchemeRow, TakenRow, CurrentRow, ProfileRowCount };
  std::array<std::array<QLineEdit*, ProfileSize>, ProfileRowCount> profileCells_{};
  std::array<QCheckBox*, ProfileSize> profileChecks_{};
  // The nine movement values: cautious, standard and running, each in yards per 10 seconds,
  // yards per minute and miles per hour.
  std::array<QLabel*, 9> movementLabels_{};
  // Every control that is greyed while no character is shown.
  std::vector<QWidget*> characterControls_;
};

}  // namespace kilnmark
