/*
 * Connects the signals a model's own class declares to the slot that fits their argument and
 * writes each emission down as text. The constructor does the matching through the meta-object;
 * the slots name the signal by way of sender() and pass the entry to record(), which appends it
 * before it calls onHit, so a callback already finds it in names.
 */
#include "signallog.h"

#include <QMetaMethod>

SignalLog::SignalLog(QObject* model)
{
    const QMetaObject* mo = model->metaObject();
    const QMetaObject* self = metaObject();
    // Starting at methodOffset() leaves out inherited signals such as destroyed().
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() != QMetaMethod::Signal)
            continue;
        QByteArray slot = "hit()";
        if (m.parameterCount() == 1) {
            switch (m.parameterType(0)) {
            case QMetaType::UInt:
                slot = "hitUint(uint)";
                break;
            case QMetaType::Int:
                slot = "hitInt(int)";
                break;
            case QMetaType::Bool:
                slot = "hitBool(bool)";
                break;
            case QMetaType::QString:
                slot = "hitText(QString)";
                break;
            default:
                qWarning("SignalLog: %s not recorded", m.methodSignature().constData());
                continue;
            }
        } else if (m.parameterCount() > 1) {
            qWarning("SignalLog: %s not recorded", m.methodSignature().constData());
            continue;
        }
        // indexOfSlot() wants normalised signatures: the slot declared with const QString& is
        // found as hitText(QString).
        connect(model, m, this, self->method(self->indexOfSlot(slot.constData())));
    }
}

QString SignalLog::signalName() const
{
    // Works only inside a slot that a signal has called, as sender() is null otherwise.
    return QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
}

void SignalLog::hit()
{
    record(signalName());
}

void SignalLog::hitUint(uint a)
{
    record(QStringLiteral("%1(%2)").arg(signalName()).arg(a));
}

void SignalLog::hitInt(int a)
{
    record(QStringLiteral("%1(%2)").arg(signalName()).arg(a));
}

void SignalLog::hitBool(bool a)
{
    record(QStringLiteral("%1(%2)").arg(signalName(), a ? QStringLiteral("true") : QStringLiteral("false")));
}

void SignalLog::hitText(const QString& a)
{
    record(QStringLiteral("%1(%2)").arg(signalName(), a));
}

QStringList SignalLog::take()
{
    QStringList out;
    out.swap(names);
    return out;
}

void SignalLog::record(const QString& entry)
{
    names.append(entry);
    if (onHit)
        onHit();
}
