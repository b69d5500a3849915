/*
 * Holds a strip's basic values, announces their changes and ties the strip to its meters. Meter
 * values are not kept here: bindMeters chooses a store and an id, and meter and setMeter go
 * through both. The store's callbacks meterChanged and metersSettled gather several changed
 * readings into one metersChanged.
 */
#include "Model/mixer/ChModel.h"

namespace Nestra {

ChModel::ChModel(QObject* parent)
    : QObject(parent)
    , m_dynModel(new CompressorModel(this))
{}

EqModel* ChModel::eqModel() const
{
    if (!m_eqModel) {
        // The getter is const, yet the new model needs this strip as its non-const parent, hence
        // the cast and the mutable member.
        m_eqModel = new EqModel(EqModel::MixerBlock, const_cast<ChModel*>(this));
    }
    return m_eqModel;
}

ChModel::~ChModel()
{
    // The pointer reads null if the store was destroyed first. A store of the strip's own is still
    // alive here, because QObject deletes children only after this destructor body.
    if (m_meters) {
        m_meters->unwatch(this);
    }
}

void ChModel::setSelected(bool selected)
{
    m_selected = selected;
    emit selectedChanged();
}

void ChModel::setChannelSelectable(bool channelSelectable)
{
    if (m_channelSelectable != channelSelectable) {
        m_channelSelectable = channelSelectable;
        emit channelSelectableChanged(channelSelectable);
    }
}

void ChModel::setDragEnabled(bool dragEnabled)
{
    if (m_dragEnabled != dragEnabled) {
        m_dragEnabled = dragEnabled;
        emit dragEnabledChanged(dragEnabled);
    }
}

void ChModel::appModeChangedSlot()
{
    setDragEnabled(false);
}

namespace {

const QStringList NotInSnapshot = {QStringLiteral("objectName")};

} // namespace

QVariant ChModel::serialize() const
{
    QVariantMap map;
    qobject2qvariant(this, map, allPropertiesBut(this, NotInSnapshot));
    return map;
}

void ChModel::deserialize(const QVariant& value)
{
    // Uses the same property filter as serialize. A value that does not convert to a map gives an
    // empty one, so it holds nothing to restore.
    qvariant2qobject(value.toMap(), this, allPropertiesBut(this, NotInSnapshot));
}

void ChModel::setChannelType(ChannelInfo::ChannelType type)
{
    if (m_channelType != type) {
        m_channelType = type;
        emit channelTypeChanged();
    }
}

// A group's master strip is always shown.
void ChModel::setChannelState(ChannelInfo::ChannelState state)
{
    if (m_channelState != state) {
        m_channelState = state;
        // The view is changed before channelStateChanged goes out, so its listeners already find
        // the master shown.
        if (state == ChannelInfo::GroupMaster) {
            setChannelView(ChannelInfo::NormalView);
        }
        emit channelStateChanged();
    }
}

void ChModel::setChannelView(ChannelInfo::ChannelView view)
{
    if (m_channelView == view) {
        return;
    }
    // Taken before the view is stored, since isEmpty is derived from it. Leaving EmptyView emits
    // both signals; a change between two other views emits only channelViewChanged.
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
    // With 0.5 stored, 0.5 plus 1e-13 counts as the same level and is dropped. With 0 stored,
    // every non-zero level is a change, as the tolerance shrinks to zero.
    if (update(m_gain, val, fromCache)) {
        emit gainChanged(val, fromDevice);
    }
}

void ChModel::storeGain(double val, bool fromDevice)
{
    // Makes no comparison, so an unchanged level is announced too.
    m_gain = val;
    emit gainChanged(val, fromDevice);
}

void ChModel::bindMeters(MeterStore* store, MeterId::Strip strip, int index)
{
    if (!store) {
        // Reuses the strip's own store when it already has one, so repeated binding without a
        // store does not pile up children.
        store = m_meters && m_meters->parent() == this ? m_meters.data() : new MeterStore(this);
    }
    if (m_meters && m_meters != store) {
        m_meters->unwatch(this);
    }
    m_meters = store;
    m_meterId = MeterId(strip, index, MeterId::Pre);
    m_meters->watch(m_meterId, this);
    m_dynModel->bindMeters(m_meters, m_meterId);
}

double ChModel::meter(MeterId::Reading reading) const
{
    return m_meters ? m_meters->value(m_meterId.with(reading)) : 0.0;
}

void ChModel::setMeter(MeterId::Reading reading, double value)
{
    if (!m_meters) {
        bindMeters(nullptr, m_meterId.strip(), m_meterId.index());
    }
    m_meters->set(m_meterId.with(reading), value);
}

void ChModel::metersSettled()
{
    if (m_metersDirty) {
        // Cleared before the signal, so a meter changed by a listener marks the strip again and is
        // not lost.
        m_metersDirty = false;
        emit metersChanged();
    }
}

void ChModel::meterChanged(MeterId id, double value)
{
    m_metersDirty = true;
    switch (id.reading()) {
    case MeterId::GateIn:
    case MeterId::CompOut:
    case MeterId::GainReduction:
    case MeterId::Gated:
        m_dynModel->announceMeter(id.reading(), value);
        break;
    default:
        break;
    }
}

} // namespace Nestra
