#pragma once
// What a screen reader, a keyboard and a low-vision palette need of the program's windows beyond
// what Qt gives by itself. Each window calls these once its controls stand.

class QWidget;

namespace kilnmark {

// Installs, once, the program's own accessible interfaces: a combo box is named by its label or
// accessible name as every other control is (Qt on this desktop names it after its current entry,
// so "Race" reads as "Human"), and a window of its own is announced as a window, not a pane.
// Qt makes a control's interface once, often as the control is made, and asks the factory
// installed last first: each window calls this first thing, once the application object stands.
void InstallAccessibleInterfaces();

// The last texts of the window's controls: a control a label names takes the label's text as its
// accessible name, each one with a status-bar hint is described by it (the long hint the mouse
// user reads in the status bar), and the text field of an editable combo box takes the box's name.
void CompleteAccessibleTexts(QWidget& window);

// The window's check boxes and radio buttons draw their box in a colour halfway between the
// window's text and background, so an unticked box stays visible on a palette whose background
// and field colours are one (a dark high-contrast palette hides it otherwise).
void KeepIndicatorsVisible(QWidget& window);

}  // namespace kilnmark
