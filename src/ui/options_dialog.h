#pragma once
// The dialog in which the user sets the generation options before an ordinary character is
// generated. It edits a copy in its controls, writes it back only on OK, holds a specific age to
// the limits of the race being generated, and reopens where the user last left it.

#include <QDialog>

#include "app/options_rules.h"
#include "model/codes.h"
#include "model/options.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace kilnmark {

class TfrmCGenOpt : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmCGenOpt(QWidget* parent = nullptr);

  // The race whose age limits apply (0 Human .. 3 Halfling); Human until a Generate sets it.
  void SetAgeLimitRace(int race) { ageLimitRace_ = race; }
  int AgeLimitRace() const { return ageLimitRace_; }

  // Loads the controls from the options, shows the dialog where OptionsX and OptionsY say, and
  // waits. On OK the controls are written back; whichever way it closed, OptionsX and OptionsY
  // take its position. True after OK.
  bool ShowOptionsDialog(GenerationOptions& options);
  // The same for a Generate of the given race.
  bool ShowOptionsDialog(GenerationOptions& options, int ageLimitRace);

  // The help text in the status panel.
  QString StatusText() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void DescribeControls();
  void LoadControls(const GenerationOptions& options);
  void StoreControls(GenerationOptions& options) const;
  void rbAgeClick();
  void meAgeChange();
  AgeChoiceCode TickedAge() const;
  void ShowStatus(const std::optional<std::string>& text);

  int ageLimitRace_ = Human;

  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  QCheckBox* cbxBirth = nullptr;
  QCheckBox* cbxName = nullptr;
  QGroupBox* gbAge = nullptr;
  QRadioButton* rbYoung = nullptr;
  QRadioButton* rbOld = nullptr;
  QRadioButton* rbSpecific = nullptr;
  QLineEdit* meAge = nullptr;
  QCheckBox* cbxWeight = nullptr;
  QCheckBox* cbxWeightMods = nullptr;
  QCheckBox* cbxDistChar = nullptr;
  QCheckBox* cbxCareerClass = nullptr;
  QCheckBox* cbxBasicCareer = nullptr;
  QStatusBar* sbInfo = nullptr;
};

}  // namespace kilnmark
