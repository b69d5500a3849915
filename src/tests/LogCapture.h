#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

// Collects the log lines written while it exists, from any thread.
class LogCapture
{
public:
    LogCapture() { m_previous = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        std::lock_guard<std::mutex> lock(mutex());
        lines().clear();
    }

    bool contains(const QString& part) const
    {
        std::lock_guard<std::mutex> lock(mutex());
        for (const QString& line : lines()) {
            if (line.contains(part)) {
                return true;
            }
        }
        return false;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        std::lock_guard<std::mutex> lock(mutex());
        lines().append(message);
    }
    static std::mutex& mutex()
    {
        static std::mutex instance;
        return instance;
    }
    static QStringList& lines()
    {
        static QStringList instance;
        return instance;
    }

    QtMessageHandler m_previous;
};
