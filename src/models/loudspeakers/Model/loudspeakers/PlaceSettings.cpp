/*
 * Carries a loudspeaker's level, delay and equaliser between its live model, memory and a record.
 * Settings come from of(), which reads a model, or from fromRecord(), which checks a record; both
 * raise m_kept, and without it giveTo() and toRecord() hand nothing on. The gain and delay amount
 * travel as normalised numbers, while the equaliser's record is passed along whole, its contents
 * not looked at here.
 */
#include "Model/loudspeakers/PlaceSettings.h"

#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/EqModel.h"

#include <QMetaType>

#include <algorithm>
#include <cmath>

namespace Nestra {

namespace {

const QString GainKey = QStringLiteral("gain");
const QString DelayAmountKey = QStringLiteral("delayAmount");
const QString DelayBypassKey = QStringLiteral("delayBypass");
const QString EqualiserKey = QStringLiteral("eqModel");

// A number of a JSON document between 0 and 1; NaN for anything else (a text included).
double unitNumber(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const double number = value.toDouble();
        // Out of range is refused, not clamped: 1.2 gives NaN, while 0 and 1 themselves pass.
        return number >= 0.0 && number <= 1.0 ? number : std::nan("");
    }
    default:
        return std::nan("");
    }
}

} // namespace

PlaceSettings PlaceSettings::of(const SpeakerModel& speaker)
{
    PlaceSettings settings;
    settings.m_kept = true;
    settings.m_gain = speaker.gain();
    settings.m_delayAmount = speaker.delayAmountSV()->value();
    // Any value other than 0 counts as bypassed; giveTo() writes it back as exactly 1.0.
    settings.m_delayBypass = speaker.delayBypassSV()->value() != 0.0;
    settings.m_equaliser = speaker.eqModel()->serialize();
    return settings;
}

PlaceSettings PlaceSettings::fromRecord(const QVariant& record, QString* error)
{
    const auto refused = [error](const QString& why) {
        if (error) {
            *error = why;
        }
        // A fresh object, so values already read from a refused record do not get out.
        return PlaceSettings();
    };
    if (record.userType() != QMetaType::QVariantMap) {
        return refused(QStringLiteral("it is no object"));
    }
    const QVariantMap map = record.toMap();
    PlaceSettings settings;
    // A missing key yields an invalid QVariant, which unitNumber turns into NaN, so absent and
    // malformed values are refused alike.
    settings.m_gain = unitNumber(map.value(GainKey));
    settings.m_delayAmount = unitNumber(map.value(DelayAmountKey));
    const QVariant bypass = map.value(DelayBypassKey);
    if (std::isnan(settings.m_gain)) {
        return refused(QStringLiteral("\"%1\" is no number from 0 to 1").arg(GainKey));
    }
    if (std::isnan(settings.m_delayAmount)) {
        return refused(QStringLiteral("\"%1\" is no number from 0 to 1").arg(DelayAmountKey));
    }
    if (bypass.userType() != QMetaType::Bool) {
        return refused(QStringLiteral("\"%1\" is no true or false").arg(DelayBypassKey));
    }
    if (map.value(EqualiserKey).userType() != QMetaType::QVariantMap) {
        return refused(QStringLiteral("\"%1\" is no object").arg(EqualiserKey));
    }
    settings.m_delayBypass = bypass.toBool();
    settings.m_equaliser = map.value(EqualiserKey);
    settings.m_kept = true;
    return settings;
}

void PlaceSettings::setGain(double gain)
{
    m_gain = std::clamp(gain, 0.0, 1.0);
}

void PlaceSettings::giveTo(SpeakerModel& speaker, bool withEqualiser) const
{
    // Without this, empty settings would overwrite the loudspeaker with gain 0 and a bypassed
    // delay.
    if (!m_kept) {
        return;
    }
    if (withEqualiser) {
        speaker.eqModel()->deserialize(m_equaliser);
    }
    speaker.setGain(m_gain);
    speaker.delayAmountSV()->setValue(m_delayAmount);
    speaker.delayBypassSV()->setValue(m_delayBypass ? 1.0 : 0.0);
}

QVariantMap PlaceSettings::toRecord() const
{
    if (!m_kept) {
        return {};
    }
    return {{GainKey, m_gain},
            {DelayAmountKey, m_delayAmount},
            {DelayBypassKey, m_delayBypass},
            {EqualiserKey, m_equaliser}};
}

} // namespace Nestra
