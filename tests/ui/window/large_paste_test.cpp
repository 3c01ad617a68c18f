// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// Large pastes into the entry, over and over, as a person might paste a
// whole file by mistake: the entry holds every character pasted, the window
// goes on converting, and the memory a paste took is given back once its
// text is gone from the entry. Reads memory from Linux's /proc. And every
// other way of editing much at once.
#include "ui/window/entry_box.h"
#include "ui/window/form1.h"
#include "ui/window/result_label.h"
#include "memory_in_use.h"
#include "window_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

using namespace tempconv;
using tempconv::testing::MemoryInUse;

namespace {

constexpr qsizetype Megabyte = 1 << 20;

// What large pastes may still hold once their text is gone: a margin for the
// allocator keeping some freed pages and for caches that fill on first use.
// The undo history of a single megabyte pasted and deleted (16 bytes a
// character, inserted and removed) is 32 MiB, well beyond it.
constexpr qint64 AllowedGrowthBytes = 12 * Megabyte;

qint64 InMiB(qint64 bytes) { return bytes / Megabyte; }

// Gives every item of the entry's context menu one and the same label, which
// names none of them.
class LabelsThatNameNothing : public QTranslator {
public:
    QString translate(const char *context, const char *, const char * = nullptr, int = -1) const override
    {
        return QByteArrayView(context) == "QLineEdit" ? QStringLiteral("\u2026") : QString();
    }
    bool isEmpty() const override { return false; }
};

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
    }

    // Opens the entry's context menu from the keyboard and chooses the item
    // that Qt's English labels `item`, where that item is: a person who
    // reads another language finds it at the same place. `language` is
    // "English", "German" (Qt's own translation), or "labels that name
    // nothing", where every item of the menu reads the same.
    void chooseFromContextMenu(const QString &item, const QString &language)
    {
        std::unique_ptr<QMenu> english(entry()->createStandardContextMenu());
        const QList<QAction *> englishItems = english->actions();
        const auto found = std::find_if(englishItems.begin(), englishItems.end(), [&](const QAction *action) {
            return action->text().section('\t', 0, 0) == item;
        });
        QVERIFY2(found != englishItems.end(), qPrintable("no item " + item));
        const qsizetype place = found - englishItems.begin();

        std::unique_ptr<QTranslator> translator;
        if (language == "German") {
            translator = std::make_unique<QTranslator>();
            QVERIFY2(translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                     "Qt's German translation is not installed (scripts/install-deps.sh test installs it)");
        } else if (language == "labels that name nothing") {
            translator = std::make_unique<LabelsThatNameNothing>();
        }
        if (translator) {
            QVERIFY(QCoreApplication::installTranslator(translator.get()));
            QVERIFY(QLineEdit::tr(qPrintable(item)) != item);
        }

        QTest::keyClick(entry(), Qt::Key_F10, Qt::ShiftModifier);
        QPointer<QMenu> menu;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        const auto closeIt = qScopeGuard([&] {
            if (menu)
                menu->close();
        });
        QCOMPARE(menu->actions().size(), englishItems.size());
        QAction *chosen = menu->actions().at(place);
        QVERIFY(chosen->isEnabled());
        chosen->trigger();
    }

    // Drops text dragged in from another program where the entry's cursor is.
    void dropAtTheCursor(const QString &text)
    {
        QMimeData dragged;
        dragged.setText(text);
        const QPoint at = entry()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(entry(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(entry(), &drop);
        QVERIFY(drop.isAccepted());
    }

    // Pastes the text selected elsewhere on the desktop (X11's selection)
    // with a middle click where the entry's cursor is.
    void middleClickAtTheCursor(const QString &text)
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(text, QClipboard::Selection);
        QTRY_COMPARE(clipboard->text(QClipboard::Selection).size(), text.size());
        const QPoint at = entry()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QTest::mouseClick(entry(), Qt::MiddleButton, {}, at);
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

    // Every way of editing much at once keeps every character and leaves the
    // cursor where Qt's own edit would; only an edit of a few characters can
    // be undone, as that alone is kept in the undo history.
    void largeEditsKeepEveryCharacter_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength"); // 0: the cursor at selectionStart
        QTest::addColumn<QString>("clipboard");
        // Keys; or "menu " and the item of the entry's context menu; or
        // "drop " and text dragged in from elsewhere; or "middle click " and
        // the text selected elsewhere.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::addColumn<bool>("undoable");
        const QString large(EntryBox::LargestUndoableEdit + 1, '9');
        const int size = int(large.size());
        const QString framed = '1' + large + '4';
        QTest::newRow("Ctrl+V at the cursor") << "1234" << 2 << 0 << large << "Ctrl+V" << "12" + large + "34"
                                              << 2 + size << large << false;
        QTest::newRow("Ctrl+V over a selection")
            << "1234" << 1 << 2 << large << "Ctrl+V" << '1' + large + '4' << 1 + size << large << false;
        QTest::newRow("Ctrl+V of a few characters")
            << "1234" << 1 << 2 << "55" << "Ctrl+V" << "1554" << 3 << "55" << true;
        QTest::newRow("Ctrl+X") << framed << 1 << size << "held" << "Ctrl+X" << "14" << 1 << large << false;
        QTest::newRow("BackSpace") << framed << 1 << size << "held" << "Backspace" << "14" << 1 << "held" << false;
        QTest::newRow("Delete") << framed << 1 << size << "held" << "Del" << "14" << 1 << "held" << false;
        QTest::newRow("typing over") << framed << 1 << size << "held" << "7" << "174" << 2 << "held" << false;
        QTest::newRow("Paste on the menu")
            << "1234" << 1 << 2 << large << "menu &Paste" << '1' + large + '4' << 1 + size << large << false;
        QTest::newRow("Cut on the menu") << framed << 1 << size << "held" << "menu Cu&t" << "14" << 1 << large << false;
        QTest::newRow("Delete on the menu")
            << framed << 1 << size << "held" << "menu Delete" << "14" << 1 << "held" << false;
        // Cut, Paste and Delete are found by their place in Qt's menu, not by
        // their words.
        for (const char *language : {"German", "labels that name nothing"}) {
            const QString in = QStringLiteral(" in ") + language;
            QTest::addRow("Paste on the menu, %s", language)
                << "1234" << 1 << 2 << large << "menu &Paste" + in << '1' + large + '4' << 1 + size << large << false;
            QTest::addRow("Cut on the menu, %s", language)
                << framed << 1 << size << "held" << "menu Cu&t" + in << "14" << 1 << large << false;
            QTest::addRow("Delete on the menu, %s", language)
                << framed << 1 << size << "held" << "menu Delete" + in << "14" << 1 << "held" << false;
        }
        QTest::newRow("dropped") << "1234" << 2 << 0 << "held" << "drop " + large << "12" + large + "34" << 2 + size
                                 << "held" << false;
        QTest::newRow("dropped, a few characters")
            << "1234" << 2 << 0 << "held" << "drop 55" << "125534" << 4 << "held" << true;
        QTest::newRow("middle click") << "1234" << 2 << 0 << "held" << "middle click " + large
                                      << "12" + large + "34" << 2 + size << "held" << false;
        QTest::newRow("middle click, a few characters")
            << "1234" << 2 << 0 << "held" << "middle click 55" << "125534" << 4 << "held" << true;
        QTest::newRow("Delete on the menu, of a few characters")
            << "1234" << 1 << 2 << "held" << "menu Delete" << "14" << 1 << "held" << true;
    }
    void largeEditsKeepEveryCharacter()
    {
        QFETCH(QString, before);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, clipboard);
        QFETCH(QString, edit);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        QFETCH(QString, clipboardAfter);
        QFETCH(bool, undoable);
        if (edit.startsWith("middle click ") && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("no selection of the desktop's to paste on this platform");
        entry()->setText(before);
        entry()->setCursorPosition(selectionStart);
        if (selectionLength > 0)
            entry()->setSelection(selectionStart, selectionLength);
        QGuiApplication::clipboard()->setText(clipboard);
        if (edit.startsWith("menu ")) {
            const QStringList itemInLanguage = edit.mid(5).split(" in ");
            chooseFromContextMenu(itemInLanguage.first(), itemInLanguage.value(1, "English"));
            if (QTest::currentTestFailed())
                return;
        } else if (edit.startsWith("drop ")) {
            dropAtTheCursor(edit.mid(5));
        } else if (edit.startsWith("middle click ")) {
            middleClickAtTheCursor(edit.mid(13));
        } else {
            const QKeyCombination key = QKeySequence::fromString(edit)[0];
            QTest::keyClick(entry(), key.key(), key.keyboardModifiers());
        }
        QVERIFY(entry()->text() == after);
        QCOMPARE(entry()->cursorPosition(), cursor);
        QVERIFY(QGuiApplication::clipboard()->text() == clipboardAfter);
        QCOMPARE(entry()->isUndoAvailable(), undoable);
    }
};

QTEST_MAIN(LargePasteTest)
#include "large_paste_test.moc"
