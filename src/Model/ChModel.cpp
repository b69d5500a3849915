/*
 * Holds the state of a strip and signals its changes; nothing here sends to the mixer. Most
 * setters drop an equal value, while setVuPre, setVuPost and storeGain signal on every call and
 * setSelected signals nothing.
 */
#include "Model/ChModel.h"

namespace Nestra {

ChModel::ChModel(QObject* parent)
    : QObject(parent)
    , m_dynModel(new CompressorModel(this))
    , m_eqModel(new EqModel(this))
{}

void ChModel::setSelected(bool selected)
{
    m_selected = selected;
}

void ChModel::setChannelType(ChannelInfo::ChannelType type)
{
    if (m_channelType != type) {
        m_channelType = type;
        emit channelTypeChanged();
    }
}

void ChModel::setChannelState(ChannelInfo::ChannelState state)
{
    if (m_channelState != state) {
        m_channelState = state;
        emit channelStateChanged();
    }
}

void ChModel::setChannelView(ChannelInfo::ChannelView view)
{
    if (m_channelView == view) {
        return;
    }
    // Taken before the view changes, because isEmpty() is computed from it. EmptyView to another
    // view signals both changes; a move between two other views signals only the first.
    const bool wasEmpty = isEmpty();
    m_channelView = view;
    emit channelViewChanged();
    if (wasEmpty != isEmpty()) {
        emit isEmptyChanged();
    }
}

void ChModel::setImageSource(const QString& imageSource)
{
    if (m_imageSource != imageSource) {
        m_imageSource = imageSource;
        emit imageSourceChanged(imageSource);
    }
}

void ChModel::setColorCoding(const QString& colorCoding)
{
    if (m_colorCoding != colorCoding) {
        m_colorCoding = colorCoding;
        emit colorCodingChanged(colorCoding);
    }
}

void ChModel::setGain(double val, bool fromDevice, bool fromCache)
{
    // The tolerance is relative: at 0.5 a step of 1e-13 is dropped, but from 0 even 1e-20 is
    // stored. With fromCache set, an equal value is stored and signalled too.
    if (update(m_gain, val, fromCache)) {
        emit gainChanged(val, fromDevice);
    }
}

void ChModel::storeGain(double val, bool fromDevice)
{
    m_gain = val;
    emit gainChanged(val, fromDevice);
}

void ChModel::setVuPre(double vuPre)
{
    m_vuPre = vuPre;
    emit vuPreChanged();
}

void ChModel::setVuPost(double vuPost)
{
    m_vuPost = vuPost;
    emit vuPostChanged(vuPost);
}

void ChModel::setVuPostFader(double vuPostFader)
{
    if (m_vuPostFader != vuPostFader) {
        m_vuPostFader = vuPostFader;
        emit vuPostFaderChanged(vuPostFader);
    }
}

} // namespace Nestra
