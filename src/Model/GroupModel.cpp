/*
 * Hands the parent to QObject; without one, the creator must delete it.
 */
#include "Model/GroupModel.h"

namespace Nestra {

GroupModel::GroupModel(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
