#pragma once

#include <QString>
#include <QVector>

namespace Nestra {

// The effects engines a mixer of each model runs as it comes, slot by slot, by the type numbers
// the mixer reports (0 reverb, 1 delay, 2 chorus, 3 room): what a simulated mixer reports, and
// what the effects returns show until a mixer reports its own.
class ModelEngines
{
public:
    // For a model token ("rivoa", "rivob", "rivoc"); empty for any other text.
    static QVector<int> of(const QString& modelToken);
};

} // namespace Nestra
