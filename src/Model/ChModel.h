#pragma once

#include "ChannelInfo.h"
#include "Model/CompressorModel.h"
#include "Model/EqModel.h"

#include <QObject>

#include <algorithm>
#include <cmath>

namespace Nestra {

// The base model of a mixer strip.
class ChModel : public QObject
{
    Q_OBJECT
    // The strip's own compressor and equaliser models, children of the strip.
    Q_PROPERTY(Nestra::CompressorModel* dynModel READ dynModel CONSTANT)
    Q_PROPERTY(Nestra::EqModel* eqModel READ eqModel CONSTANT)
    Q_PROPERTY(Nestra::ChannelInfo::ChannelType channelType READ channelType NOTIFY channelTypeChanged)
    Q_PROPERTY(Nestra::ChannelInfo::ChannelState channelState READ channelState NOTIFY channelStateChanged)
    Q_PROPERTY(Nestra::ChannelInfo::ChannelView channelView READ channelView NOTIFY channelViewChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    Q_PROPERTY(QString imageSource READ imageSource WRITE setImageSource NOTIFY imageSourceChanged)
    Q_PROPERTY(QString colorCoding READ colorCoding WRITE setColorCoding NOTIFY colorCodingChanged)

public:
    explicit ChModel(QObject* parent = nullptr);

    CompressorModel* dynModel() const { return m_dynModel; }
    EqModel* eqModel() const { return m_eqModel; }

    virtual void setSelected(bool selected);
    bool selected() const { return m_selected; }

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

    // Meters, written for every meter frame.
    void setVuPre(double vuPre);
    double vuPre() const { return m_vuPre; }
    void setVuPost(double vuPost);
    double vuPost() const { return m_vuPost; }
    void setVuPostFader(double vuPostFader);
    double vuPostFader() const { return m_vuPostFader; }

signals:
    void gainChanged(double gain, bool fromDevice);
    void vuPreChanged();
    void vuPostChanged(double vuPost);
    void vuPostFaderChanged(double vuPostFader);
    void channelTypeChanged();
    void channelStateChanged();
    void channelViewChanged();
    void isEmptyChanged();
    void imageSourceChanged(const QString& imageSource);
    void colorCodingChanged(const QString& colorCoding);
    void userNameVisibleChanged();
    void auxVisibleChanged();

protected:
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
    EqModel* m_eqModel;
    bool m_selected = false;
    int m_channelIndex = -1;
    ChannelInfo::ChannelType m_channelType = ChannelInfo::InputChannel;
    ChannelInfo::ChannelState m_channelState = ChannelInfo::Normal;
    ChannelInfo::ChannelView m_channelView = ChannelInfo::EmptyView;
    QString m_imageSource;
    QString m_colorCoding;
    double m_gain = 0.0;
    double m_vuPre = 0.0;
    double m_vuPost = 0.0;
    double m_vuPostFader = 0.0;
};

} // namespace Nestra
