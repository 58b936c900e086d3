#pragma once
// The splash window that covers the loading at start-up with the busy cursor, and what it shares
// with the About window: the title picture with its four title labels, and the banner.

#include <QPixmap>
#include <QWidget>

class QTimer;

namespace kilnmark {

inline constexpr const char* ProgramTitle = "Valdrun Character Kilnmark";
inline constexpr int TitlePictureWidth = 394;
inline constexpr int TitlePictureHeight = 200;
inline constexpr int SplashMilliseconds = 3000;

// The title picture, 394 by 200, and the small banner, 301 by 26.
QPixmap TitlePicture();
QPixmap BannerPicture();

// The screen cursor while the program loads (arrow with hourglass), and back to the default.
void ShowStartingCursor();
void ShowDefaultCursor();

// Puts the title picture, as the label of the given name, at the window's top left, and the four
// lines over its lower edge, the author line at the given left edge: bold, dark red on black, the
// version line reading "Version: " and the program's version.
void MakeTitleArea(QWidget& window, const char* pictureName, int authorLeft);

class TfrmSplash : public QWidget {
  Q_OBJECT

 public:
  // Shows the busy cursor at once; the splash deletes itself when its timer has closed it.
  explicit TfrmSplash(QWidget* parent = nullptr);

  // Starts the countdown once the main window has finished loading.
  void StartTimer();
  // Default cursor back, splash closed and released.
  void tmrSplashTimer();

 private:
  QTimer* tmrSplash_;
};

}  // namespace kilnmark
