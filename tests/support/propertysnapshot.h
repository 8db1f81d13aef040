#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>

// Reading a model the way a screen does: through its meta-object.

// A list property as a variant list (empty when the property is no list).
QVariantList listProperty(const QObject& object, const char* property);

// Every property the object's class declares itself, one text each
// ("name=v1,v2,..."), for before/after comparisons. Doubles keep their sign
// and tell NaN from infinity.
QStringList propertySnapshot(const QObject& object);
