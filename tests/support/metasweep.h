#pragma once

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QString>

// Calls a model's own invokables the way the screens reach them: through
// the meta-object, the base class's left out.
namespace metasweep {

// One stand-in value per argument type; every argument of that type gets it.
struct StandIns
{
    int i = 0;
    uint u = 0;
    bool b = false;
    QString s;
    double d = 0.0;
    QObject* object = nullptr;
};

QList<QMetaMethod> invokables(const QObject& object);

// Calls the method directly with the stand-ins; false when an argument type
// has none or the call fails.
bool invoke(QObject* object, const QMetaMethod& method, const StandIns& args);

} // namespace metasweep
