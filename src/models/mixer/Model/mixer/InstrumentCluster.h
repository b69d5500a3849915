#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>

namespace Nestra {

class InstrumentInfo;

// The "ADD INSTRUMENT" cluster of the mixer screens: one row per instrument type (row i
// holds type i, row 0 "CLOSE"), the instruments of the selected type, and the process-wide
// catalogue of the forty instruments that mixer channels can be labelled with.
class InstrumentCluster : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int selectedInstrumentType READ selectedInstrumentType WRITE setSelectedInstrumentType NOTIFY
                   selectedInstrumentTypeChanged)
    Q_PROPERTY(QList<QObject*> instruments READ instruments WRITE setInstruments NOTIFY instrumentsChanged)

public:
    // Roles of the type rows; the ids start at 0.
    enum Role
    {
        InstrumentTypeRole = 0,
        InstrumentNameRole,
        NormalIconRole,
        ActiveIconRole,
        InactiveIconRole,
    };

    explicit InstrumentCluster(QObject* parent = nullptr);
    ~InstrumentCluster() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The type whose instruments are listed; -1 while none is.
    int selectedInstrumentType() const { return m_selectedInstrumentType; }
    // The catalogue entries of the selected type, in the type's order (owned by the
    // catalogue).
    QList<QObject*> instruments() const { return m_instruments; }

    // The entry of an instrument under its type, or, for the type InstrNone, under the
    // first type that holds it; null for UnKnown, values outside the enumerations and an
    // instrument asked under a type that does not hold it.
    static const InstrumentInfo* getInstrumentInfo(int instrument, int instrumentType);
    // The first catalogue entry of an instrument type (an InstrumentBase::Instrument), or
    // UnKnown for a type without entries.
    static int getFirstInstrument(int instrumentType);
    // The icon's resource URL: "qrc:///Icons/<name>.png"; empty (no picture) for no name.
    static QString resStr(const QString& iconName);

public slots:
    // Lists the type's instruments, then announces the type; an equal type does nothing.
    void setSelectedInstrumentType(int selectedInstrumentType);
    void setInstruments(const QList<QObject*>& instruments);
    // Opens the type list ("OB_INSTRUMENT_TYPE") or the instrument list ("OB_INSTRUMENT")
    // for the onboarding wizard.
    void handleOnboardingStep(const QString& stepID);

signals:
    void selectedInstrumentTypeChanged(int selectedInstrumentType);
    void instrumentsChanged(const QList<QObject*>& instruments);
    void expandInstrumentCluster();
    void expandInstrument();

private:
    QList<InstrumentInfo*> m_types;
    int m_selectedInstrumentType = -1;
    QList<QObject*> m_instruments;
};

} // namespace Nestra
