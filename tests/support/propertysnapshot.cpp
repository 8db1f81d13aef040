#include "propertysnapshot.h"

#include <QMetaProperty>

#include <cmath>

namespace {

QString text(const QVariant& v)
{
    // A row object of a list (a preset slot) reads as its own properties.
    if (v.userType() == QMetaType::QObjectStar) {
        const QObject* row = v.value<QObject*>();
        return row ? u'{' + propertySnapshot(*row).join(u';') + u'}' : QStringLiteral("null");
    }
    if (v.userType() != QMetaType::Double)
        return v.toString();
    const double d = v.toDouble();
    if (std::isnan(d))
        return QStringLiteral("nan");
    return QString::number(d, 'g', 17) + (std::signbit(d) && d == 0.0 ? QStringLiteral("-") : QString());
}

} // namespace

QVariantList listProperty(const QObject& object, const char* property)
{
    return object.property(property).value<QVariantList>();
}

QStringList propertySnapshot(const QObject& object)
{
    QStringList out;
    const QMetaObject* mo = object.metaObject();
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const QVariant value = object.property(p.name());
        QStringList entries;
        if (value.canConvert<QVariantList>() && value.userType() != QMetaType::QString) {
            for (const QVariant& v : value.value<QVariantList>())
                entries.append(text(v));
        } else {
            entries.append(text(value));
        }
        out.append(QString::fromLatin1(p.name()) + u'=' + entries.join(u','));
    }
    return out;
}
