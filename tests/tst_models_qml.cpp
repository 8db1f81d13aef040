/*
 * Loads a QML screen against three live models and checks both directions: what the screen reads
 * from them and what its calls send out. Before each test, init() builds a recorder, the models
 * that send through its client, an engine exposing them by name, and the screen; cleanup() takes
 * it all down again. The tests reach the screen through call() and its properties, read sent
 * commands from the recorder, and feed device replies straight into the models.
 */
#include "commandrecorder.h"
#include "models/extkh3p.h"
#include "models/gpiyk.h"
#include "models/outputkh3p.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

// The output, GPI and area models as the screens see them: context
// properties of a declarative engine. A property type the engine cannot
// turn into a JavaScript array fails here, not in a screen.
class TestModelsQml : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyListReadsWithItsLength();
    void screensCallAndFollow();

private:
    // Names of the object's own list properties, and their expected lengths.
    static QStringList listNames(const QObject& model);
    // Length the property must have in JavaScript, chosen by its name; names that match no rule
    // are expected to hold 4 elements.
    static int expectedLength(const QByteArray& name);
    QVariant call(const char* function, const QVariant& a = {}, const QVariant& b = {});

    CommandRecorder* m_rec = nullptr;
    OutputKH3P* m_output = nullptr;
    GpiYK* m_gpi = nullptr;
    ExtKH3P* m_ext = nullptr;
    QQmlEngine* m_engine = nullptr;
    QObject* m_screen = nullptr;
};

void TestModelsQml::init()
{
    m_rec = new CommandRecorder;
    m_output = new OutputKH3P;
    m_gpi = new GpiYK;
    m_ext = new ExtKH3P;
    m_output->setMixerProtocol(m_rec->client());
    m_gpi->setMixerProtocol(m_rec->client());
    m_ext->setMixerProtocol(m_rec->client());

    // The context properties are set before the component is created, so the screen's bindings
    // find the models on their first evaluation.
    m_engine = new QQmlEngine;
    m_engine->rootContext()->setContextProperty("outputKH3P", m_output);
    m_engine->rootContext()->setContextProperty("gpiyk", m_gpi);
    m_engine->rootContext()->setContextProperty("extKH3P", m_ext);
    QQmlComponent component(m_engine, QUrl::fromLocalFile(QStringLiteral(MODELS_QML)));
    m_screen = component.create();
    QVERIFY2(m_screen, qPrintable(component.errorString()));
}

void TestModelsQml::cleanup()
{
    // Reverse order of creation: the screen and engine go before the models they refer to, and the
    // models before the recorder whose client they were given.
    delete m_screen;
    delete m_engine;
    delete m_ext;
    delete m_gpi;
    delete m_output;
    delete m_rec;
}

QStringList TestModelsQml::listNames(const QObject& model)
{
    QStringList names;
    const QMetaObject* mo = model.metaObject();
    // Starting at propertyOffset() skips inherited properties such as objectName. Whatever is not
    // a QString counts as a list, so a plain int or bool property added to a model would be
    // length-checked too.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        if (mo->property(i).userType() != QMetaType::QString)
            names.append(QString::fromLatin1(mo->property(i).name()));
    }
    return names;
}

int TestModelsQml::expectedLength(const QByteArray& name)
{
    if (name.startsWith("danteout"))
        return 16;
    if (name == "areaVolume")
        return 16;
    if (name == "areaSrcSelectSrc")
        return 32;
    if (name.startsWith("gpi"))
        return name.contains("Assign") ? 4 : name.contains("Mute") ? 16 : 8;
    return 4;
}

QVariant TestModelsQml::call(const char* function, const QVariant& a, const QVariant& b)
{
    QVariant result;
    // The QML function gets either no arguments or both: b is ignored when a is invalid. Without
    // arguments no return value is fetched, and the result stays an invalid QVariant.
    const bool ok = a.isValid() ? QMetaObject::invokeMethod(m_screen, function, Q_RETURN_ARG(QVariant, result),
                                                            Q_ARG(QVariant, a), Q_ARG(QVariant, b))
                                : QMetaObject::invokeMethod(m_screen, function);
    if (!ok)
        qWarning("QML function %s failed", function);
    return result;
}

void TestModelsQml::everyListReadsWithItsLength()
{
    int lists = 0;
    for (QObject* model : std::initializer_list<QObject*>{m_output, m_gpi, m_ext}) {
        const QStringList names = listNames(*model);
        const QVariantList lengths = call("lengths", QVariant::fromValue(model), names).toList();
        const QVariantList types = call("elementTypes", QVariant::fromValue(model), names).toList();
        // Checked before the loop so that at(i) stays in range; a failed call yields an empty list
        // and stops here.
        QCOMPARE(lengths.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            const QByteArray name = names.at(i).toLatin1();
            QVERIFY2(lengths.at(i).toInt() == expectedLength(name), name.constData());
            const QString type = types.at(i).toString();
            QVERIFY2(type == "string" || type == "boolean" || type == "number", qPrintable(name + ": " + type));
        }
        lists += names.size();
    }
    // The sum, 104, catches a list property that was added, removed or changed to a string, which
    // the loop alone would pass over.
    QCOMPARE(lists, 53 + 45 + 6);
    // String properties are left out of listNames(), so these are read through the screen, in
    // their state before any reply.
    QCOMPARE(m_screen->property("toneMode").toString(), QString());
    QCOMPARE(m_screen->property("controlFunction").toString(), QString());
    QCOMPARE(m_screen->property("thirdVolume").toString(), QStringLiteral("OFF"));
}

void TestModelsQml::screensCallAndFollow()
{
    call("pressButtons");
    // take() must return the commands in the order sent; the two mutes share one SET.
    QCOMPARE(m_rec->take(), (QStringList{"SET ANLGOUT/3/FADER:-10.0", "SET ANLGOUT/1/MUTE:ON ANLGOUT/3/MUTE:ON",
                                         "SET GPI/LED/1/MUTE/OUT16:ON", "SET AREA/2/PASSWORD:\"x\"",
                                         "GET AREA/2/PASSWORD", "SET AREA/1/VOLUME3:ANLGIN1"}));
    // The fader command has already gone out, yet the index is still -1: the screen follows
    // replies, not its own commands.
    QCOMPARE(m_screen->property("faderIndex").toInt(), -1); // nothing reported yet

    // Replies are passed in without their leading group, so ANLGOUT/3/FADER arrives as 3/FADER.
    m_output->receivedDataAnlgout("3/FADER:-10.0");
    m_gpi->receivedDataGpi("CONTROL/FUNCTION:LOCAL");
    m_ext->receivedDataArea("1/VOLUME3:ANLGIN1");
    // No event loop runs in between, so the models' change signals must update the bindings
    // directly.
    QCOMPARE(m_screen->property("faderIndex").toInt(), 2);
    QCOMPARE(m_screen->property("faderText").toString(), QStringLiteral("-10.0"));
    QCOMPARE(m_screen->property("controlFunction").toString(), QStringLiteral("LOCAL"));
    QCOMPARE(m_screen->property("thirdVolume").toString(), QStringLiteral("ANLGIN1"));
}

QTEST_MAIN(TestModelsQml)
#include "tst_models_qml.moc"
