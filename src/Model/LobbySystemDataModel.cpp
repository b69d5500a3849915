/*
 * Only passes the parent on to QObject, which then owns this object.
 */
#include "Model/LobbySystemDataModel.h"

namespace Nestra {

LobbySystemDataModel::LobbySystemDataModel(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
