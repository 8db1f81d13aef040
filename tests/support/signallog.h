#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

// Every signal a model declares, in the order they fire. A signal without
// arguments is recorded by name, one with a single uint, int, bool or
// QString argument as name(argument), e.g. "mixFaderChanged(2)".
class SignalLog : public QObject
{
    Q_OBJECT
public:
    explicit SignalLog(QObject* model);

    QStringList names;
    // Runs after each record, while the model is still inside its emit.
    std::function<void()> onHit;

    void clear() { names.clear(); }
    // names, then cleared.
    QStringList take();

private slots:
    void hit();
    void hitUint(uint a);
    void hitInt(int a);
    void hitBool(bool a);
    void hitText(const QString& a);

private:
    void record(const QString& entry);
    QString signalName() const;
};
