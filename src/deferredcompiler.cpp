/*
 * Waits for one swapped frame, then loads the listed files as asynchronous QQmlComponents and
 * emits finished() when none is loading any more. Control runs from startAfterFirstFrame() through
 * a queued lambda and a zero timer to compileAll(), and from there to componentDone(), which runs
 * again at each status change. The three flags limit the start, the compile and the signal to one
 * occurrence each.
 */
#include "deferredcompiler.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

DeferredCompiler::DeferredCompiler(QQmlEngine* engine, const QList<QUrl>& files, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_files(files)
{
}

void DeferredCompiler::startAfterFirstFrame(QQuickWindow* window)
{
    if (!window || m_started)
        return;
    m_started = true;
    // frameSwapped may come from a render thread; the work is queued here.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this, once] {
            disconnect(*once);
            // Frames queued before the disconnect still arrive here.
            if (m_compileQueued)
                return;
            m_compileQueued = true;
            // After the frame's own events, so the frame is not held back.
            QTimer::singleShot(0, this, &DeferredCompiler::compileAll);
        },
        Qt::QueuedConnection);
}

void DeferredCompiler::compileAll()
{
    for (const QUrl& file : qAsConst(m_files)) {
        auto* component = new QQmlComponent(m_engine, file, QQmlComponent::Asynchronous, this);
        m_components.append(component);
        if (component->isLoading())
            connect(component, &QQmlComponent::statusChanged, this, &DeferredCompiler::componentDone);
    }
    // If no file is left loading, or the list is empty, no statusChanged will follow; without this
    // direct call finished() would then not be emitted.
    componentDone();
}

void DeferredCompiler::componentDone()
{
    for (const QQmlComponent* component : qAsConst(m_components))
        if (component->isLoading())
            return;
    // A failed file counts as done, so finished() does not mean success. The size test holds the
    // signal back while compileAll() is still adding components.
    if (m_components.size() == m_files.size() && !m_finished) {
        m_finished = true;
        emit finished();
    }
}

int DeferredCompiler::readyCount() const
{
    int n = 0;
    for (const QQmlComponent* component : m_components)
        n += component->isReady();
    return n;
}

QStringList DeferredCompiler::errors() const
{
    QStringList out;
    for (const QQmlComponent* component : m_components)
        if (component->isError())
            out.append(component->errorString());
    return out;
}
