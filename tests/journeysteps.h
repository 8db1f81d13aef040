#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QQuickItem;
class UiDriver;

constexpr int kLoginWaitMs = 60000;
constexpr int kSentWaitMs = 15000;

// The steps an operator's journey is made of, on a loaded application: log
// in, open a tab, make a gesture and find what it wrote. A page sends
// nothing but quiet items (see journeysteps.cpp) from its opening, or a
// login from the tap, until the first gesture. The bool steps return false,
// with a warning where there is more to tell, and leave the verdict to the
// caller; typeText fails the calling test itself.
class JourneySteps
{
public:
    // Quiet from the start: the start-up's own login comes first.
    explicit JourneySteps(UiDriver& ui);

    // The application's debug lines are read from the capture; printed, they
    // would bury the test's own messages past QtTest's limit.
    static void hideDebugLines();

    QObject* model(const char* name) const;
    // The page the last openTab showed; none right after a login.
    QQuickItem* page() const { return m_page; }
    QStringList sets() const;
    // Where the last gesture's writing starts among sets().
    int stepFrom() const { return m_stepFrom; }
    // The device's tag in the pictures' names.
    QString modelTag() const { return m_model; }
    void setModelTag(const QString& tag) { m_model = tag; }
    // A picture's file name: the program's name, the device's tag and what it
    // shows, so that journey programs running side by side never write the
    // same file.
    QString shotName(const QString& what) const;

    // The device's row tapped (listed first when it is not yet),
    // logged in and read; quiet from the tap to the first gesture.
    bool login(const QString& address, const char* flag, const QString& deviceName);
    // Chooses a tab and waits for its page and a free screen; a picture of it.
    bool openTab(const QString& name);
    // Before a gesture: what it writes is sought from here on.
    void gesture() { m_stepFrom = sets().size(); }
    // Waits for the item among those written since the gesture; the first
    // one of a page also ends its quiet time.
    bool sent(const QString& item);
    // Only quiet items among those written from index from to index to.
    bool nothingWritten(int from, int to) const;
    bool quietUntil(int end);
    // A click that first ends a field's editing when the focus catcher is armed.
    bool press(QQuickItem* target);
    // Types into the focused field: everything selected is replaced.
    void typeText(QQuickItem* field, const QString& text);
    QString presetName(int row) const;
    bool presetFlag(int row, const char* flag) const;
    // After a failed journey: pop-ups and overlays closed for the next one.
    void closeEverything();

private:
    UiDriver& m_ui;
    QQuickItem* m_page = nullptr;
    QString m_model;
    int m_stepFrom = 0;
    int m_quietFrom = 0;
    bool m_quietLogin = true;
};
