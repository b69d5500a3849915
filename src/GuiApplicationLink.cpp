/*
 * Each call looks the application object up afresh and passes the request to it, holding no
 * pointer between calls; without one, queries give null or false and the networking commands do
 * nothing.
 */
#include "GuiApplicationLink.h"

#include "App/Ostrel3GuiApplication.h"

#include <QCoreApplication>

namespace Nestra {

Ostrel3::Ostrel3GuiApplication* GuiApplicationLink::application()
{
    // The cast gives null both when no application object exists and when it is of another class,
    // such as a plain QCoreApplication, so callers need only one check.
    return qobject_cast<Ostrel3::Ostrel3GuiApplication*>(QCoreApplication::instance());
}

bool GuiApplicationLink::exists() const
{
    return application() != nullptr;
}

Ostrel3::IOstrelCommandResponse* GuiApplicationLink::commandResponse() const
{
    auto* app = application();
    return app ? app->GetCommandResponse() : nullptr;
}

Ostrel3::ConnectionHandle GuiApplicationLink::connectionOf(const Sarn::Device* device) const
{
    auto* app = application();
    return app ? app->connectionCarrying(device) : nullptr;
}

Ostrel3::COstrel3DLL* GuiApplicationLink::driver() const
{
    auto* app = application();
    return app ? app->GetProtocolDriver() : nullptr;
}

void GuiApplicationLink::stopNetworking()
{
    if (auto* app = application()) {
        app->StopNetworking();
    }
}

void GuiApplicationLink::startNetworking(int delayMs)
{
    if (auto* app = application()) {
        app->StartNetworking(delayMs);
    }
}

} // namespace Nestra
