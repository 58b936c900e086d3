// The accessibility check the window tests run, on small windows with one fault each: it must
// name the fault, and find nothing in a window without one.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

#include "accessibility_check.h"
#include "ui/accessibility.h"

using kilnmark::testing::AccessibilityProblems;
using kilnmark::testing::TabOrder;

namespace {

using Spoil = std::function<void(QWidget&, QVBoxLayout&)>;

// A window of a labelled field, a check box and a button, in layout order; `spoil` then adds
// the fault.
std::unique_ptr<QWidget> Window(const Spoil& spoil) {
  // The window owns the layout and every control through Qt's parent link, so destroying the
  // returned pointer frees them all.
  auto window = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(window.get());
  auto* label = new QLabel(QStringLiteral("&Name"), window.get());
  auto* name = new QLineEdit(window.get());
  name->setObjectName(QStringLiteral("edtName"));
  // The buddy link ties the caption to the field, which has no text of its own to be named by.
  label->setBuddy(name);
  auto* tick = new QCheckBox(QStringLiteral("Random"), window.get());
  tick->setObjectName(QStringLiteral("cbxRandom"));
  auto* ok = new QPushButton(QStringLiteral("OK"), window.get());
  ok->setObjectName(QStringLiteral("btnOK"));
  for (QWidget* widget : std::initializer_list<QWidget*>{label, name, tick, ok}) layout->addWidget(widget);
  // The fault goes in before the accessible texts are completed and the window is shown, so the
  // check meets it as it would in a real window, and added controls appear along with their
  // parent.
  spoil(*window, *layout);
  kilnmark::CompleteAccessibleTexts(*window);
  window->show();
  return window;
}

// Appends a control as the last one in the layout and returns it, so that a row can go on to set
// its text or name. The object name matters because the expected problems quote it.
template <class Control>
Control* Add(QWidget& window, QVBoxLayout& layout, const char* name) {
  auto* control = new Control(&window);
  control->setObjectName(QLatin1String(name));
  layout.addWidget(control);
  return control;
}

}  // namespace

// Each data row builds its own window with one fault; the last test builds the same window with
// none, which shows that the problems come from the faults and not from the shared controls.
class AccessibilityCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void eachFaultIsNamed_data() {
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a field without a label")
        << Spoil([](QWidget& window, QVBoxLayout& layout) { Add<QLineEdit>(window, layout, "edtAge"); })
        << QStringLiteral("no name: edtAge");
    // The entry becomes the box's current text, which is its value and not a name, so the box
    // still counts as unnamed.
    QTest::newRow("a combo box named only by its entry") << Spoil([](QWidget& window, QVBoxLayout& layout) {
      Add<QComboBox>(window, layout, "cbRace")->addItem(QStringLiteral("Human"));
    }) << QStringLiteral("no name: cbRace");
    // The ampersand only marks the access key: "&OK" and "OK" are both the name "OK", and the two
    // buttons clash.
    QTest::newRow("two buttons of one name") << Spoil([](QWidget& window, QVBoxLayout& layout) {
      Add<QPushButton>(window, layout, "btnOK2")->setText(QStringLiteral("&OK"));
    }) << QStringLiteral("one name \"OK\": btnOK and btnOK2");
    // ClickFocus still takes the focus from the mouse but leaves the box out of the Tab chain.
    QTest::newRow("a control Tab does not reach") << Spoil([](QWidget& window, QVBoxLayout& /*layout*/) {
      window.findChild<QCheckBox*>(QStringLiteral("cbxRandom"))->setFocusPolicy(Qt::ClickFocus);
    }) << QStringLiteral("Tab skips cbxRandom");
    // A plain text edit by default takes Tab as a character to type. It gets a name here so that a
    // missing one is not reported as a second problem.
    QTest::newRow("a memo that keeps Tab") << Spoil([](QWidget& window, QVBoxLayout& layout) {
      Add<QPlainTextEdit>(window, layout, "moNotes")->setAccessibleName(QStringLiteral("Notes"));
    }) << QStringLiteral("Tab stays in moNotes");
    QTest::newRow("Tab against the layout") << Spoil([](QWidget& window, QVBoxLayout& /*layout*/) {
      // Down to the button, up to the tick, up again round to the name.
      auto* ok = window.findChild<QPushButton*>(QStringLiteral("btnOK"));
      // The two calls make the chain edtName, btnOK, cbxRandom, while the layout runs edtName,
      // cbxRandom, btnOK.
      QWidget::setTabOrder(window.findChild<QLineEdit*>(QStringLiteral("edtName")), ok);
      QWidget::setTabOrder(ok, window.findChild<QCheckBox*>(QStringLiteral("cbxRandom")));
    }) << QStringLiteral("Tab goes against the layout");
  }

  void eachFaultIsNamed() {
    QFETCH(Spoil, spoil);
    QFETCH(QString, problem);
    const std::unique_ptr<QWidget> window = Window(spoil);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList problems = AccessibilityProblems(*window, TabOrder::FollowsTheLayout);
    // Exactly one problem may be found, so a side effect of the fault fails the row too. Only the
    // start is compared, which leaves the message free to go on with details.
    QVERIFY2(problems.size() == 1 && problems.first().startsWith(problem),
             qPrintable(problems.join(QLatin1Char('\n'))));
  }

  void aSoundWindowHasNoProblem() {
    const std::unique_ptr<QWidget> window = Window([](QWidget& /*window*/, QVBoxLayout& /*layout*/) {});
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    VERIFY_ACCESSIBLE(*window, TabOrder::FollowsTheLayout);
  }
};

QTEST_MAIN(AccessibilityCheckTest)
#include "accessibility_check_test.moc"
