// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The real window under thousands of random commands on random entries,
// chosen from the menus or with the keys. Each
// command also runs on the core alone (a MemorySurface with its own
// FormCommands, fed the same entries), and the window must end up exactly
// where the core does: same lines, same entry, same pictures, the front
// picture painted in the square, and a report for every command the core
// ends with an arithmetic fault. Memory must stay flat over the run.
//
// TEMPCONV_MONKEY_SEED=<n> replays a run (the seed is printed at the start and
// in every failure); TEMPCONV_MONKEY_COMMANDS=<n> changes the number of
// commands (10,000 unless set; memory is checked from 1,000 on).
#include "core/arithmetic_fault.h"
#include "core/form_commands.h"
#include "core/memory_surface.h"
#include "ui/window/form1.h"
#include "ui/window/form_layout.h"
#include "ui/program/program_identity.h"
#include "ui/window/result_label.h"
#include "memory_in_use.h"
#include "window_driver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmapCache>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>

using namespace tempconv;
using tempconv::testing::DismissReportDuring;
using tempconv::testing::MemoryInUse;
using tempconv::testing::PressKeys;

namespace {

constexpr int DefaultCommandCount = 10000;
// Memory is first taken after this many commands, once the caches that fill
// on first use (fonts, glyphs, the report box's style) are full.
constexpr int WarmUpCommandCount = 1000;
// Growth from there to the end that still counts as flat: a margin for the
// allocator keeping freed pages and for a glyph or fallback font first met
// late in the run. A leak of a kilobyte per command (a label left behind, an
// undeleted report box) grows memory by more than this over 9,000 commands.
constexpr qint64 AllowedGrowthBytes = 8 << 20;
// Qt's pixmap cache keeps drawn pixmaps up to its limit, 10 MiB unless set.
// From Qt 6.8 on each report box's icon (a new icon each time) adds its own
// scaled copy there, so over the run the cache would fill up to that limit,
// bounded but more than the growth allowed above: it is held at a size that
// the warm-up fills.
constexpr int PixmapCacheKiB = 1024;

unsigned EnvironmentNumber(const char *name, unsigned fallback)
{
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// The entry as a failure message can show it: non-ASCII and control units as
// \uXXXX, long entries cut.
QString Printable(const QString &entry)
{
    constexpr qsizetype Shown = 48;
    QString printable;
    for (QChar unit : entry.left(Shown)) {
        if (unit.unicode() >= 0x20 && unit.unicode() < 0x7F)
            printable += unit;
        else
            printable += QStringLiteral("\\u%1").arg(unit.unicode(), 4, 16, QChar('0'));
    }
    if (entry.size() > Shown)
        printable += QStringLiteral("... (%1 units)").arg(entry.size());
    return '"' + printable + '"';
}

// What a user might leave in the entry: mostly numbers as people type them,
// often with odd spelling, sometimes far beyond the largest double, sometimes
// no number at all. Every random draw stands in its own statement, so that
// a seed makes the same entries whichever order a compiler evaluates
// operands in.
class EntryMaker {
public:
    explicit EntryMaker(std::mt19937 &random) : m_random(random) {}

    QString next()
    {
        switch (pick(10)) {
        case 0: return {};
        case 1: case 2: case 3: return plainNumber();
        case 4: return withExponent();
        case 5: return radixNumber();
        case 6: return withBlanks(plainNumber());
        case 7: return nonAscii();
        case 8: return huge();
        default: {
            QString text = fragment();
            text += fragment();
            text += fragment();
            return text;
        }
        }
    }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    template <typename T, std::size_t N> T pickFrom(const T (&choices)[N]) { return choices[pick(int(N))]; }

    QString digits(int count, QLatin1StringView alphabet = QLatin1StringView("0123456789"))
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += alphabet[pick(int(alphabet.size()))];
        return text;
    }
    QString sign()
    {
        static const char *const Signs[] = {"", "", "", "-", "+", "+-", "--", "- "};
        return pickFrom(Signs);
    }
    QString plainNumber()
    {
        QString number = sign();
        number += digits(1 + pick(4));
        if (pick(2)) {
            number += '.';
            number += digits(pick(4));
        }
        return number;
    }
    // Exponents up to 400: about one in four leaves the range of a double.
    QString withExponent()
    {
        QString number = plainNumber();
        number += pick(2) ? 'E' : 'e';
        number += sign();
        number += QString::number(pick(401));
        return number;
    }
    QString radixNumber()
    {
        if (pick(2)) {
            const int length = 1 + pick(16);
            return "&H" + digits(length, QLatin1StringView("0123456789ABCDEFabcdef"));
        }
        const QString prefix = pick(2) ? "&O" : "&o";
        const int length = 1 + pick(22);
        return prefix + digits(length, QLatin1StringView("01234567"));
    }
    QString withBlanks(const QString &text)
    {
        static const char *const Blanks[] = {" ", "  ", "\t", "\n", " \t\n"};
        QString spaced = pickFrom(Blanks);
        for (QChar unit : text) {
            spaced += unit;
            if (pick(3) == 0)
                spaced += pickFrom(Blanks);
        }
        return spaced;
    }
    QString nonAscii()
    {
        switch (pick(6)) {
        case 0: { // full-width digits
            QString text;
            for (QChar digit : digits(1 + pick(5)))
                text += QChar(0xFF10 + digit.digitValue());
            return text;
        }
        case 1: return QString::fromUtf8("\xF0\x9F\x94\xA5") + plainNumber(); // an emoji, then a number
        case 2: return plainNumber() + QString::fromUtf8("\xE2\x84\x83");     // "°C" as one sign
        case 3: { // a lone high or low surrogate, next to a digit or not
            const char16_t units[] = {char16_t(0xD800 + pick(0x400)), u'1', char16_t(0xDC00 + pick(0x400))};
            const int first = pick(2);
            const int count = 1 + pick(2);
            return QString::fromUtf16(units + first, count);
        }
        case 4: return QString::fromUtf8("\xD9\xA1\xD9\xA2\xD9\xA3"); // Arabic-Indic digits
        default: {
            QString text = plainNumber();
            text += QChar(0);
            text += plainNumber();
            return text;
        }
        }
    }
    QString huge()
    {
        switch (pick(6)) {
        case 0: return sign() + "1e400";
        case 1: return QStringLiteral("1.8e308");
        case 2: return QStringLiteral("1E308"); // fits, but not once converted to Fahrenheit
        case 3: return digits(310 + pick(2000));
        case 4: return "&H" + QString(256 + pick(100), 'F');
        default: return '1' + QString(400, '0');
        }
    }
    QString fragment()
    {
        switch (pick(5)) {
        case 0: return withExponent();
        case 1: return radixNumber();
        case 2: return nonAscii();
        case 3: return QStringLiteral(" ");
        default: return plainNumber();
        }
    }

    std::mt19937 &m_random;
};

// The offscreen platform says for every report box that it can neither grab
// the keyboard nor pass on size hints, and for every list opened by keys that
// it cannot raise it; hundreds of those would bury any real message.
QtMessageHandler testlibHandler = nullptr;

void DropOffscreenPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == "This plugin does not support grabbing the keyboard" ||
        message == "This plugin does not support propagateSizeHints()" ||
        message == "This plugin does not support raise()")
        return;
    testlibHandler(type, context, message);
}

// Seven commands: the conversions T1 to T6, each showing its own picture,
// then Clear, which shows the first.
constexpr int CommandCount = 7;
constexpr int ClearCommand = 6;

int ExpectedPicture(int command) { return command == ClearCommand ? 1 : command + 1; }

QString ActionName(int command) { return QStringLiteral("T%1").arg(command + 1); }

// The keys that choose a command without the mouse: F10 opens the list at
// the first conversion, Down moves to the next; Clear, on the bar, is reached
// through Qt's own navigation of the bar, a lone Alt and then Right.
QString KeysFor(int command)
{
    if (command == ClearCommand)
        return QStringLiteral("Alt Right Return");
    return "F10 " + QStringLiteral("Down ").repeated(command) + "Return";
}

// What the window shows that a command may change.
struct WindowState {
    QString entry;
    std::array<QString, LineCount> lines;
    std::array<bool, PictureSlotCount> pictureVisible{};

    bool operator==(const WindowState &) const = default;
};

WindowState StateOf(const MemorySurface &surface)
{
    WindowState state{QString::fromStdU16String(surface.entry), {}, surface.pictureVisible};
    for (int line = 0; line < LineCount; ++line)
        state.lines[line] = QString::fromStdU16String(surface.lines[line]);
    return state;
}

QString Describe(const WindowState &state)
{
    QString pictures;
    for (int slot = 0; slot < PictureSlotCount; ++slot)
        if (state.pictureVisible[slot])
            pictures += QStringLiteral(" Image%1").arg(slot + 1);
    return QStringLiteral("entry %1, lines \"%2\" \"%3\", pictures%4")
        .arg(Printable(state.entry), state.lines[0], state.lines[1], pictures);
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> m_form;
    QLineEdit *m_entry = nullptr;
    std::array<ResultLabel *, LineCount> m_lines{};
    std::array<QLabel *, PictureSlotCount> m_pictures{};
    std::array<QAction *, CommandCount> m_actions{};
    std::array<QImage, PictureSlotCount> m_slotPictures;

    template <typename T> T *control(const QString &name)
    {
        auto *found = m_form->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    WindowState windowState() const
    {
        WindowState state{m_entry->text(), {}, {}};
        for (int line = 0; line < LineCount; ++line)
            state.lines[line] = m_lines[line]->caption();
        for (int slot = 0; slot < PictureSlotCount; ++slot)
            state.pictureVisible[slot] = m_pictures[slot]->isVisibleTo(m_form.get());
        return state;
    }

    // The picture square as the window last painted it.
    QImage pictureOnScreen() const
    {
        const QPoint origin = m_form->centralWidget()->mapTo(m_form.get(), layout::PictureRect.topLeft());
        return m_form->screen()
            ->grabWindow(m_form->winId(), origin.x(), origin.y(), layout::PictureRect.width(),
                         layout::PictureRect.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Chooses a command on the window with the mouse's menu action or with keys.
    void choose(int command, bool byKeys)
    {
        if (!byKeys) {
            m_actions[command]->trigger();
            return;
        }
        // The offscreen platform leaves the window inactive after a report
        // box; a desktop gives the activation back, as a click would.
        if (QGuiApplication::focusWindow() != m_form->windowHandle()) {
            m_form->activateWindow();
            QTRY_COMPARE(QGuiApplication::focusWindow(), m_form->windowHandle());
        }
        PressKeys(*m_form, KeysFor(command));
    }

    // Runs one command on the window and on the core; returns what went
    // wrong, empty if nothing did.
    QString runAndCompare(int command, bool byKeys, MemorySurface &core, FormCommands &coreCommands,
                          tempconv::testing::UnexpectedReportGuard &guard, int &reportsShown)
    {
        const WindowState before = windowState();
        std::optional<ArithmeticFault> fault;
        try {
            if (command == ClearCommand)
                coreCommands.RunClear();
            else
                coreCommands.RunConversion(ConversionTable[command]);
        } catch (const ArithmeticFault &thrown) {
            fault = thrown;
        }

        if (fault) {
            const auto report = DismissReportDuring([&] { choose(command, byKeys); });
            if (!report.shown)
                return QStringLiteral("the core ends with \"%1\", the window showed no report").arg(fault->what());
            if (!report.informativeText.contains(QString::fromUtf8(fault->what())))
                return QStringLiteral("the report says \"%1\", the core ends with \"%2\"")
                    .arg(report.informativeText, fault->what());
            ++reportsShown;
        } else {
            choose(command, byKeys);
        }
        // Paints what the command changed, as the event loop would before the next one.
        QCoreApplication::processEvents();
        if (!guard.unexpectedTitle().isEmpty())
            return "unexpected report " + guard.unexpectedTitle();
        if (m_form->findChild<QMessageBox *>())
            return QStringLiteral("a dismissed report box is still there");
        if (QApplication::activePopupWidget())
            return QStringLiteral("a menu is still open");

        const WindowState after = windowState();
        if (after != StateOf(core))
            return QStringLiteral("window shows %1, the core %2").arg(Describe(after), Describe(StateOf(core)));
        if (fault && (after.lines != before.lines || after.pictureVisible != before.pictureVisible))
            return QStringLiteral("the failed command changed %1 to %2").arg(Describe(before), Describe(after));
        if (!fault) {
            const int expected = ExpectedPicture(command);
            for (int slot = 1; slot <= PictureSlotCount; ++slot)
                if (after.pictureVisible[slot - 1] != (slot == expected))
                    return QStringLiteral("window shows %1, expected only Image%2").arg(Describe(after)).arg(expected);
        }
        // The front one of the visible slots is what the square must show.
        const auto front = std::find(after.pictureVisible.rbegin(), after.pictureVisible.rend(), true);
        if (front != after.pictureVisible.rend()) {
            const int slot = int(after.pictureVisible.rend() - front);
            if (pictureOnScreen() != m_slotPictures[slot - 1])
                return QStringLiteral("the picture square does not show Image%1").arg(slot);
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        testlibHandler = qInstallMessageHandler(DropOffscreenPlatformNotes);
        ApplyProgramIdentity(*qApp);
        QPixmapCache::setCacheLimit(PixmapCacheKiB);
        m_form = std::make_unique<Form1>();
        m_form->show();
        // Active, as the keys go to the window that has the focus.
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        m_entry = control<QLineEdit>("Text1");
        for (int line = 0; line < LineCount; ++line)
            m_lines[line] = control<ResultLabel>(QStringLiteral("Label%1").arg(line + 1));
        for (int slot = 0; slot < PictureSlotCount; ++slot)
            m_pictures[slot] = control<QLabel>(QStringLiteral("Image%1").arg(slot + 1));
        for (int command = 0; command < CommandCount; ++command)
            m_actions[command] = control<QAction>(ActionName(command));
        // Each picture as it must look in its square: stretched to fill it.
        for (int slot = 0; slot < PictureSlotCount; ++slot) {
            const QImage decoded(QStringLiteral(":/pictures/slot%1.jpg").arg(slot + 1));
            QVERIFY(!decoded.isNull());
            m_slotPictures[slot] =
                decoded.scaled(layout::PictureRect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
        }
    }

    void cleanupTestCase()
    {
        m_form.reset();
        qInstallMessageHandler(testlibHandler);
    }

    void randomCommandsMatchTheCore()
    {
        const unsigned seed = EnvironmentNumber("TEMPCONV_MONKEY_SEED", std::random_device{}());
        const int commandCount = int(EnvironmentNumber("TEMPCONV_MONKEY_COMMANDS", DefaultCommandCount));
        qInfo("seed %u (TEMPCONV_MONKEY_SEED=%u replays this run), %d commands", seed, seed, commandCount);
        std::mt19937 random(seed);
        EntryMaker entries(random);

        MemorySurface core;
        FormCommands coreCommands(core);
        tempconv::testing::UnexpectedReportGuard guard;
        std::optional<qint64> memoryAfterWarmUp;
        int reportsShown = 0;

        for (int step = 0; step < commandCount; ++step) {
            // Now and then the entry is left as the last command left it, so
            // that conversions also read what Clear emptied.
            if (std::uniform_int_distribution<int>(0, 4)(random) != 0) {
                const QString entry = entries.next();
                m_entry->setText(entry);
                core.entry = entry.toStdU16String();
            }
            const int command = std::uniform_int_distribution<int>(0, CommandCount - 1)(random);
            const bool byKeys = std::uniform_int_distribution<int>(0, 1)(random) != 0;
            const QString entryShown = Printable(m_entry->text());
            const QString problem = runAndCompare(command, byKeys, core, coreCommands, guard, reportsShown);
            QVERIFY2(problem.isEmpty(),
                     qPrintable(QStringLiteral("seed %1, step %2, %3 by %4 on entry %5: %6")
                                    .arg(seed)
                                    .arg(step)
                                    .arg(ActionName(command), byKeys ? "keys \"" + KeysFor(command) + '"' : "menu",
                                         entryShown, problem)));
            if (step + 1 == WarmUpCommandCount)
                memoryAfterWarmUp = MemoryInUse();
        }
        qInfo("%d of the commands ended in a report", reportsShown);

        if (memoryAfterWarmUp) {
            const qint64 growth = MemoryInUse() - *memoryAfterWarmUp;
            qInfo("memory in use grew by %lld KiB from command %d to command %d", growth / 1024, WarmUpCommandCount,
                  commandCount);
            QVERIFY2(growth < AllowedGrowthBytes,
                     qPrintable(QStringLiteral("seed %1: memory in use grew by %2 KiB").arg(seed).arg(growth / 1024)));
        }

        // And the window still converts as it did at the start.
        m_entry->setText("212");
        m_actions[0]->trigger();
        QCOMPARE(m_lines[0]->caption(), QStringLiteral("Fahrenheit=212 \u00B0"));
        QCOMPARE(m_lines[1]->caption(), QStringLiteral("Celsius=100 \u00B0"));
        QCOMPARE(windowState().pictureVisible,
                 (std::array<bool, PictureSlotCount>{true, false, false, false, false, false}));
        QCoreApplication::processEvents();
        QCOMPARE(pictureOnScreen(), m_slotPictures[0]);
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
