#include "uiresources.h"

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
}
