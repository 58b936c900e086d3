#pragma once
// Reroll All But...: the parts to keep, ticked one by one; every other part is rolled afresh.

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

#include "generation/character_parts.h"

class QCheckBox;
class QPushButton;

namespace kilnmark {

// The part as the Dice menu and this dialog name it, with its access key: "Birth&day".
QString PartCaption(CharacterPart part);

class TfrmRerollAllBut : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmRerollAllBut(QWidget* parent = nullptr);

  // Asks which parts to keep, none ticked at first; the parts to roll afresh, or none when the
  // user cancelled. Reroll is off while every part is ticked.
  std::optional<CharacterParts> AskPartsToReroll();

  QCheckBox* KeepBox(CharacterPart part) const { return keep_[static_cast<std::size_t>(part)]; }
  QPushButton* RerollButton() const { return reroll_; }

 private:
  CharacterParts Kept() const;
  void FollowTicks();

  std::array<QCheckBox*, CharacterPartCount> keep_{};
  QPushButton* reroll_ = nullptr;
};

}  // namespace kilnmark
