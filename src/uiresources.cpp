#include "uiresources.h"

#include "meterballistics.h"
#include "meterclock.h"

#include <QQmlEngine>
#include <QtGlobal>

void initUiResources()
{
    Q_INIT_RESOURCE(qml);
    Q_INIT_RESOURCE(ykqml);
    Q_INIT_RESOURCE(Resource);
    Q_INIT_RESOURCE(ykres);
    Q_INIT_RESOURCE(rp53nres);
    Q_INIT_RESOURCE(android);
    Q_INIT_RESOURCE(ios);

    qmlRegisterType<MeterBallistics>("Kelmara", 1, 0, "MeterBallistics");
    qmlRegisterAnonymousType<MeterClock>("Kelmara", 1);
}
