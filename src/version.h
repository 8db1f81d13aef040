#pragma once

#include <QObject>
#include <QString>

// The application's version, build number and platform, for the screens.
class Version : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString appVer READ appVer NOTIFY appVerChanged)
    Q_PROPERTY(QString appBuild READ appBuild NOTIFY appBuildChanged)
    Q_PROPERTY(PlatformType platformType READ platformType CONSTANT)
public:
    enum class PlatformType {
        PlatformType_Unknown = 0,
        PlatformType_Win = 1,
        PlatformType_Mac = 2,
        PlatformType_IOS = 3,
        PlatformType_Android = 4,
        PlatformType_Linux = 5,
    };
    Q_ENUM(PlatformType)

    explicit Version(QObject* parent = nullptr);

    QString appVer() const { return m_appVer; }
    QString appBuild() const { return m_appBuild; }
    // The application behaves as the desktop build on every platform.
    PlatformType platformType() const { return PlatformType::PlatformType_Mac; }

    Q_INVOKABLE QString getVersion() const { return m_appVer; }
    Q_INVOKABLE QString getBuild() const { return m_appBuild; }

signals:
    void appVerChanged();
    void appBuildChanged();

private:
    QString m_appVer;
    QString m_appBuild;
};
