// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The real window, driven through its menus: a test class per concern
// (form1_*_test.cpp), run one after the other in one process, on QTest's
// command line as for one class. A test function named on it runs in the
// class that has it, and a class that has none of them is left out, so that
// "form1_test keyboard" runs only the keyboard table; every other argument
// goes to every class (so does a name that no class has, and each class
// fails on it). -functions and -datatags list every class, and an -o file
// holds the report of every class.
#include "form1_fixture.h"
#include "ui/program/program_exit.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// Names the one class that a run of its own lists (see main).
constexpr char ListedClass[] = "TEMPCONV_FORM1_LISTED_CLASS";

// Whether `argument` names a test function of `suite`, as "function" or
// "function:row".
bool NamesFunctionOf(const QObject &suite, const QString &argument)
{
    const QByteArray signature = argument.section(':', 0, 0).toUtf8() + "()";
    return !argument.startsWith('-') && suite.metaObject()->indexOfSlot(signature.constData()) >= 0;
}

// QTest ends the process once it has listed one class's test functions or
// rows (-functions, -datatags), so each class is listed by a run of this
// program of its own. Returns the number of runs that failed.
int ListEachClassOnItsOwn(const std::vector<std::unique_ptr<QObject>> &suites, const QStringList &arguments)
{
    int failed = 0;
    for (const auto &suite : suites) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ListedClass, suite->metaObject()->className());
        run.setProcessEnvironment(environment);
        run.start(QCoreApplication::applicationFilePath(), arguments.mid(1));
        if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
            ++failed;
    }
    return failed;
}

// Runs `suite` as QTest::qExec does. QTest writes the file of an -o option
// ("FILE" or "FILE,FORMAT") anew for each class it runs: here the class
// writes FILE.part instead, which then goes onto the end of FILE, begun anew
// by the first class (an XML report thus holds a document per class).
int RunAppendingOutput(QObject &suite, QStringList arguments, bool first)
{
    QStringList files;
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString file = arguments[index].left(arguments[index].lastIndexOf(','));
        if (arguments[index - 1] == "-o" && file != "-") {
            files << file;
            arguments[index].insert(file.size(), ".part");
        }
    }
    const int failed = QTest::qExec(&suite, arguments);
    for (const QString &file : files) {
        QFile whole(file);
        QFile part(file + ".part");
        if (!whole.open(first ? QIODevice::WriteOnly : QIODevice::Append) || !part.open(QIODevice::ReadOnly) ||
            whole.write(part.readAll()) < 0)
            qFatal("cannot append %s to %s", qPrintable(part.fileName()), qPrintable(file));
        part.remove();
    }
    return failed;
}

} // namespace

// QTEST_MAIN, but for several test classes and for the end of the process on
// Wayland.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    std::vector<std::unique_ptr<QObject>> suites;
    for (auto make : {NewForm1LayoutTest, NewForm1ConversionsTest, NewForm1KeysTest, NewForm1FontsTest,
                      NewForm1ClipboardTest, NewForm1ReportTest, NewForm1AccessibilityTest})
        suites.push_back(make());

    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    if (const QString listed = qEnvironmentVariable(ListedClass); !listed.isEmpty())
        std::erase_if(suites, [&](const auto &suite) { return suite->metaObject()->className() != listed; });
    else if (arguments.contains("-functions") || arguments.contains("-datatags"))
        return tempconv::ProgramExitStatus(ListEachClassOnItsOwn(suites, arguments));

    QStringList forEvery;
    std::vector<QStringList> chosen(suites.size()); // the functions named of each class
    bool anyChosen = false;
    for (const QString &argument : arguments.mid(1)) {
        const auto owner = std::find_if(suites.begin(), suites.end(),
                                        [&](const auto &suite) { return NamesFunctionOf(*suite, argument); });
        if (owner == suites.end()) {
            forEvery << argument;
        } else {
            chosen[std::size_t(owner - suites.begin())] << argument;
            anyChosen = true;
        }
    }

    int failed = 0;
    bool first = true;
    for (std::size_t index = 0; index < suites.size(); ++index) {
        if (anyChosen && chosen[index].isEmpty())
            continue;
        failed += RunAppendingOutput(*suites[index], QStringList(arguments.first()) + forEvery + chosen[index], first);
        first = false;
    }
    // The exit status holds 8 bits; QTest caps a class's count alike.
    return tempconv::ProgramExitStatus(std::min(failed, 127));
}
