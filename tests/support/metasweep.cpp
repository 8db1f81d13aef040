/*
 * Lists the invokable methods that an object's own class declares, and calls such a method with
 * arguments chosen by parameter type. invoke() refuses a signature it cannot fill before anything
 * is called.
 */
#include "metasweep.h"

namespace metasweep {

QList<QMetaMethod> invokables(const QObject& object)
{
    QList<QMetaMethod> out;
    const QMetaObject* mo = object.metaObject();
    // methodOffset() is the number of inherited methods, so the loop starts at the first one of
    // the most derived class. Signals and slots have method types of their own and are passed
    // over.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        if (mo->method(i).methodType() == QMetaMethod::Method)
            out.append(mo->method(i));
    }
    return out;
}

bool invoke(QObject* object, const QMetaMethod& method, const StandIns& args)
{
    constexpr int maxArgs = 10;
    const int count = method.parameterCount();
    if (count > maxArgs)
        return false;
    // Each argument gets its own copy, so a callee cannot alias two of them.
    StandIns copies[maxArgs];
    // Entries past count keep their null name, which marks the end of the arguments for
    // QMetaMethod::invoke.
    QGenericArgument generic[maxArgs];
    for (int a = 0; a < count; ++a) {
        copies[a] = args;
        switch (method.parameterType(a)) {
        case QMetaType::Int:
            // Only the address is stored, so the copies must live until the call returns; the
            // direct connection below runs it before this function ends.
            generic[a] = QGenericArgument("int", &copies[a].i);
            break;
        case QMetaType::UInt:
            generic[a] = QGenericArgument("uint", &copies[a].u);
            break;
        case QMetaType::Bool:
            generic[a] = QGenericArgument("bool", &copies[a].b);
            break;
        case QMetaType::QString:
            generic[a] = QGenericArgument("QString", &copies[a].s);
            break;
        case QMetaType::Double:
            generic[a] = QGenericArgument("double", &copies[a].d);
            break;
        case QMetaType::QObjectStar:
            generic[a] = QGenericArgument("QObject*", &copies[a].object);
            break;
        default:
            return false;
        }
    }
    return method.invoke(object, Qt::DirectConnection, generic[0], generic[1], generic[2], generic[3], generic[4],
                         generic[5], generic[6], generic[7], generic[8], generic[9]);
}

} // namespace metasweep
