/*
 * Recording lasts as long as the capture object exists; starting again ends the old one before
 * making the next.
 */
#include "LogRecorder.h"

#include "LogCapture.h"

LogRecorder::LogRecorder(QObject* parent)
    : QObject(parent)
{}

LogRecorder::~LogRecorder() = default;

void LogRecorder::start()
{
    m_capture.reset();
    m_capture = std::make_unique<LogCapture>();
}

void LogRecorder::stop()
{
    m_capture.reset();
}

bool LogRecorder::contains(const QString& text) const
{
    return m_capture && m_capture->contains(text);
}
