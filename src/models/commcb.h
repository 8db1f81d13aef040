#pragma once

#include <QString>

// What a hub tells the device entry that owns it: a notice name and one text.
class CommCB
{
public:
    virtual void inform(QString msg, QString data) = 0;

protected:
    // Not an owning interface: nobody deletes an entry through it.
    ~CommCB() = default;
};
