#pragma once
// The status bar's hint when a drop-down list closes.

class QMainWindow;

namespace kilnmark {

// From now on, whenever the list of one of the window's combo boxes closes, the status bar shows
// what hovering shows: the long hint of the control under the pointer, or nothing. Some desktops
// tell neither the combo box that the pointer left it while its list was open nor the control the
// list closes over that the pointer is now on it, and the combo box's hint would stay.
void RefreshHintWhenDropDownsClose(QMainWindow& window);

}  // namespace kilnmark
