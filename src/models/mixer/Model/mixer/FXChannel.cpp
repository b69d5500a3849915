/*
 * A plain QObject whose constructor only passes on the parent.
 */
#include "Model/mixer/FXChannel.h"

namespace Nestra {

FXChannel::FXChannel(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
