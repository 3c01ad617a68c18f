// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// Large pastes into the entry, over and over, as a person might paste a
// whole file by mistake: the entry holds every character pasted, the window
// goes on converting, and the memory a paste took is given back once its
// text is gone from the entry. Reads memory from Linux's /proc.
#include "ui/form1.h"
#include "ui/result_label.h"
#include "memory_in_use.h"
#include "window_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace tempconv;
using tempconv::testing::MemoryInUse;

namespace {

constexpr qsizetype Megabyte = 1 << 20;

// What a large paste may still hold once its text is gone: a margin for the
// allocator keeping some freed pages and for caches that fill on first use.
// One paste's undo history alone (16 bytes a character, inserted and removed)
// is 32 MiB for a megabyte; a history that grows with every paste passes it
// after the first few.
constexpr qint64 AllowedGrowthBytes = 12 * Megabyte;

qint64 InMiB(qint64 bytes) { return bytes / Megabyte; }

} // namespace

class LargePasteTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> m_form;

    QLineEdit *entry() { return m_form->findChild<QLineEdit *>("Text1"); }

    // Select All, BackSpace, Paste, from the keyboard into the entry.
    void replaceEntryByPaste(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(entry(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(entry(), Qt::Key_Backspace);
        QCOMPARE(entry()->text(), QString());
        QTest::keyClick(entry(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry()->text().size(), text.size());
    }
    void emptyEntry()
    {
        QTest::keyClick(entry(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(entry(), Qt::Key_Backspace);
        QCOMPARE(entry()->text(), QString());
        // The clipboard's own copy is not the entry's to give back.
        QGuiApplication::clipboard()->clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void init()
    {
        m_form = std::make_unique<Form1>();
        m_form->show();
        QVERIFY(tempconv::testing::WaitForWindowActive(*m_form));
    }
    void cleanup() { m_form.reset(); }

    void memoryComesBackAfterLargePastes_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<int>("times");
        QTest::newRow("1 MB ten times") << Megabyte << 10;
        QTest::newRow("10 MB twice") << 10 * Megabyte << 2;
    }
    void memoryComesBackAfterLargePastes()
    {
        QFETCH(qsizetype, size);
        QFETCH(int, times);
        // Caches that fill on the first paste (glyphs, the layout's buffers)
        // are counted in the baseline.
        replaceEntryByPaste(QString(size / 1024, '7'));
        emptyEntry();
        const qint64 baseline = MemoryInUse();

        for (int time = 1; time <= times; ++time) {
            // Digits that differ from paste to paste, so that no two texts share
            // their memory.
            const QString pasted(size, QChar('0' + time % 10));
            replaceEntryByPaste(pasted);
            QVERIFY(entry()->text() == pasted);
            qInfo("after paste %d of %lld MiB: %lld MiB in use (%lld MiB at the start)", time, InMiB(size),
                  InMiB(MemoryInUse()), InMiB(baseline));
        }
        emptyEntry();
        const qint64 growth = MemoryInUse() - baseline;
        qInfo("with the entry empty again: %lld MiB in use, %+lld KiB against the start", InMiB(MemoryInUse()),
              growth / 1024);
        QVERIFY2(growth < AllowedGrowthBytes, qPrintable(QStringLiteral("%1 KiB kept").arg(growth / 1024)));

        // The window goes on working.
        QTest::keyClicks(entry(), "212");
        m_form->findChild<QAction *>("T1")->trigger();
        QCOMPARE(m_form->findChild<ResultLabel *>("Label2")->caption(), QStringLiteral("Celsius=100 \u00B0"));
    }
};

QTEST_MAIN(LargePasteTest)
#include "large_paste_test.moc"
