/*
 * Hands the parent to QObject, which deletes the channel with it.
 */
#include "Model/FXChannel.h"

namespace Nestra {

FXChannel::FXChannel(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
