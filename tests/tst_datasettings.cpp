/*
 * Qt Test cases that drive DataSettings and Version through their public interface and inspect the
 * settings file left on disk. Because init() deletes that file before each test, XDG_CONFIG_HOME
 * must point to a throwaway directory.
 */
#include "datasettings.h"
#include "version.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QSignalSpy>
#include <QTest>

class TestDataSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void firstStartIsEmpty();
    void sameValueWrittenOnce();
    void valuesSurviveARestart();
    void storeIsPrivateToTheUser();
    void version();

private:
    static QString storePath();
};

QString TestDataSettings::storePath()
{
    // An unset variable yields an empty string, making the path /VELTRA/KELMARA.conf.
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/VELTRA/KELMARA.conf";
}

void TestDataSettings::init()
{
    // The result is ignored because the file may not exist yet.
    QFile::remove(storePath());
}

void TestDataSettings::firstStartIsEmpty()
{
    DataSettings settings;
    QCOMPARE(settings.autoLoginPassword(), QString());
    QCOMPARE(settings.manualIp(), QString());
}

void TestDataSettings::sameValueWrittenOnce()
{
    DataSettings settings;
    QSignalSpy changed(&settings, &DataSettings::autoLoginPasswordChanged);
    settings.setAutoLoginPassword("secret");
    settings.setAutoLoginPassword("secret");
    QCOMPARE(changed.count(), 1);
    // setProperty() returns true only for a declared, writable property, so this also checks the
    // meta-object entry.
    QVERIFY(settings.setProperty("manualIp", "192.168.0.20"));
    QCOMPARE(settings.manualIp(), QString("192.168.0.20"));
}

void TestDataSettings::valuesSurviveARestart()
{
    {
        // The inner scope destroys this instance before the second is built, so the values must
        // come back through the store.
        DataSettings first;
        first.setAutoLoginPassword(QString::fromUtf8("pässwörd"));
        first.setManualIp("10.0.0.7");
    }
    DataSettings second;
    QCOMPARE(second.autoLoginPassword(), QString::fromUtf8("pässwörd"));
    QCOMPARE(second.manualIp(), QString("10.0.0.7"));
}

void TestDataSettings::storeIsPrivateToTheUser()
{
    DataSettings settings;
    settings.setAutoLoginPassword("hunter2");

    // The settings object is still alive here, so the setter itself must already have reached the
    // disk.
    QFileInfo info(storePath());
    QVERIFY2(info.exists(), qPrintable(storePath()));
    // Qt also reports the current user's rights, which are masked out. Mode 0600 then matches,
    // while 0644 leaves ReadGroup and ReadOther and fails.
    QCOMPARE(info.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.contains("[QVR]"));
    QVERIFY(content.contains("AUTOLOGINPASSWORD=hunter2"));

    // A later rewrite keeps the file private.
    settings.setManualIp("10.1.1.1");
    QCOMPARE(QFileInfo(storePath()).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestDataSettings::version()
{
    Version ver;
    QCOMPARE(ver.getVersion(), QString("1.1.1"));
    QCOMPARE(ver.getBuild(), QString("27"));
    // An unknown property name would give an invalid QVariant, which converts to 0 and fails.
    QCOMPARE(ver.property("platformType").toInt(), 2);
    QCOMPARE(ver.property("appVer").toString(), QString("1.1.1"));
}

QTEST_GUILESS_MAIN(TestDataSettings)
#include "tst_datasettings.moc"
