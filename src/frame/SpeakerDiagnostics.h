#pragma once

#include <QObject>
#include <QString>

namespace Nestra {

// The latency diagnosis of one loudspeaker (or of the whole system) as the diagnostics
// screens show it: a number, the loudspeaker's name, the median and maximum round trip in
// whole milliseconds and a quality word derived from the maximum.
class SpeakerDiagnostics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(QString speaker READ speaker WRITE setSpeaker NOTIFY speakerChanged)
    Q_PROPERTY(double median READ median WRITE setMedian NOTIFY medianChanged)
    Q_PROPERTY(double lmax READ lmax WRITE setLmax NOTIFY maxChanged)
    Q_PROPERTY(QString quality READ quality WRITE setQuality NOTIFY qualityChanged)

public:
    explicit SpeakerDiagnostics(QObject* parent = nullptr);
    SpeakerDiagnostics(int number, const QString& speaker, int median, int max, QObject* parent = nullptr);

    // "Good" up to 150 ms, "Fair" up to 300 ms, "Poor" above.
    static QString calcQuality(int value);

    int number() const { return m_number; }
    void setNumber(int number);
    QString speaker() const { return m_speaker; }
    void setSpeaker(const QString& speaker);
    // Exposed as reals, kept as whole milliseconds: a written value is truncated.
    double median() const { return m_median; }
    void setMedian(double median);
    double lmax() const { return m_max; }
    void setLmax(double max);
    QString quality() const { return m_quality; }
    void setQuality(const QString& quality);

    // Forgets number and name without telling anyone; the figures and quality stay.
    Q_INVOKABLE void clear();
    // Turns the record into the system summary and announces every property.
    Q_INVOKABLE void setSystem(int median, int max);

signals:
    void numberChanged();
    void speakerChanged();
    void medianChanged();
    void maxChanged();
    void qualityChanged();

private:
    int m_number = 0;
    QString m_speaker;
    int m_median = 0;
    int m_max = 0;
    QString m_quality;
};

} // namespace Nestra
