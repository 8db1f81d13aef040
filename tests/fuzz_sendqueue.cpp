// Arbitrary queue contents and takes: the product's send queue must write
// exactly what the plain merge-compact-cut queue writes, step for step.
// Input: lines; an empty line takes the next step, "-" refuses the line
// written last, any other is queued as it stands ("x<n> text" queues text n
// times, to reach the cut lengths). A line may begin with "&" (follows the
// command queued last) or "^" (follows its refusal), then "%" (a message).
#include "referencesendqueue.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication* app = new QCoreApplication(*argc, *argv);
    Q_UNUSED(app)
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    QVector<QueueOp> script;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.isEmpty()) {
            script.append({true, QString()});
            continue;
        }
        if (line == QLatin1String("-")) {
            QueueOp refuse;
            refuse.refuse = true;
            script.append(refuse);
            continue;
        }
        QueueOp op;
        QString command = line;
        if (command.startsWith(QLatin1Char('&')) || command.startsWith(QLatin1Char('^'))) {
            op.tie = command.startsWith(QLatin1Char('&')) ? QueueOp::AfterLast : QueueOp::IfLastRefused;
            command.remove(0, 1);
        }
        if (command.startsWith(QLatin1Char('%'))) {
            op.message = true;
            command.remove(0, 1);
        }
        if (op.tie != QueueOp::Untied || op.message) {
            op.command = command;
            script.append(op);
            continue;
        }
        int times = 1;
        if (line.startsWith(QLatin1Char('x'))) {
            const int blank = line.indexOf(QLatin1Char(' '));
            bool ok = false;
            const int n = blank > 1 ? line.mid(1, blank - 1).toInt(&ok) : 0;
            if (ok && n > 0) {
                times = qMin(n, 500);
                command = line.mid(blank + 1);
            }
        }
        for (int i = 0; i < times; ++i)
            script.append({false, command});
    }
    const QString diff = firstQueueDifference(script);
    if (!diff.isEmpty()) {
        std::fprintf(stderr, "fuzz_sendqueue: %s\n", qPrintable(diff));
        std::abort();
    }
    return 0;
}
