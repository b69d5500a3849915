#pragma once

#include "ChannelInfo.h"
#include "Model/parameters/CompressorModel.h"
#include "Model/parameters/EqModel.h"
#include "Model/parameters/MeterStore.h"
#include "Model/parameters/Serializable.h"

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace Nestra {

// The base model of a mixer strip.
//
// The strip's meters live in a meter store, most often the one of its mixer model, under
// the strip's meter ids; the meter properties read them there and share one change signal,
// metersChanged. They are live readings, so no snapshot holds them.
//
// serialize() is a snapshot of the strip's values: a map from property name to value of
// every readable, writable and stored property but "objectName"; deserialize() writes such
// a map back through the setters as a user's change, so restored values are also sent.
class ChModel : public QObject, public Serializable, protected MeterWatcher
{
    Q_OBJECT
    // The strip's own compressor and equaliser models, children of the strip. The equaliser
    // model is made on its first read: only a panel that shows it asks for it.
    Q_PROPERTY(Nestra::CompressorModel* dynModel READ dynModel CONSTANT)
    Q_PROPERTY(Nestra::EqModel* eqModel READ eqModel CONSTANT)
    Q_PROPERTY(Nestra::ChannelInfo::ChannelType channelType READ channelType WRITE setChannelType NOTIFY
                   channelTypeChanged)
    Q_PROPERTY(Nestra::ChannelInfo::ChannelState channelState READ channelState WRITE setChannelState NOTIFY
                   channelStateChanged)
    Q_PROPERTY(Nestra::ChannelInfo::ChannelView channelView READ channelView WRITE setChannelView NOTIFY
                   channelViewChanged)
    Q_PROPERTY(int channelIndex READ channelIndex WRITE setChannelIndex NOTIFY channelIndexChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool channelSelectable READ channelSelectable WRITE setChannelSelectable NOTIFY
                   channelSelectableChanged)
    Q_PROPERTY(bool dragEnabled READ dragEnabled WRITE setDragEnabled NOTIFY dragEnabledChanged)
    Q_PROPERTY(double gain READ gain WRITE setGain NOTIFY gainChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    Q_PROPERTY(QString imageSource READ imageSource WRITE setImageSource NOTIFY imageSourceChanged)
    Q_PROPERTY(QString colorCoding READ colorCoding WRITE setColorCoding NOTIFY colorCodingChanged)
    Q_PROPERTY(double vuPre READ vuPre WRITE setVuPre NOTIFY metersChanged STORED false)
    Q_PROPERTY(double vuPost READ vuPost WRITE setVuPost NOTIFY metersChanged STORED false)
    Q_PROPERTY(double vuPostFader READ vuPostFader WRITE setVuPostFader NOTIFY metersChanged STORED false)
    Q_PROPERTY(double vuPreL READ vuPreL WRITE setVuPreL NOTIFY metersChanged STORED false)
    Q_PROPERTY(double vuPostL READ vuPostL WRITE setVuPostL NOTIFY metersChanged STORED false)
    Q_PROPERTY(double vuPostFaderL READ vuPostFaderL WRITE setVuPostFaderL NOTIFY metersChanged STORED false)
    Q_PROPERTY(double vuPreR READ vuPreR WRITE setVuPreR NOTIFY metersChanged STORED false)
    Q_PROPERTY(double vuPostR READ vuPostR WRITE setVuPostR NOTIFY metersChanged STORED false)
    Q_PROPERTY(double vuPostFaderR READ vuPostFaderR WRITE setVuPostFaderR NOTIFY metersChanged STORED false)
    Q_PROPERTY(double auxSendVuPost READ auxSendVuPost NOTIFY metersChanged)
    Q_PROPERTY(double auxSendVuPostL READ auxSendVuPostL NOTIFY metersChanged)
    Q_PROPERTY(double auxSendVuPostR READ auxSendVuPostR NOTIFY metersChanged)
    Q_PROPERTY(double dynInMeter READ dynInMeter NOTIFY metersChanged)
    Q_PROPERTY(double dynOutMeter READ dynOutMeter NOTIFY metersChanged)
    Q_PROPERTY(double dynCompMeter READ dynCompMeter NOTIFY metersChanged)

public:
    explicit ChModel(QObject* parent = nullptr);
    ~ChModel() override;

    CompressorModel* dynModel() const { return m_dynModel; }
    // Made on the first call, the same object from then on.
    EqModel* eqModel() const;
    // Whether the equaliser model has been made yet.
    bool hasEqModel() const { return m_eqModel != nullptr; }

    // Stores the selection and announces it on every call.
    virtual void setSelected(bool selected);
    bool selected() const { return m_selected; }

    // Whether the screens let the strip be selected (it may be, to begin with) and dragged
    // (it may not). Leaving the set-up drops the drag.
    Q_INVOKABLE void setChannelSelectable(bool channelSelectable);
    bool channelSelectable() const { return m_channelSelectable; }
    Q_INVOKABLE void setDragEnabled(bool dragEnabled = false);
    bool dragEnabled() const { return m_dragEnabled; }
    Q_INVOKABLE void appModeChangedSlot();

    // The strip's number in the mixer's "i." paths.
    virtual void setChannelIndex(int index) { m_channelIndex = index; }
    int channelIndex() const { return m_channelIndex; }

    // What kind of strip this is, how it stands in a group or pair and how it is shown.
    // A strip is empty while it shows EmptyView.
    void setChannelType(ChannelInfo::ChannelType type);
    ChannelInfo::ChannelType channelType() const { return m_channelType; }
    void setChannelState(ChannelInfo::ChannelState state);
    ChannelInfo::ChannelState channelState() const { return m_channelState; }
    void setChannelView(ChannelInfo::ChannelView view);
    ChannelInfo::ChannelView channelView() const { return m_channelView; }
    bool isEmpty() const { return m_channelView == ChannelInfo::EmptyView; }

    // The strip's picture and colour code ("#rrggbb"), as its instrument gives them.
    virtual void setImageSource(const QString& imageSource);
    QString imageSource() const { return m_imageSource; }
    virtual void setColorCoding(const QString& colorCoding);
    QString colorCoding() const { return m_colorCoding; }

    // Fader level. Values from the mixer come with fromDevice set.
    virtual void setGain(double val, bool fromDevice = false, bool fromCache = false);
    double gain() const { return m_gain; }

    // The strip's meters: those of strip `strip` number `index` in store, or, without a
    // store, in a store of the strip's own. Binding again moves the strip to other ids.
    void bindMeters(MeterStore* store, MeterId::Strip strip, int index);
    MeterStore* meterStore() const { return m_meters; }
    MeterId meterId(MeterId::Reading reading) const { return m_meterId.with(reading); }
    double meter(MeterId::Reading reading) const;
    // Writes one meter into the store (changes below the store's epsilon are ignored).
    void setMeter(MeterId::Reading reading, double value);

    // The meters the screens show; two-sided strips use the L and R forms.
    double vuPre() const { return meter(MeterId::Pre); }
    double vuPost() const { return meter(MeterId::Post); }
    double vuPostFader() const { return meter(MeterId::PostFader); }
    double vuPreL() const { return meter(MeterId::PreL); }
    double vuPostL() const { return meter(MeterId::PostL); }
    double vuPostFaderL() const { return meter(MeterId::PostFaderL); }
    double vuPreR() const { return meter(MeterId::PreR); }
    double vuPostR() const { return meter(MeterId::PostR); }
    double vuPostFaderR() const { return meter(MeterId::PostFaderR); }
    void setVuPre(double val) { setMeter(MeterId::Pre, val); }
    void setVuPost(double val) { setMeter(MeterId::Post, val); }
    void setVuPostFader(double val) { setMeter(MeterId::PostFader, val); }
    void setVuPreL(double val) { setMeter(MeterId::PreL, val); }
    void setVuPostL(double val) { setMeter(MeterId::PostL, val); }
    void setVuPostFaderL(double val) { setMeter(MeterId::PostFaderL, val); }
    void setVuPreR(double val) { setMeter(MeterId::PreR, val); }
    void setVuPostR(double val) { setMeter(MeterId::PostR, val); }
    void setVuPostFaderR(double val) { setMeter(MeterId::PostFaderR, val); }
    // The signal sent to the selected aux bus.
    double auxSendVuPost() const { return meter(MeterId::AuxSendPost); }
    double auxSendVuPostL() const { return meter(MeterId::AuxSendPostL); }
    double auxSendVuPostR() const { return meter(MeterId::AuxSendPostR); }
    // The dynamics meters, also published by dynModel.
    double dynInMeter() const { return meter(MeterId::GateIn); }
    double dynOutMeter() const { return meter(MeterId::CompOut); }
    double dynCompMeter() const { return meter(MeterId::GainReduction); }

    QVariant serialize() const override;
    void deserialize(const QVariant& value) override;

signals:
    void gainChanged(double gain, bool fromDevice);
    void selectedChanged();
    void channelSelectableChanged(bool channelSelectable);
    void dragEnabledChanged(bool dragEnabled);
    // Declared for the screens; the index is given once and never announced.
    void channelIndexChanged(int channelIndex);
    // One of the strip's meters changed.
    void metersChanged();
    void channelTypeChanged();
    void channelStateChanged();
    void channelViewChanged();
    void isEmptyChanged();
    void imageSourceChanged(const QString& imageSource);
    void colorCodingChanged(const QString& colorCoding);
    void userNameVisibleChanged();
    void auxVisibleChanged();

protected:
    void meterChanged(MeterId id, double value) override;
    void metersSettled() override;

    // Stores the fader level and announces it; the concrete strips send it first.
    void storeGain(double val, bool fromDevice);

    // Strip values are equal when they differ by no more than a part in 10^12; a NaN
    // equals nothing.
    static bool sameValue(double stored, double value)
    {
        return std::abs(stored - value) * 1e12 <= std::min(std::abs(stored), std::abs(value));
    }
    template <typename T>
    static bool sameValue(const T& stored, const T& value)
    {
        return stored == value;
    }
    // Stores value unless it equals the stored one and fromCache is false; true when stored.
    template <typename T>
    static bool update(T& stored, const T& value, bool fromCache)
    {
        if (!fromCache && sameValue(stored, value)) {
            return false;
        }
        stored = value;
        return true;
    }

private:
    CompressorModel* m_dynModel;
    mutable EqModel* m_eqModel = nullptr;
    bool m_selected = false;
    bool m_channelSelectable = true;
    bool m_dragEnabled = false;
    int m_channelIndex = -1;
    ChannelInfo::ChannelType m_channelType = ChannelInfo::InputChannel;
    ChannelInfo::ChannelState m_channelState = ChannelInfo::Normal;
    ChannelInfo::ChannelView m_channelView = ChannelInfo::EmptyView;
    QString m_imageSource;
    QString m_colorCoding;
    double m_gain = 0.0;
    QPointer<MeterStore> m_meters;
    MeterId m_meterId;
    bool m_metersDirty = false;
};

} // namespace Nestra
