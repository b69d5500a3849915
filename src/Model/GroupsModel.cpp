/*
 * Sets up the QObject base only; a given parent owns the object.
 */
#include "Model/GroupsModel.h"

namespace Nestra {

GroupsModel::GroupsModel(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
