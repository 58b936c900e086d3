#pragma once
// The Household window: the members of a household rolled or opened, each with its relation,
// name, age and career; the selected member's sheet beside the list; Show in Main Window, Save
// Household As..., Save As PDF... and Print Sheet... for the whole household. It stands beside
// the main window and is used with the keys alone: Return shows the selected member there.

#include <QWidget>
#include <functional>
#include <span>

#include "model/app_state.h"
#include "model/household.h"
#include "model/options.h"

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace kilnmark {

inline constexpr const char* HouseholdWindowCaption = "Household";

class TfrmHousehold : public QWidget {
  Q_OBJECT

 public:
  // Shows a member in the main window, which asks first; true when it was shown.
  using MemberShower = std::function<bool(const HouseholdMember& member)>;
  // Prints the sheets through the main window's print preview.
  using SheetsPrinter = std::function<void(std::span<const TCharacter> characters)>;

  // The state and the settings belong to the main window, the window's parent.
  TfrmHousehold(AppState& app, SettingsFile& settings, MemberShower show, SheetsPrinter print, QWidget* parent);

  // Lists the household, selects its character and shows the window beside its parent.
  void ShowHousehold(Household household);
  const Household& Members() const { return household_; }

  void btnShowClick();
  void btnSaveAsClick();
  void btnSavePdfClick();
  void btnPrintClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowSelectedSheet();
  int SelectedMember() const;

  AppState& app_;
  SettingsFile& settings_;
  MemberShower show_;
  SheetsPrinter print_;
  Household household_;
  QTreeWidget* lvHousehold_;
  QPlainTextEdit* moSheet_;
  QPushButton* btnShow_;
  QPushButton* btnSaveAs_;
  QPushButton* btnSavePdf_;
  QPushButton* btnPrint_;
};

}  // namespace kilnmark
