#pragma once

#include "ShippedDesign.h"

#include "sarn/console/Console.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsolePathElement.h"
#include "sarn/console/SvPathElement.h"
#include "sarn/core/InternalAddress.h"
#include "sarn/runtime/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace SarnTest {

// A console (queueing its notifications) on device 1 built from the shipped "My Velk TarnF1"
// design, with helpers that walk a path and act on its last element as the console's commands do,
// and that change state variables as another caller (the framework itself).
class ConsoleOnDesign : public ShippedDesign
{
protected:
    void SetUp() override
    {
        ShippedDesign::SetUp();
        m_device = &activate("My Velk TarnF1");
        console = std::make_unique<Sarn::Console>(m_device, true);
    }

    void TearDown() override
    {
        console.reset();
        ShippedDesign::TearDown();
    }

    Sarn::OstInterface& deviceInterface() { return *m_device; }

    // The last element of the path, walked from the root on a path of the fixture's own.
    Sarn::ConsolePathElement& at(const std::string& path)
    {
        console->parsePath(path, m_path);
        return *m_path.top();
    }

    // What the element's read appends, as "get" shows it.
    std::string get(const std::string& path, const std::string& format = std::string())
    {
        Sarn::OstString out;
        at(path).getValue(path, false, out, format);
        return out;
    }

    // The address of a state variable named by its path.
    Sarn::LocalSVAddress svAddress(const std::string& path)
    {
        auto* sv = dynamic_cast<Sarn::SvPathElement*>(&at(path));
        if (sv == nullptr) {
            throw std::runtime_error(path + " names no state variable");
        }
        return sv->getAddress();
    }

    // Changes made by another caller than the console.
    void setUnits(const std::string& svPath, double units)
    {
        m_device->setSVValueFromUnits(svAddress(svPath), units, internal);
    }
    double units(const std::string& svPath)
    {
        return m_device->getSVValueAsUnits(svAddress(svPath), internal);
    }

    Sarn::OstObject& object(const Sarn::LocalObjectAddress& address)
    {
        return device().getNode().findObject(address, internal);
    }

    // The notifications queued since the last call, oldest first.
    std::vector<std::string> notifications()
    {
        std::vector<std::string> lines;
        Sarn::OstString line;
        while (console->getResponse(line)) {
            lines.push_back(line);
        }
        return lines;
    }

    const Sarn::InternalAddress internal;
    std::unique_ptr<Sarn::Console> console;

private:
    Sarn::OstInterface* m_device = nullptr;
    Sarn::ConsolePath m_path;
};

} // namespace SarnTest
