#pragma once

#include <QString>

#include <functional>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace benchchild {

// What a press must bring, read at every frame the window swaps: true from
// the first frame that shows it. It is read often, so the items it looks at
// are found before the press.
using Shows = std::function<bool()>;

// The page host ("ms") holds that tab's page ("page_<tab>"), shown.
Shows pageShown(QObject* root, const QString& tab);
// The pop-up (or the stand-in of one made when first opened) is open.
Shows popupShown(QObject* popup);
// The loader holds its screen, shown; or, with shown false, holds none.
Shows screenShown(QObject* loader, bool shown = true);

// Presses items as an operator does and times each to the first swapped
// frame that shows what the press must bring. A press that brings nothing
// (swallowed, or landing on nothing) fails, however soon a frame came; so
// does one whose result shows before it or is gone once the window settles.
// Measured presses print "press <label> <ms>".
class Presser
{
public:
    // ready: the window takes the next press; settleMs is waited first.
    Presser(QObject* root, std::function<bool()> ready, int settleMs);

    bool press(const char* name, const Shows& shows, const char* label = nullptr);
    bool press(QQuickItem* target, const QString& what, const Shows& shows, const char* label = nullptr);

    // Why the presses stopped; stop() records a reason of the caller's.
    QString failure() const { return m_failure; }
    bool stop(const QString& why);

private:

    QObject* m_root;
    QQuickWindow* m_window;
    std::function<bool()> m_ready;
    int m_settleMs;
    QString m_failure;
};

} // namespace benchchild
