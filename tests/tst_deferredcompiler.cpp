// The deferred compile: after the first swapped frame, each file compiles
// once and finished() comes once, however many frames were queued before
// the compile started.
#include "deferredcompiler.h"

#include <QFile>
#include <QIODevice>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Far above any normal time: ends only a wait whose event never comes.
static constexpr int kCeilingMs = 60000;

class TestDeferredCompiler : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void compilesOnceAfterTheFirstFrame_data();
    void compilesOnceAfterTheFirstFrame();

private:
    QTemporaryDir m_dir;
    QList<QUrl> m_files;
};

void TestDeferredCompiler::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const char* name : {"A.qml", "B.qml", "C.qml"}) {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick 2.15\nItem { width: 10 }\n");
        m_files.append(QUrl::fromLocalFile(file.fileName()));
    }
}

void TestDeferredCompiler::compilesOnceAfterTheFirstFrame_data()
{
    QTest::addColumn<int>("frames");
    QTest::newRow("one frame") << 1;
    // Both queued before the first one's slot runs.
    QTest::newRow("two frames") << 2;
    QTest::newRow("five frames") << 5;
}

void TestDeferredCompiler::compilesOnceAfterTheFirstFrame()
{
    QFETCH(int, frames);
    QQmlEngine engine;
    QQuickWindow window;
    DeferredCompiler compiler(&engine, m_files);
    QSignalSpy finished(&compiler, &DeferredCompiler::finished);

    // A frame before the start compiles nothing.
    emit window.frameSwapped();
    compiler.startAfterFirstFrame(&window);
    compiler.startAfterFirstFrame(&window);
    for (int i = 0; i < frames; ++i)
        emit window.frameSwapped();
    QCOMPARE(compiler.readyCount(), 0);

    QVERIFY(finished.wait(kCeilingMs));
    QCOMPARE(compiler.errors(), QStringList());
    QCOMPARE(compiler.readyCount(), m_files.size());
    // A later frame brings nothing more: its queued call and any compile
    // it would queue have run once the posted events are through.
    emit window.frameSwapped();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(compiler.readyCount(), m_files.size());
}

QTEST_MAIN(TestDeferredCompiler)
#include "tst_deferredcompiler.moc"
