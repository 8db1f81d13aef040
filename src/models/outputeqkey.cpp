/*
 * Builds the table that ties each equalizer key to its device word, its record field and its
 * change signal, and derives property names from it. The rows are made on first use and then
 * shared, so readers get a reference to one constant array. The second function walks the same
 * rows and matches their signals against the class's meta-object, which means that a wrong signal
 * in a row also gives a wrong property name.
 */
#include "outputeqkey.h"

#include <QMetaMethod>
#include <QMetaProperty>

// The local static is initialised once, even with several threads, and the returned reference
// stays valid for the rest of the program.
const std::array<OutputEqKey, OutputKH3P::EqKeyCount>& outputEqKeys()
{
    using K = OutputEqKey;
    using O = OutputKH3P;
    using E = OutputEq;
    using Signal = void (O::*)();

    static const std::array<K, O::EqKeyCount> table = [] {
        // Starts with all slots zeroed and fills them by enumerator, so the order of the
        // assignments below does not matter. A new key needs a row of its own; otherwise its word
        // and signal stay null.
        std::array<K, O::EqKeyCount> t{};
        // The rows keep the addresses of the words, not copies, so the strings must outlive the
        // table.
        const auto onOff = [](const QString* key, const QString* on, const QString* off, bool E::*flag,
                              Signal changed) {
            return K{key, K::Switch, on, off, flag, nullptr, nullptr, -1, changed};
        };
        // Leaves the band pointer null and the band index at -1; textOf chooses the single field
        // because shelf is set.
        const auto shelf = [](const QString* key, QString E::*field, Signal changed) {
            return K{key, K::Text, nullptr, nullptr, nullptr, field, nullptr, -1, changed};
        };

        t[O::EqEnable] = onOff(&E::PARAM_ENABLE, &E::PARAM_ENABLE_ON, &E::PARAM_ENABLE_OFF, &E::enable,
                               &O::anlgoutEqEnableChanged);
        t[O::EqLowGain] = shelf(&E::PARAM_LOWGAIN, &E::lowGain, &O::anlgoutEqLowGainChanged);
        t[O::EqLowFreq] = shelf(&E::PARAM_LOWFREQ, &E::lowFreq, &O::anlgoutEqLowFreqChanged);
        t[O::EqLowcut] = onOff(&E::PARAM_LOWCUT, &E::PARAM_LOWCUT_ON, &E::PARAM_LOWCUT_OFF, &E::lowcut,
                               &O::anlgoutEqLowcutChanged);

        const QString* const gains[E::BAND_COUNT] = {&E::PARAM_GAIN1, &E::PARAM_GAIN2, &E::PARAM_GAIN3,
                                                     &E::PARAM_GAIN4, &E::PARAM_GAIN5, &E::PARAM_GAIN6,
                                                     &E::PARAM_GAIN7, &E::PARAM_GAIN8};
        const QString* const freqs[E::BAND_COUNT] = {&E::PARAM_FREQ1, &E::PARAM_FREQ2, &E::PARAM_FREQ3,
                                                     &E::PARAM_FREQ4, &E::PARAM_FREQ5, &E::PARAM_FREQ6,
                                                     &E::PARAM_FREQ7, &E::PARAM_FREQ8};
        const QString* const qs[E::BAND_COUNT] = {&E::PARAM_Q1, &E::PARAM_Q2, &E::PARAM_Q3, &E::PARAM_Q4,
                                                  &E::PARAM_Q5, &E::PARAM_Q6, &E::PARAM_Q7, &E::PARAM_Q8};
        // The columns are gain, frequency and Q, in step with the three slots that the loop fills
        // for a band.
        const Signal bandSignals[E::BAND_COUNT][3] = {
            {&O::anlgoutEq1GainChanged, &O::anlgoutEq1FreqChanged, &O::anlgoutEq1QChanged},
            {&O::anlgoutEq2GainChanged, &O::anlgoutEq2FreqChanged, &O::anlgoutEq2QChanged},
            {&O::anlgoutEq3GainChanged, &O::anlgoutEq3FreqChanged, &O::anlgoutEq3QChanged},
            {&O::anlgoutEq4GainChanged, &O::anlgoutEq4FreqChanged, &O::anlgoutEq4QChanged},
            {&O::anlgoutEq5GainChanged, &O::anlgoutEq5FreqChanged, &O::anlgoutEq5QChanged},
            {&O::anlgoutEq6GainChanged, &O::anlgoutEq6FreqChanged, &O::anlgoutEq6QChanged},
            {&O::anlgoutEq7GainChanged, &O::anlgoutEq7FreqChanged, &O::anlgoutEq7QChanged},
            {&O::anlgoutEq8GainChanged, &O::anlgoutEq8FreqChanged, &O::anlgoutEq8QChanged},
        };
        for (int b = 0; b < E::BAND_COUNT; ++b) {
            // Relies on the enumerators running gain, frequency, Q, band after band. For b = 2,
            // the third band, the slots are EqGain1 + 6, + 7 and + 8.
            const int at = O::EqGain1 + 3 * b;
            t[at] = K{gains[b], K::Text, nullptr, nullptr, nullptr, nullptr, &E::gain, b, bandSignals[b][0]};
            t[at + 1] = K{freqs[b], K::Text, nullptr, nullptr, nullptr, nullptr, &E::freq, b, bandSignals[b][1]};
            // No member pointer is needed: qOf goes straight to the record's q array with the band
            // index.
            t[at + 2] = K{qs[b], K::Q, nullptr, nullptr, nullptr, nullptr, nullptr, b, bandSignals[b][2]};
        }

        t[O::EqHighGain] = shelf(&E::PARAM_HIGHGAIN, &E::highGain, &O::anlgoutEqHighGainChanged);
        t[O::EqHighFreq] = shelf(&E::PARAM_HIGHFREQ, &E::highFreq, &O::anlgoutEqHighFreqChanged);
        t[O::EqHighcut] = onOff(&E::PARAM_HIGHCUT, &E::PARAM_HIGHCUT_ON, &E::PARAM_HIGHCUT_OFF, &E::highcut,
                                &O::anlgoutEqHighcutChanged);
        return t;
    }();
    return table;
}

// The names live in a static array, so the returned pointer remains valid. The key is used as an
// index without a check and must be below EqKeyCount.
const char* outputEqProperty(OutputKH3P::EqKey key)
{
    // Found once by each key's change signal, so the table stays the one list.
    static const std::array<QByteArray, OutputKH3P::EqKeyCount> names = [] {
        std::array<QByteArray, OutputKH3P::EqKeyCount> n;
        const QMetaObject& mo = OutputKH3P::staticMetaObject;
        for (int k = 0; k < OutputKH3P::EqKeyCount; ++k) {
            // Both this index and notifySignalIndex count from the root of the class hierarchy, so
            // they can be compared directly.
            const int signal = QMetaMethod::fromSignal(outputEqKeys()[k].changed).methodIndex();
            // Starts behind the inherited properties and stops at the first match, so two
            // properties sharing a notify signal would both resolve to the first. Without a match
            // the name stays empty.
            for (int i = mo.propertyOffset(); i < mo.propertyCount() && n[k].isEmpty(); ++i) {
                if (mo.property(i).notifySignalIndex() == signal)
                    n[k] = mo.property(i).name();
            }
        }
        return n;
    }();
    return names[key].constData();
}
