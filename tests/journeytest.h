#pragma once

#include "journeysteps.h"
#include "uidriver.h"
#include "uiwalk.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <memory>

class QQuickItem;

// What the journey tests share: the whole application with product timings,
// started as an operator starts it (the virtual stage box logged in), driven
// through the steps a journey is made of; no QML warning all along. A test
// class calls startApplication from its initTestCase, and startJourney and
// endJourney from its init and cleanup.
class JourneyTest : public QObject
{
    Q_OBJECT
protected:
    void startApplication();
    void startJourney();
    void endJourney();

    QObject* model(const char* name) const { return m_steps->model(name); }
    QQuickItem* in(const QString& name) const { return uiwalk::item(m_steps->page(), name); }
    QStringList sets() const { return m_steps->sets(); }

    std::unique_ptr<UiDriver> m_ui;
    std::unique_ptr<JourneySteps> m_steps;

private:
    int m_warningsSeen = 0;
    QElapsedTimer m_clock;
};
