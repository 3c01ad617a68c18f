// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// What the window tells screen readers, seen through Qt's accessibility
// layer: the events it sends after each command and what its controls answer.
// Runs where accessibility is active (in_accessibility_session.sh); the real
// screen reader is heard in orca_speech.sh.
#include "ui/window/form1.h"
#include "window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <climits>
#include <memory>
#include <vector>

using namespace tempconv;
using tempconv::testing::ChooseMenuItem;
using tempconv::testing::DismissReportDuring;

namespace {

const QString Degrees = QStringLiteral(" \u00B0");

// Qt 6.8 announces each outcome, and the entry keeps no description; Qt 6.4,
// which cannot announce, makes each outcome the entry's description.
constexpr bool OutcomeAnnounced = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

struct SentEvent {
    QObject *object;
    QAccessible::Event type;
    bool visibilityChanged;
    QString announced;
};

std::vector<SentEvent> sentEvents;

void Record(QAccessibleEvent *event)
{
    const bool visibility = event->type() == QAccessible::StateChanged &&
                            static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().invisible;
    QString announced;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        announced = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    sentEvents.push_back({event->object(), event->type(), visibility, announced});
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> m_form;
    std::unique_ptr<tempconv::testing::UnexpectedReportGuard> m_guard;
    QAccessible::UpdateHandler m_previousHandler = nullptr;

    QLineEdit *entry() { return m_form->findChild<QLineEdit *>("Text1"); }
    QLabel *picture(int slot) { return m_form->findChild<QLabel *>(QStringLiteral("Image%1").arg(slot)); }
    QString description() { return QAccessible::queryAccessibleInterface(entry())->text(QAccessible::Description); }
    void typeEntry(const QString &text)
    {
        entry()->clear();
        QTest::keyClicks(entry(), text);
    }
    int eventsFor(QObject *object, QAccessible::Event type)
    {
        return int(std::count_if(sentEvents.begin(), sentEvents.end(),
                                 [&](const SentEvent &sent) { return sent.object == object && sent.type == type; }));
    }
    // What the entry announced, in order.
    QStringList announcements()
    {
        QStringList announced;
        for (const SentEvent &sent : sentEvents)
            if (sent.object == entry() && !sent.announced.isEmpty())
                announced << sent.announced;
        return announced;
    }

private slots:
    // Qt's bridge switches accessibility on once it has reached the bus.
    void initTestCase() { QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000); }

    void init()
    {
        m_guard = std::make_unique<tempconv::testing::UnexpectedReportGuard>();
        m_form = std::make_unique<Form1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        sentEvents.clear();
        m_previousHandler = QAccessible::installUpdateHandler(&Record);
    }

    void cleanup()
    {
        QAccessible::installUpdateHandler(m_previousHandler);
        m_form.reset();
        QVERIFY2(m_guard->unexpectedTitle().isEmpty(), qPrintable("unexpected report " + m_guard->unexpectedTitle()));
        m_guard.reset();
    }

    // Both lines are told, also when a repeated command leaves the lines as
    // they were: announced, or as the entry's description.
    void conversionIsAnnouncedEachTime_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("announced");
        QTest::newRow("T1 boiling") << "212" << "T1" << "Fahrenheit=212" + Degrees + ", Celsius=100" + Degrees;
        QTest::newRow("T4 body") << "37" << "T4" << "Celsius=37" + Degrees + ", Kelvin=310" + Degrees;
        QTest::newRow("T6 kevin") << "212" << "T6" << "Fahrenheit=212" + Degrees + ", Kevin=373" + Degrees;
        QTest::newRow("T2 empty") << "" << "T2" << "Celsius=0" + Degrees + ", Fahrenheit=32" + Degrees;
    }
    void conversionIsAnnouncedEachTime()
    {
        QFETCH(QString, typed);
        QFETCH(QString, item);
        QFETCH(QString, announced);
        // A choice from a list hands the focus back to the entry, which a
        // screen reader reads (on Qt 6.4 with its new description).
        typeEntry(typed);
        sentEvents.clear();
        for (int choice = 1; choice <= 2; ++choice) {
            ChooseMenuItem(*m_form, item);
            QCOMPARE(eventsFor(entry(), QAccessible::Focus), choice);
            if (OutcomeAnnounced) {
                QCOMPARE(announcements(), QStringList(choice, announced));
                QCOMPARE(description(), "");
                QCOMPARE(eventsFor(entry(), QAccessible::DescriptionChanged), 0);
            } else {
                QCOMPARE(announcements(), QStringList());
                QCOMPARE(description(), announced);
                QCOMPARE(eventsFor(entry(), QAccessible::DescriptionChanged), choice);
            }
        }
    }

    void clearIsAnnounced()
    {
        typeEntry("100");
        ChooseMenuItem(*m_form, "T2");
        sentEvents.clear();
        ChooseMenuItem(*m_form, "T7");
        QCOMPARE(announcements(), OutcomeAnnounced ? QStringList{"Cleared"} : QStringList());
        QCOMPARE(description(), OutcomeAnnounced ? "" : "Cleared");
        QCOMPARE(eventsFor(entry(), QAccessible::DescriptionChanged), OutcomeAnnounced ? 0 : 1);
    }

    // A list opened by the mouse (or F10) leaves the keyboard focus in the
    // entry; after a command chosen from it, screen readers hear that the
    // focus is there, and then the new results: announced, or with the entry
    // as its description, which no change told after the focus repeats.
    void focusIsBackInTheEntryAfterAChoiceFromAList()
    {
        typeEntry("212");
        sentEvents.clear();
        ChooseMenuItem(*m_form, "T1");
        QCOMPARE(QApplication::focusWidget(), entry());
        QCOMPARE(eventsFor(entry(), QAccessible::Focus), 1);
        const auto focus = std::find_if(sentEvents.begin(), sentEvents.end(), [&](const SentEvent &sent) {
            return sent.object == entry() && sent.type == QAccessible::Focus;
        });
        QVERIFY(std::none_of(focus, sentEvents.end(), [&](const SentEvent &sent) {
            return sent.object == entry() && sent.type == QAccessible::DescriptionChanged;
        }));
        if (OutcomeAnnounced)
            QVERIFY(std::any_of(focus, sentEvents.end(),
                                [&](const SentEvent &sent) { return sent.object == entry() && !sent.announced.isEmpty(); }));
    }

    // The report says what happened; the earlier results, which no longer
    // belong to the entry's text, are taken back before it opens (on Qt 6.4,
    // where they are its description), and nothing is announced.
    void errorTakesTheAnnouncementBack()
    {
        typeEntry("100");
        ChooseMenuItem(*m_form, "T2");
        typeEntry("1E308");
        sentEvents.clear();
        const auto report = DismissReportDuring([&] { ChooseMenuItem(*m_form, "T2"); });
        QVERIFY(report.shown);
        QCOMPARE(description(), "");
        QCOMPARE(announcements(), QStringList());
        QCOMPARE(eventsFor(entry(), QAccessible::DescriptionChanged), OutcomeAnnounced ? 0 : 1);
    }

    // Each slot whose visibility a command changed says so, the shown one
    // last; a slot that stays as it was says nothing, though the command
    // hides every slot before it shows one. At start all six are visible.
    void picturesAnnounceTheirVisibility_data()
    {
        QTest::addColumn<QString>("before"); // a command run first, if any
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("changed"); // the slots that say so, in order
        QTest::newRow("T2 at start") << "" << "T2" << "1 3 4 5 6";
        QTest::newRow("Clear at start, the first stays") << "" << "T7" << "2 3 4 5 6";
        QTest::newRow("T6 after T2") << "T2" << "T6" << "2 6";
        QTest::newRow("T2 again") << "T2" << "T2" << "";
        QTest::newRow("Clear after T4") << "T4" << "T7" << "4 1";
    }
    void picturesAnnounceTheirVisibility()
    {
        QFETCH(QString, before);
        QFETCH(QString, item);
        QFETCH(QString, changed);
        for (int slot = 1; slot <= 6; ++slot)
            QVERIFY(!QAccessible::queryAccessibleInterface(picture(slot))->state().invisible);
        typeEntry("100");
        if (!before.isEmpty())
            ChooseMenuItem(*m_form, before);
        sentEvents.clear();
        ChooseMenuItem(*m_form, item);
        QStringList told;
        for (const SentEvent &sent : sentEvents)
            if (sent.visibilityChanged)
                told << sent.object->objectName().mid(QStringLiteral("Image").size());
        QCOMPARE(told.join(' '), changed);
        const int shown = item == "T7" ? 1 : item.mid(1).toInt();
        for (int slot = 1; slot <= 6; ++slot)
            QCOMPARE(QAccessible::queryAccessibleInterface(picture(slot))->state().invisible, slot != shown);
    }

    // Qt gives a result line its tooltip, the caption, as its description
    // and tells no change of it; from Qt 6.8 on, whose bridge sends the new
    // text, each line tells of it itself, so that a screen reader's review
    // does not read an emptied line by the caption before.
    void resultLinesTellOfTheirNewDescription()
    {
        constexpr int changesPerLine = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? 1 : 0;
        typeEntry("100");
        ChooseMenuItem(*m_form, "T2");
        sentEvents.clear();
        ChooseMenuItem(*m_form, "T7");
        for (const char *name : {"Label1", "Label2"}) {
            auto *line = m_form->findChild<QLabel *>(name);
            QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Description), "");
            QCOMPARE(eventsFor(line, QAccessible::DescriptionChanged), changesPerLine);
        }
    }

    // Qt's cache holds one interface for the entry: among every interface it
    // has handed out in this run, from the first of its numbers on, only the
    // entry's own answers for the entry.
    void entryHasOneInterface()
    {
        const QAccessible::Id entryId = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(entry()));
        const QAccessible::Id qtsFirstId = QAccessible::Id(INT_MAX) + 1;
        QList<QAccessible::Id> forEntry;
        for (QAccessible::Id id = qtsFirstId; id <= entryId; ++id) {
            QAccessibleInterface *accessible = QAccessible::accessibleInterface(id);
            if (accessible && accessible->object() == entry())
                forEntry << id;
        }
        QCOMPARE(forEntry, QList<QAccessible::Id>{entryId});
    }

    // Each offset lies in one run of attributes that spans the whole text,
    // never in an empty run that would cut the text short; and so it stays
    // when a character is typed on, as the screen reader asks the same
    // interface again (Qt keeps one for the entry's life).
    void entryTextIsOneAttributeRun_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("212") << "212";
        QTest::newRow("1e400") << "1e400";
        QTest::newRow("one character") << "7";
        QTest::newRow("empty, then a digit") << "";
    }
    void entryTextIsOneAttributeRun()
    {
        QFETCH(QString, typed);
        typeEntry(typed);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(entry());
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QAccessibleTextInterface *text = accessible->textInterface();
        QVERIFY(text && accessible->editableTextInterface());
        for (const QString &shown : {typed, typed + '5'}) {
            if (shown != typed)
                QTest::keyClick(entry(), Qt::Key_5);
            QCOMPARE(text->text(0, text->characterCount()), shown);
            for (int offset = 0; offset <= shown.size(); ++offset) {
                int start = -1;
                int end = -1;
                text->attributes(offset, &start, &end);
                QCOMPARE(start, 0);
                QCOMPARE(end, int(shown.size()));
            }
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
