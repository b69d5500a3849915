/*
 * Maps a model token to its engine types; a type may fill two slots, as reverb does for "rivoc".
 */
#include "MixerLink/ModelEngines.h"

namespace Nestra {

QVector<int> ModelEngines::of(const QString& modelToken)
{
    if (modelToken == QLatin1String("rivoa")) {
        return {0, 1, 2};
    }
    if (modelToken == QLatin1String("rivob")) {
        return {0, 1, 2, 3};
    }
    if (modelToken == QLatin1String("rivoc")) {
        return {0, 0, 1, 3};
    }
    return {};
}

} // namespace Nestra
