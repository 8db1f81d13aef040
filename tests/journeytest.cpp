#include "journeytest.h"

#include "uiresources.h"

#include <QTest>

void JourneyTest::startApplication()
{
    initUiResources();
    JourneySteps::hideDebugLines();
    m_ui = std::make_unique<UiDriver>();
    m_steps = std::make_unique<JourneySteps>(*m_ui);
    m_steps->setModelTag(QStringLiteral("rp53n"));
    QVERIFY(m_ui->load());
    QVERIFY(m_ui->resize());
    QVERIFY(m_ui->waitReady(kLoginWaitMs));
    QTRY_COMPARE(model("systemKH3P")->property("deviceName").toString(), QStringLiteral("RP-53N"));
    QVERIFY(m_ui->waitReady(kLoginWaitMs));
}

void JourneyTest::startJourney()
{
    m_clock.start();
}

void JourneyTest::endJourney()
{
    qInfo("%s: %.1f s", QTest::currentTestFunction(), m_clock.elapsed() / 1000.0);
    const QStringList warnings = m_ui->qmlWarnings().mid(m_warningsSeen);
    m_warningsSeen += warnings.size();
    if (QTest::currentTestFailed())
        m_steps->closeEverything();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}
