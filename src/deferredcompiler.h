#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

// Compiles the files of what a window's first frame does not show once that
// frame is out, on the engine's loader thread: a first opening then only
// makes its item. The components are kept, so the compiled files stay in
// the engine's cache.
class DeferredCompiler : public QObject
{
    Q_OBJECT
public:
    DeferredCompiler(QQmlEngine* engine, const QList<QUrl>& files, QObject* parent = nullptr);

    // Starts after the window's next swapped frame; once only.
    void startAfterFirstFrame(QQuickWindow* window);

    // Files compiled without error so far, and files that failed.
    int readyCount() const;
    QStringList errors() const;

signals:
    void finished();

private:
    void compileAll();
    void componentDone();

    QQmlEngine* m_engine;
    QList<QUrl> m_files;
    QList<QQmlComponent*> m_components;
    bool m_started = false;
    bool m_compileQueued = false;
    bool m_finished = false;
};
