#pragma once

#include "catalogueoutput.h"
#include "outputkh3p.h"

#include <array>

// One EQ key of an analog output: its word after EQ/, the record field it
// fills and the signal of its property. One table, in the order the reply
// handler tests the keys, drives the handler, the setters and the getters.
struct OutputEqKey
{
    enum Kind { Switch, Text, Q };
    using Band = std::array<QString, OutputEq::BAND_COUNT>;

    const QString* key; // relative to EQ/
    Kind kind;
    const QString* onWord; // switches only
    const QString* offWord;
    bool OutputEq::*flag; // switches
    QString OutputEq::*shelf; // texts outside the bands
    Band OutputEq::*band; // texts of a band
    int bandIndex; // band texts and Q
    void (OutputKH3P::*changed)();

    template <typename Eq>
    auto& flagOf(Eq& eq) const
    {
        return eq.*flag;
    }
    template <typename Eq>
    auto& textOf(Eq& eq) const
    {
        return shelf ? eq.*shelf : (eq.*band)[bandIndex];
    }
    template <typename Eq>
    auto& qOf(Eq& eq) const
    {
        return eq.q[bandIndex];
    }
};

// The table, indexed by OutputKH3P::EqKey.
const std::array<OutputEqKey, OutputKH3P::EqKeyCount>& outputEqKeys();

// The name of the property an EQ key fills (e.g. "anlgoutEq3Gain").
const char* outputEqProperty(OutputKH3P::EqKey key);
