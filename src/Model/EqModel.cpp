/*
 * Hands the parent to QObject, which deletes the equaliser with it.
 */
#include "Model/EqModel.h"

namespace Nestra {

EqModel::EqModel(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
