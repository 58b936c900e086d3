#include "ui/about.h"

#include <QLabel>
#include <QPushButton>

#include "ui/window_placement.h"

namespace kilnmark {

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent, FixedDialogFlags | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QString::fromLatin1(ProgramTitle));
  setModal(true);
  RaiseWhenShown(*this);
  setFixedSize(TitlePictureWidth, 234);
  // Black all over, so that the banner and the button sit on the picture's own ground.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);

  // The busy cursor is the splash's alone: an About window made after the start would leave it on.
  MakeTitleArea(*this, "imgAbout", 64);

  auto* image1 = new QLabel(this);
  image1->setObjectName(QStringLiteral("Image1"));
  image1->setGeometry(5, 205, 301, 26);
  image1->setPixmap(BannerPicture());

  auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(314, 205, 75, 25);
  btnOK->setPalette(QPalette());  // a button of the ordinary colours on the black window
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmAbout& AboutWindowOf(QWidget& mainWindow) {
  if (auto* about = mainWindow.findChild<TfrmAbout*>(QString(), Qt::FindDirectChildrenOnly)) return *about;
  return *new TfrmAbout(&mainWindow);
}

void ShowAboutOver(QWidget& mainWindow) {
  TfrmAbout& about = AboutWindowOf(mainWindow);
  CentreOver(about, mainWindow);
  about.exec();
}

}  // namespace kilnmark
