#pragma once

#include <QHash>
#include <QString>

// The last value a model sent for each parameter address. It decides only
// whether a value equal to the device's report may be dropped: not while
// another value sent since is still on its way, or a quick there-and-back
// would end at the way point. Nothing here is ever shown; the model's values
// still come from the device's reports alone.
class LastSent
{
public:
    // True when value is to go out for address (and it is recorded as
    // sent); false when it equals the reported value and nothing else sent
    // for the address is outstanding. Null: the device has not reported
    // the value, so whatever the model holds says nothing of the device.
    bool admit(const QString& address, const QString& value, const QString* reported);
    // A new login: nothing sent to this device yet.
    void clear();

private:
    QHash<QString, QString> m_values;
};
