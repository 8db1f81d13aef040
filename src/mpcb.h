#pragma once

#include <QString>

// What the protocol client tells its hub: a notice name and one text.
class MPCB
{
public:
    virtual void inform(QString msg, QString data) = 0;

protected:
    // Not an owning interface: nobody deletes a hub through it.
    ~MPCB() = default;
};
