/*
 * Hands the parent to QObject, which deletes the controller with it.
 */
#include "Model/DynamicController.h"

namespace Nestra {

DynamicController::DynamicController(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
