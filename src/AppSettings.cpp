#include "AppSettings.h"

namespace Nestra {

AppSettings::AppSettings(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
