// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The menu bar against a small model of it, for every short mix of its keys
// and of the pointer resting on its items: every sequence of up to three
// inputs from the eight keys and three pointer positions, and of up to four
// from the keys alone. Each sequence runs on a fresh window; afterwards the
// window must be where the model is: the same bar item highlighted, the same
// list open on the same item, the keyboard in the same place, and the same
// commands run, which are only ever the one highlighted when Return came.
//
// All of them take well under a minute. TEMPCONV_BAR_MODEL_LENGTH=<n> adds
// longer sequences of the keys, five to n long, too many to check in full: a
// sample of them, drawn with a fixed seed, TEMPCONV_BAR_MODEL_SAMPLE of them
// (2,000 unless set).
#include "ui/window/form1.h"
#include "ui/window/form_layout.h"
#include "ui/program/program_exit.h"
#include "window_driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>
#include <random>

using namespace tempconv;
using tempconv::testing::MovePointer;
using tempconv::testing::PressKeys;
using tempconv::testing::WaitForWindowActive;

namespace {

const QStringList Keys{"Alt", "F10", "Left", "Right", "Up", "Down", "Return", "Escape"};
// Where the pointer is moved to and left resting.
const QString OntoConversions = "pointer onto Temp. Conversion";
const QString OntoClear = "pointer onto Clear";
const QString Away = "pointer away";
const QStringList PointerMoves{OntoConversions, OntoClear, Away};

constexpr int ListLength = 6;

// Where the window is, as the model and the window both tell it.
struct BarState {
    QString barItem;  // "T0", "T7" or empty: the bar item highlighted
    QString listItem; // the item highlighted in the open list, "-" if it is open with none, empty if closed
    QString focus;    // "entry", "bar" or "list"
    QString ran;      // the commands run, in order

    bool operator==(const BarState &) const = default;
    QString text() const
    {
        return QStringLiteral("bar item '%1', list item '%2', focus %3, ran '%4'").arg(barItem, listItem, focus, ran);
    }
};

// From Qt 6.8 on, a list opened from the keyboard takes the pointer for
// still where it rested at the opening, and leaves the highlight alone, when
// the pointer comes back there from the bar within its first few moves; Qt
// 6.4's list takes the highlight away. (A list counts the pointer as moved
// once it is further than the drag distance from where the pointer was at
// the opening, or after six moves, which no sequence here reaches.)
constexpr bool ListWaitsForThePointerToMove = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// The bar as it should behave. Alt and F10 put it in one keyboard mode,
// starting on its first item wherever the pointer rests; F10 also opens the
// list there, on its first item. In a list, Left and Right go to the other
// bar item, and the bar then goes on as with a list open ("menu mode"): the
// pointer onto "Temp. Conversion", or Left or Right, opens the list again.
// Menu mode ends when the bar is left. Outside it the pointer only
// highlights the item it moves onto, and takes that highlight along when it
// leaves the bar; a highlight the keyboard took away comes back only with
// the pointer's next move.
class BarModel {
public:
    void apply(const QString &input)
    {
        if (input == OntoConversions || input == OntoClear || input == Away)
            movePointer(input == OntoConversions ? 0 : input == OntoClear ? 1 : -1);
        else if (m_list)
            keyInList(input);
        else if (m_focus == "bar")
            keyOnBar(input);
        else
            keyInEntry(input);
    }

    BarState state() const
    {
        const QString item = m_item == 0 ? "T0" : m_item == 1 ? "T7" : "";
        const QString listItem = !m_list ? "" : m_listItem < 0 ? "-" : QStringLiteral("T%1").arg(m_listItem + 1);
        return {item, listItem, m_focus, m_ran.join(' ')};
    }

private:
    void leave()
    {
        m_focus = "entry";
        m_list = false;
        m_menuMode = false;
        m_item = -1;
    }
    void openList(int listItem)
    {
        m_item = 0;
        m_list = true;
        m_listItem = listItem;
        m_focus = "list";
        m_pointerAtOpening = m_pointer;
    }
    void run(const QString &command)
    {
        m_ran << command;
        leave();
    }

    void keyInEntry(const QString &key)
    {
        if (key == "Alt") {
            m_focus = "bar";
            m_item = 0;
        } else if (key == "F10") {
            openList(0);
        }
    }

    void keyOnBar(const QString &key)
    {
        const bool sideways = key == "Left" || key == "Right";
        if (key == "Alt" || key == "F10" || key == "Escape")
            leave();
        else if (sideways && m_item == 1 && m_menuMode)
            openList(0); // back to the list, as it was left
        else if (sideways && m_item >= 0)
            m_item = 1 - m_item;
        else if (m_item == 0 && (key == "Up" || key == "Down" || key == "Return"))
            openList(0);
        else if (m_item == 1 && key == "Return")
            run("T7");
    }

    void keyInList(const QString &key)
    {
        if (key == "Alt" || key == "F10") {
            leave();
        } else if (key == "Escape") {
            m_list = false;
            m_menuMode = false;
            m_focus = "bar";
        } else if (key == "Left" || key == "Right") {
            m_list = false;
            m_menuMode = true;
            m_item = 1;
            m_focus = "bar";
        } else if (key == "Down") {
            m_listItem = (m_listItem + 1) % ListLength;
        } else if (key == "Up") {
            m_listItem = (m_listItem + ListLength - 1) % ListLength;
        } else if (key == "Return" && m_listItem >= 0) {
            run(QStringLiteral("T%1").arg(m_listItem + 1));
        }
    }

    // Only a real move counts: Qt hears nothing of a pointer moved to where
    // it already is.
    void movePointer(int item)
    {
        if (item == m_pointer)
            return;
        const int from = m_pointer;
        m_pointer = item;
        if (m_list) {
            // Over an open list the pointer takes the list's highlight along,
            // and away from its items leaves none.
            if (item == 1) {
                m_list = false;
                m_menuMode = true;
                m_item = 1;
                m_focus = "bar";
            } else if (item < 0 && !(ListWaitsForThePointerToMove && item == m_pointerAtOpening)) {
                m_listItem = -1;
            }
        } else if (m_menuMode) {
            if (item == 0) {
                openList(-1);
            } else if (item == 1) {
                m_item = 1;
            } else if (m_item == 1) {
                m_item = -1;
                m_menuMode = false;
            }
        } else if (item >= 0) {
            m_item = item;
        } else if (from >= 0 && (m_focus != "bar" || m_item == 1)) {
            // Leaving the bar takes the pointer's highlight along, and Clear's
            // also from the keyboard, which stays on the bar with no item.
            m_item = -1;
        }
    }

    QString m_focus = "entry";
    int m_item = -1; // 0 for "Temp. Conversion", 1 for "Clear"
    bool m_list = false;
    int m_listItem = -1;
    bool m_menuMode = false;
    int m_pointer = -1;
    // Where the pointer rested when the list last opened.
    int m_pointerAtOpening = -1;
    QStringList m_ran;
};

// Every sequence of `length` inputs from `inputs`.
void AddSequences(const QStringList &inputs, int length, QStringList prefix, std::vector<QStringList> &sequences)
{
    if (length == 0) {
        sequences.push_back(prefix);
        return;
    }
    for (const QString &input : inputs)
        AddSequences(inputs, length - 1, prefix + QStringList{input}, sequences);
}

int EnvironmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

std::vector<QStringList> SequencesToCheck()
{
    std::vector<QStringList> sequences;
    for (int length = 1; length <= 3; ++length)
        AddSequences(Keys + PointerMoves, length, {}, sequences);
    // Those of the keys alone up to three long are among the above.
    AddSequences(Keys, 4, {}, sequences);
    const int longest = EnvironmentNumber("TEMPCONV_BAR_MODEL_LENGTH", 4);
    const int sample = EnvironmentNumber("TEMPCONV_BAR_MODEL_SAMPLE", 2000);
    std::mt19937 random(20261213);
    for (int count = 0; longest > 4 && count < sample; ++count) {
        QStringList sequence;
        const int length = std::uniform_int_distribution<int>(5, longest)(random);
        for (int index = 0; index < length; ++index)
            sequence << Keys[std::uniform_int_distribution<qsizetype>(0, Keys.size() - 1)(random)];
        sequences.push_back(sequence);
    }
    return sequences;
}

QtMessageHandler qtMessages = nullptr;

// The offscreen platform says of each list it opens that it cannot grab the
// keyboard or raise it, thousands of times over, which would crowd out the
// report of a mismatch.
void WithoutPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith("This plugin does not support"))
        qtMessages(type, context, message);
}

// Qt's test library hears messages through a handler of its own, set for
// each test function: this one goes in front of it for a while.
class PlatformNotesSilenced {
public:
    PlatformNotesSilenced() { qtMessages = qInstallMessageHandler(WithoutPlatformNotes); }
    ~PlatformNotesSilenced() { qInstallMessageHandler(qtMessages); }
    PlatformNotesSilenced(const PlatformNotesSilenced &) = delete;
    PlatformNotesSilenced &operator=(const PlatformNotesSilenced &) = delete;
};

} // namespace

class MenuBarModelTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> m_form;
    QStringList m_ran;

    QMenuBar *bar() { return m_form->menuBar(); }
    QMenu *list() { return m_form->findChild<QMenu *>("T0"); }

    void openWindow()
    {
        m_form = std::make_unique<Form1>();
        m_ran.clear();
        for (QAction *item : m_form->findChildren<QAction *>())
            if (item->objectName().startsWith('T'))
                connect(item, &QAction::triggered, this, [this, item] { m_ran << item->objectName(); });
        m_form->show();
        QVERIFY(WaitForWindowActive(*m_form));
        // Where the last sequence left it, the pointer would move in by itself.
        apply(Away);
        m_form->findChild<QLineEdit *>("Text1")->setText("212");
    }

    void apply(const QString &input)
    {
        if (!PointerMoves.contains(input)) {
            PressKeys(*m_form, input);
            return;
        }
        QPoint point = layout::PictureRect.center() + m_form->centralWidget()->pos();
        if (input != Away) {
            QAction *item = input == OntoClear ? m_form->findChild<QAction *>("T7") : list()->menuAction();
            point = bar()->mapTo(m_form.get(), bar()->actionGeometry(item).center());
        }
        MovePointer(*m_form, point);
    }

    BarState windowState()
    {
        BarState state;
        if (const QAction *current = bar()->activeAction())
            state.barItem = current->menu() ? current->menu()->objectName() : current->objectName();
        if (list()->isVisible())
            state.listItem = list()->activeAction() ? list()->activeAction()->objectName() : "-";
        // An open list takes the keys without taking the focus.
        const QWidget *focus = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                 : QApplication::focusWidget();
        state.focus = focus == bar() ? "bar" : focus == list() ? "list" : focus ? focus->objectName() : "none";
        if (state.focus == "Text1")
            state.focus = "entry";
        state.ran = m_ran.join(' ');
        return state;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
        }

    void barFollowsTheModel()
    {
        const std::vector<QStringList> sequences = SequencesToCheck();
        QElapsedTimer clock;
        clock.start();
        int mismatches = 0;
        const PlatformNotesSilenced quiet;
        for (const QStringList &sequence : sequences) {
            openWindow();
            BarModel model;
            for (const QString &input : sequence) {
                apply(input);
                model.apply(input);
            }
            if (QTest::currentTestFailed())
                return;
            const BarState seen = windowState();
            if (seen != model.state()) {
                ++mismatches;
                qWarning("%s\n    window: %s\n    model:  %s", qPrintable(sequence.join(", ")), qPrintable(seen.text()),
                         qPrintable(model.state().text()));
            }
            m_form.reset();
        }
        qInfo("%zu sequences in %lld ms", sequences.size(), clock.elapsed());
        QCOMPARE(mismatches, 0);
    }
};

// QTEST_MAIN, but for the end of the process on Wayland.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    MenuBarModelTest test;
    return ProgramExitStatus(QTest::qExec(&test, argc, argv));
}

#include "menu_bar_model_test.moc"
