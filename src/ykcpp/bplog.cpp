#include "bplog.h"

#include "constants.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
const QLatin1String kMeterMark("getData METER ");
constexpr int kQueueTrimAt = 1025;
constexpr int kQueueTrimBy = 25;
} // namespace

BPLog::Line::Line(BPLog* log)
    : m_log(log)
    , m_buffer(BPLog::getNowTime())
{
}

BPLog::Line::Line(Line&& other) noexcept
    : m_log(other.m_log)
    , m_buffer(std::move(other.m_buffer))
{
    other.m_log = nullptr;
}

BPLog::Line::~Line()
{
    if (m_log)
        m_log->enq(m_buffer);
}

BPLog::Line& BPLog::Line::operator<<(const QString& item)
{
    m_buffer += item;
    m_buffer += QLatin1Char(' ');
    return *this;
}

BPLog::Line& BPLog::Line::operator<<(const char* utf8Item)
{
    return *this << QString::fromUtf8(utf8Item);
}

BPLog::Line& BPLog::Line::operator<<(QLatin1String item)
{
    return *this << QString(item);
}

BPLog::Line& BPLog::Line::operator<<(qint64 number)
{
    return *this << QString::number(number);
}

BPLog::BPLog(QObject* parent)
    : QObject(parent)
{
}

BPLog* BPLog::getInstance()
{
    // Lives for the whole process; lines are written until the very end.
    static BPLog* instance = new BPLog;
    return instance;
}

QString BPLog::getNowTime()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

void BPLog::enq(QString arg)
{
    const bool meterLine = arg.contains(kMeterMark);
    m_queue.append(std::move(arg));
    if (!meterLine)
        qDebug().noquote() << m_queue.constLast();
    if (m_queue.size() >= kQueueTrimAt)
        m_queue.erase(m_queue.begin(), m_queue.begin() + kQueueTrimBy);
}

QString BPLog::deq()
{
    return m_queue.isEmpty() ? QString() : m_queue.takeFirst();
}

void BPLog::logToUI(bool arg_f)
{
    m_logStr.clear();
    for (const QString& l : qAsConst(m_queue)) {
        if (arg_f && l.indexOf(kMeterMark) > 0)
            continue;
        m_logStr += l;
        m_logStr += QLatin1Char('\n');
    }
    emit logChanged();
}

QString BPLog::logFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
        + LOG_FOLDER;
}

bool BPLog::saveLog()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString folder = logFolder();
    const QString path = folder + QLatin1Char('/')
        + now.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) + QStringLiteral("_log.txt");

    QString error;
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot create folder");
    } else {
        QFile file(path);
        // NewOnly: an existing log is never overwritten.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            error = file.errorString();
        } else {
            for (const QString& l : qAsConst(m_queue)) {
                const QByteArray bytes = l.toUtf8() + "\r\n";
                if (file.write(bytes) != bytes.size()) {
                    error = file.errorString();
                    break;
                }
            }
            if (!file.flush() && error.isEmpty())
                error = file.errorString();
            file.close();
            if (error.isEmpty() && file.error() != QFileDevice::NoError)
                error = file.errorString();
        }
    }

    if (!error.isEmpty()) {
        qDebug() << "bplog" << "saveLog" << __LINE__ << error;
        line() << "saveLog" << "FAILED" << path << error;
        return false;
    }
    line() << "saveLog" << "SAVED" << path;
    return true;
}
