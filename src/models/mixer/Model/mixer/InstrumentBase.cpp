/*
 * Looks up enumeration key texts through Qt's meta-object; valueToKey gives null for an unknown
 * value, which fromLatin1 turns into an empty string.
 */
#include "Model/mixer/InstrumentBase.h"

#include <QMetaEnum>

namespace Nestra {

InstrumentBase::InstrumentBase(QObject* parent)
    : QObject(parent)
{}

QString InstrumentBase::typeKey(int type)
{
    return QString::fromLatin1(QMetaEnum::fromType<InstrumentType>().valueToKey(type));
}

QString InstrumentBase::instrumentKey(int instrument)
{
    return QString::fromLatin1(QMetaEnum::fromType<Instrument>().valueToKey(instrument));
}

} // namespace Nestra
