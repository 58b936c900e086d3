#pragma once
// The main window: the one character spread over seven pages, every command, and the status bar
// that shows the long part of the hint under the mouse. It is a view of the record: commands
// change the record and the window then redraws from it.

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/character_view.h"
#include "model/app_state.h"
#include "model/options.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace kilnmark {

inline constexpr const char* EmptyWindowCaption = "Valdrun Character Kilnmark";
inline constexpr const char* NoSkillSelectedText = "Select a skill to view its description.";

class TfrmCGenOpt;
class TfrmPicker;

// What the window takes from outside. Every member may stay empty: the window then uses its own
// dice, message boxes and picker, the default printer and the settings file.
struct MainWindowSetup {
  Dice* dice = nullptr;
  Prompts* prompts = nullptr;
  // The settings file; empty: the program's settings location.
  std::string settingsPath;
  // The printer a print job goes to; nullptr when there is no usable printer.
  std::function<std::unique_ptr<QPrinter>()> makePrinter;
  // Called once the window has finished loading (the splash timer starts here).
  std::function<void()> loaded;
};

class TfrmMain : public QMainWindow, public CharacterView {
  Q_OBJECT

 public:
  explicit TfrmMain(MainWindowSetup setup = {}, QWidget* parent = nullptr);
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
  void miSaveAsTextClick();
  void miSaveAsHtmlClick();
  void miCharGenClick();
  void miAboutClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWindow();
  QWidget* BuildNamePage();
  QWidget* BuildSkillsPage();
  QWidget* BuildMiscPage();
  void BuildMenus();
  void FormCreate();
  void SetReligionSelection(Byte religion);
  void ShowSelectedSkillDescription();

  MainWindowSetup setup_;
  std::unique_ptr<Dice> ownDice_;
  std::unique_ptr<TfrmPicker> ownPicker_;
  std::unique_ptr<Prompts> ownPrompts_;
  AppState app_;
  TfrmCGenOpt* frmCGenOpt = nullptr;
  SettingsFile settings_;

  // Controls named as the character sheet names them.
  QTabWidget* pcMain = nullptr;
  QStatusBar* sbMain = nullptr;
  QWidget* tsName = nullptr;
  QWidget* tsSkills = nullptr;
  QWidget* tsMisc = nullptr;
  QLineEdit* edtName = nullptr;
  QComboBox* cbRace = nullptr;
  QComboBox* cbGender = nullptr;
  QComboBox* cbClass = nullptr;
  QComboBox* cbAlignment = nullptr;
  QLineEdit* edtAge = nullptr;
  QLineEdit* edtHeight = nullptr;
  QLineEdit* edtWeight = nullptr;
  QComboBox* cbHair = nullptr;
  QComboBox* cbEyes = nullptr;
  QPlainTextEdit* moDescription = nullptr;
  QLineEdit* edtCareer = nullptr;
  QComboBox* cbExits = nullptr;
  QPlainTextEdit* moPath = nullptr;
  QPushButton* btnAdvance = nullptr;
  QPushButton* btnGenerate = nullptr;
  QPushButton* btnRandomNPC = nullptr;
  QPushButton* btnPrint = nullptr;
  QPushButton* btnClear = nullptr;
  QPushButton* btnExit = nullptr;
  QListWidget* lbSkills = nullptr;
  QListWidget* lbCareerSkills = nullptr;
  QPushButton* btnCareerSkills = nullptr;
  QPlainTextEdit* moSkillDesc = nullptr;
  std::array<QLabel*, 9> movementLabels_{};
  QPlainTextEdit* moLanguages = nullptr;
  QLineEdit* edtFatePoints = nullptr;
  QLineEdit* edtInsanityPoints = nullptr;
  QPlainTextEdit* moExperiencePoints = nullptr;
  QPlainTextEdit* moPsychology = nullptr;
  QLineEdit* edtPOB = nullptr;
  QLineEdit* edtBirthday = nullptr;
  QLineEdit* edtParents = nullptr;
  QPlainTextEdit* moSiblings = nullptr;
  QPlainTextEdit* moSpouse = nullptr;
  QLineEdit* edtSocialLevel = nullptr;
  QComboBox* cbReligion = nullptr;
  QAction* miPrint = nullptr;

  // ProfileControls: the four rows of cells, each in profile order, then the advance check boxes.
  enum ProfileGroup { StarterRow = 0, SchemeRow, TakenRow, CurrentRow, ProfileRowCount };
  std::array<std::array<QLineEdit*, ProfileSize>, ProfileRowCount> profileCells_{};
  std::array<QCheckBox*, ProfileSize> profileChecks_{};
  // Every control that is greyed while no character is shown.
  std::vector<QWidget*> characterControls_;
};

}  // namespace kilnmark
