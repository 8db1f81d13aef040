/*
 * Serves two persistent strings as bindable properties. Reads come from the cached members and
 * touch no file; writes go through the setters, which keep cache, store and change signals in
 * step.
 */
#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

// The two settings that survive a restart: the automatic-login password and
// the last manually entered address.
class DataSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString autoLoginPassword READ autoLoginPassword WRITE setAutoLoginPassword
                   NOTIFY autoLoginPasswordChanged USER true)
    Q_PROPERTY(QString manualIp READ manualIp WRITE setManualIp NOTIFY manualIpChanged USER true)
public:
    explicit DataSettings(QObject* parent = nullptr);

    QString autoLoginPassword() const { return m_autoLoginPassword; }
    QString manualIp() const { return m_manualIp; }
    void setAutoLoginPassword(const QString& value);
    void setManualIp(const QString& value);

    QString loadSettingString(const QString& group, const QString& key);
    // Writes the store only: the cached member and its change signal stay as they are, so property
    // changes belong in the setters.
    void saveSetting(const QString& group, const QString& key, const QVariant& value);

signals:
    void autoLoginPasswordChanged();
    void manualIpChanged();

private:
    void restrictToOwner();

    QSettings m_settings;
    QString m_autoLoginPassword;
    QString m_manualIp;
};
