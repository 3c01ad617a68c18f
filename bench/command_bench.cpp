// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// One command of the real window as a user waits for it: from the menu
// action to the window repainted with the new lines and picture, on the
// offscreen platform (set unless QT_QPA_PLATFORM says otherwise).
#include "ui/window/form1.h"
#include "ui/program/program_identity.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

tempconv::Form1 *form = nullptr;

QAction *Action(int number) { return form->findChild<QAction *>(QStringLiteral("T%1").arg(number)); }

// What the event loop does once a command has returned: delivers what the
// command posted (layout and update requests among them), which paints the
// dirty parts of the window and hands them to the platform.
void Repaint() { QCoreApplication::processEvents(); }

// Counts the paints of one widget, to make sure Repaint() paints at all.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

bool RepaintPaints()
{
    PaintCounter counter;
    form->findChild<QLabel *>("Image3")->installEventFilter(&counter);
    Action(3)->trigger();
    Repaint();
    return counter.paints > 0;
}

// The six conversions in turn, so that every command changes both lines and
// the picture, as when a user goes through the menu.
void BM_ConversionCommand(benchmark::State &state)
{
    form->findChild<QLineEdit *>("Text1")->setText("98.6");
    if (!RepaintPaints())
        state.SkipWithError("a command's repaint does not paint");
    int row = 0;
    for (auto _ : state) {
        Action(row + 1)->trigger();
        Repaint();
        row = (row + 1) % 6;
    }
}
BENCHMARK(BM_ConversionCommand)->Unit(benchmark::kMicrosecond);

// Clear of a window that shows a conversion: empties entry and lines and
// brings back the first picture.
void BM_ClearCommand(benchmark::State &state)
{
    QLineEdit *entry = form->findChild<QLineEdit *>("Text1");
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        entry->setText("98.6");
        Action(row + 2)->trigger();
        Repaint();
        row = (row + 1) % 5;
        state.ResumeTiming();
        Action(7)->trigger();
        Repaint();
    }
}
BENCHMARK(BM_ClearCommand)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tempconv::ApplyProgramIdentity(application);
    tempconv::Form1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    form = &window;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
