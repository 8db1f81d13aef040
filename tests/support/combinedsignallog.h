#pragma once

#include "signallog.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The signals of several models in one firing order, each as "tag:signal".
class CombinedSignalLog
{
public:
    void watch(QObject* model, const QString& tag)
    {
        auto log = std::make_unique<SignalLog>(model);
        SignalLog* raw = log.get();
        raw->onHit = [this, raw, tag] { names << tag + QLatin1Char(':') + raw->names.last(); };
        m_logs.push_back(std::move(log));
    }
    QStringList names;

private:
    std::vector<std::unique_ptr<SignalLog>> m_logs;
};
