/*
 * Mirrors two strings between memory and the settings store. The constructor reads both once;
 * afterwards a setter drops an unchanged value, and otherwise updates the member, writes the store
 * and signals last, so a slot that reads the property gets the new value. Each write goes through
 * saveSetting(), which calls restrictToOwner() on both sides of it.
 */
#include "datasettings.h"

#include "constants.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>

namespace {
const QString kGroup = QStringLiteral("QVR");
const QString kAutoLoginPassword = QStringLiteral("AUTOLOGINPASSWORD");
const QString kManualIp = QStringLiteral("MANUALIP");
} // namespace

DataSettings::DataSettings(QObject* parent)
    : QObject(parent)
    , m_settings(QSettings::NativeFormat, QSettings::UserScope, ORGANIZATION_NAME, APPLICATION_NAME)
{
    m_settings.setIniCodec("UTF-8");
    m_autoLoginPassword = loadSettingString(kGroup, kAutoLoginPassword);
    m_manualIp = loadSettingString(kGroup, kManualIp);
}

void DataSettings::setAutoLoginPassword(const QString& value)
{
    if (value == m_autoLoginPassword)
        return;
    m_autoLoginPassword = value;
    saveSetting(kGroup, kAutoLoginPassword, value);
    emit autoLoginPasswordChanged();
}

void DataSettings::setManualIp(const QString& value)
{
    if (value == m_manualIp)
        return;
    m_manualIp = value;
    saveSetting(kGroup, kManualIp, value);
    emit manualIpChanged();
}

QString DataSettings::loadSettingString(const QString& group, const QString& key)
{
    m_settings.beginGroup(group);
    // A missing key yields the empty default, so a first start needs no special case.
    const QString value = m_settings.value(key, QString()).toString();
    m_settings.endGroup();
    return value;
}

void DataSettings::saveSetting(const QString& group, const QString& key, const QVariant& value)
{
    // The store holds a password in clear text: make the file private before
    // the value reaches it, and again after (a rewrite may replace the file).
    restrictToOwner();
    m_settings.beginGroup(group);
    m_settings.setValue(key, value);
    m_settings.endGroup();
    // QSettings buffers writes; without the sync the second permission pass could run before the
    // file is rewritten.
    m_settings.sync();
    restrictToOwner();
}

void DataSettings::restrictToOwner()
{
    const QString path = m_settings.fileName();
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // NewOnly refuses a file that appeared since the check, so a store with contents is not
        // truncated here.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
