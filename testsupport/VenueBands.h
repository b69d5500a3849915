#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <cmath>

namespace OmbrelTest {

// The gain of the first band of the equaliser that a venue document (the loudspeaker system as
// it is stored) holds for the loudspeaker of the model name; NaN when it holds no such
// loudspeaker.
inline double storedFirstBandGain(const QVariant& document, const QString& modelName)
{
    for (const QVariant& record : document.toMap().value(QStringLiteral("Speakers")).toList()) {
        const QVariantMap map = record.toMap();
        if (map.value(QStringLiteral("modelname")).toString() == modelName) {
            return map.value(QStringLiteral("eqModel"))
                .toMap()
                .value(QStringLiteral("Bands"))
                .toList()
                .value(0)
                .toMap()
                .value(QStringLiteral("gain"))
                .toDouble();
        }
    }
    return std::nan("");
}

} // namespace OmbrelTest
