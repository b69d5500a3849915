/*
 * Passes the parent to QObject, which then deletes this object with it.
 */
#include "Model/GraphicEQModel.h"

namespace Nestra {

GraphicEQModel::GraphicEQModel(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
