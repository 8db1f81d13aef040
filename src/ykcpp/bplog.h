#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The application's traffic log: a bounded queue of time-stamped lines that
// the log screen shows and the operator can save to a dated text file.
class BPLog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString logStr READ logStr NOTIFY logChanged)
public:
    // One line being composed: the time, then every item followed by one
    // blank. The line is queued when the statement ends.
    class Line
    {
    public:
        explicit Line(BPLog* log);
        Line(Line&& other) noexcept;
        Line(const Line&) = delete;
        Line& operator=(const Line&) = delete;
        ~Line();

        Line& operator<<(const QString& item);
        Line& operator<<(const char* utf8Item);
        Line& operator<<(QLatin1String item);
        Line& operator<<(qint64 number);
        Line& operator<<(int number) { return *this << qint64(number); }

    private:
        BPLog* m_log;
        QString m_buffer;
    };

    static BPLog* getInstance();
    static Line line() { return Line(getInstance()); }
    static QString getNowTime();

    Q_INVOKABLE void enq(QString arg);
    QString deq();
    int count() const { return m_queue.size(); }

    QString logStr() const { return m_logStr; }
    Q_INVOKABLE void logToUI(bool arg_f);
    // True only when the whole queue reached a new file that closed cleanly.
    Q_INVOKABLE bool saveLog();

    static QString logFolder();

signals:
    void logChanged();

private:
    explicit BPLog(QObject* parent = nullptr);

    QStringList m_queue;
    QString m_logStr;
};
