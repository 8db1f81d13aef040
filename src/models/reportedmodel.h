#pragma once

#include "reportedvalues.h"

#include <QObject>
#include <QString>

// Base of the device models: publishes which of the model's values the
// device has reported since the login began. QML reads it as
//
//   known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginTrim", index)
//
// so that the binding follows every change. Reply handlers mark a value on
// its first report (even one equal to the start value); an error answer or
// a refused value marks nothing; the model's reset clears them all.
class ReportedModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int reportedRevision READ reportedRevision NOTIFY reportedChanged)

public:
    explicit ReportedModel(QObject* parent = nullptr);

    int reportedRevision() const { return m_reported.revision(); }
    // property: the model's own property that holds the value (or a group
    // name the model documents); channel: the 0-based entry of a list,
    // ignored for a single value.
    Q_INVOKABLE bool reported(const QString& property, int channel = 0) const;
    bool isReported(const char* property, int channel = 0) const;

    const ReportedValues& reportedValues() const { return m_reported; }

signals:
    void reportedChanged();

protected:
    // Called by the model's constructor, once its records hold their start
    // values (list sizes included).
    void addReportedProperties(const QByteArrayList& excluded);
    void addReportedGroup(const QByteArray& name, const QByteArrayList& members);
    void addReportedList(const QByteArray& name, int channels);

    void markReported(const char* property, int channel = 0);
    // A value the device reports as text: an empty text is no value, and
    // takes back an earlier report of it.
    void markText(const char* property, int channel, QStringView value);
    // Sets one mark without telling; true when it changed. A model that
    // republishes many marks at once tells once, with reportedChanged.
    bool setReportedQuietly(const char* property, int channel, bool reported);
    void clearReported();

private:
    ReportedValues m_reported;
};
