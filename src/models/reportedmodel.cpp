#include "reportedmodel.h"

ReportedModel::ReportedModel(QObject* parent)
    : QObject(parent)
{
}

bool ReportedModel::reported(const QString& property, int channel) const
{
    return m_reported.isReported(property.toLatin1(), channel);
}

bool ReportedModel::isReported(const char* property, int channel) const
{
    return m_reported.isReported(QByteArray::fromRawData(property, int(qstrlen(property))), channel);
}

void ReportedModel::addReportedProperties(const QByteArrayList& excluded)
{
    m_reported.addProperties(*this, excluded);
}

void ReportedModel::addReportedGroup(const QByteArray& name, const QByteArrayList& members)
{
    m_reported.addGroup(name, members);
}

void ReportedModel::addReportedList(const QByteArray& name, int channels)
{
    m_reported.addList(name, channels);
}

bool ReportedModel::setReportedQuietly(const char* property, int channel, bool reported)
{
    return m_reported.set(property, channel, reported);
}

void ReportedModel::markReported(const char* property, int channel)
{
    if (m_reported.mark(property, channel))
        emit reportedChanged();
}

void ReportedModel::markText(const char* property, int channel, QStringView value)
{
    if (!value.trimmed().isEmpty())
        markReported(property, channel);
    else if (m_reported.set(property, channel, false))
        emit reportedChanged();
}

void ReportedModel::clearReported()
{
    m_reported.clear();
    emit reportedChanged();
}
