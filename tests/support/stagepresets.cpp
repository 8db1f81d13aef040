/*
 * Scripts ten preset slots on a fake device, with slot 1 the current one.
 */
#include "stagepresets.h"

#include "fakedevice.h"

void scriptPresets(FakeDevice& dev, bool locked)
{
    dev.setValue("PRESET/CUR", "1");
    dev.setValue("PRESET/NAME", "\"SCENE 1\"");
    dev.setValue("PRESET/CMP", "SAME");
    dev.setValue("PRESET/IMPORTMODE", "KEEP_NONE");
    for (int n = 1; n <= 10; ++n) {
        const QString slot = QStringLiteral("PRESET/%1/").arg(n);
        // The quotes are part of the value: a free slot's name is sent as two quote characters.
        dev.setValue(slot + "NAME", n == 1 ? "\"SCENE 1\"" : "\"\"");
        dev.setValue(slot + "LOCK", n == 1 && locked ? "ON" : "OFF");
        dev.setValue(slot + "CLEARED", n == 1 ? "FALSE" : "TRUE");
    }
}
