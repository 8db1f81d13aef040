// The EQ shape tables in the source tree are the generator's output: a fresh
// run writes the committed script byte for byte, and a run that cannot write
// says so. Byte for byte holds on any processor: every value lies at least
// 3e-6 from where its second decimal would round the other way, and libm or
// FMA rounding moves it by some 1e-12.

#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TstEqTablesGen : public QObject
{
    Q_OBJECT

private:
    static int runGenerator(const QStringList& args)
    {
        QProcess generator;
        generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        generator.start(QStringLiteral(KELMARA_EQTABLES), args);
        if (!generator.waitForFinished(30000) || generator.exitStatus() != QProcess::NormalExit)
            return -1;
        return generator.exitCode();
    }

private slots:
    void reproducesCommittedTables()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QCOMPARE(runGenerator({out.path()}), 0);

        QFile generated(out.filePath(QStringLiteral("EqTables.js")));
        QVERIFY(generated.open(QIODevice::ReadOnly));
        QFile committed(QStringLiteral(KELMARA_SOURCE_DIR "/EqTables.js"));
        QVERIFY(committed.open(QIODevice::ReadOnly));
        const QByteArray fresh = generated.readAll();
        QVERIFY(fresh.startsWith(".pragma library\n"));
        QVERIFY2(fresh == committed.readAll(), "src/EqTables.js differs: run scripts/generate-eqtables");
    }

    void reportsFailures()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QVERIFY(runGenerator({out.filePath(QStringLiteral("missing/folder"))}) > 0);
        QVERIFY(runGenerator({}) > 0);
    }
};

QTEST_GUILESS_MAIN(TstEqTablesGen)
#include "tst_eqtables_gen.moc"
