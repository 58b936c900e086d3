/*
 * Asks which character parts to keep and hands back the rest as the set to reroll. The constructor
 * builds one tick box for each entry of the part table, and each toggle leads through FollowTicks,
 * which reads the boxes again and switches the Reroll button. The dialog can be asked repeatedly,
 * because AskPartsToReroll clears the old ticks before it runs the modal loop.
 */
#include "ui/reroll_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kilnmark {

QString PartCaption(CharacterPart part) {
  // The letters are free in the menu and in the dialog, whose buttons take others.
  static constexpr std::array<const char*, CharacterPartCount> Captions = {
      "&Profile", "&Birthplace", "Birth&day", "&Age", "Appea&rance", "&Fate Points", "&Career", "Fa&mily", "&Name"};
  // The enum's numeric value is the index, so the captions must stay in the order of
  // CharacterPart.
  return QString::fromLatin1(Captions[static_cast<std::size_t>(part)]);
}

TfrmRerollAllBut::TfrmRerollAllBut(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmRerollAllBut"));
  setWindowTitle(QStringLiteral("Reroll All But"));
  auto* layout = new QVBoxLayout(this);
  auto* prompt =
      new QLabel(QStringLiteral("Keep the parts ticked; all the others are rolled afresh by the rules:"), this);
  prompt->setWordWrap(true);
  layout->addWidget(prompt);
  for (const CharacterPartInfo& info : CharacterPartTable()) {
    auto* box = new QCheckBox(PartCaption(info.Part), this);
    box->setObjectName(QStringLiteral("cbKeep") +
                       QString::fromLatin1(info.Word.data(), static_cast<int>(info.Word.size())));
    box->setAccessibleName(QStringLiteral("Keep ") +
                           QString::fromUtf8(info.Name.data(), static_cast<int>(info.Name.size())));
    connect(box, &QCheckBox::toggled, this, &TfrmRerollAllBut::FollowTicks);
    // Filed by enum value, not by table order, so that Kept's bit numbers match the parts. Kept
    // dereferences every slot, so the table has to name each part.
    keep_[static_cast<std::size_t>(info.Part)] = box;
    layout->addWidget(box);
  }
  auto* buttons = new QDialogButtonBox(this);
  // The access key is E because "Appea&rance" already takes R.
  reroll_ = buttons->addButton(QStringLiteral("R&eroll"), QDialogButtonBox::AcceptRole);
  reroll_->setObjectName(QStringLiteral("btnReroll"));
  reroll_->setDefault(true);
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

CharacterParts TfrmRerollAllBut::Kept() const {
  CharacterParts kept;
  for (std::size_t part = 0; part < keep_.size(); ++part) kept.set(part, keep_[part]->isChecked());
  return kept;
}

void TfrmRerollAllBut::FollowTicks() { reroll_->setEnabled(!Kept().all()); }

std::optional<CharacterParts> TfrmRerollAllBut::AskPartsToReroll() {
  for (QCheckBox* box : keep_) box->setChecked(false);
  // Called directly because toggled is emitted only on a change, and boxes that were already clear
  // send nothing.
  FollowTicks();
  keep_.front()->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return ~Kept();
}

}  // namespace kilnmark
