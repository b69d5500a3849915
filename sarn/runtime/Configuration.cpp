#include "sarn/runtime/Configuration.h"

#include "sarn/core/DefaultInternalAddress.h"
#include "sarn/core/DeviceAbstraction.h"
#include "sarn/core/OstObjectFactory.h"
#include "sarn/core/OstObjectStructure.h"
#include "sarn/core/SVBase.h"
#include "sarn/runtime/Node.h"
#include "sarn/runtime/VD.h"
#include "sarn/runtime/VDFactory.h"
#include "sarn/streams/OstStream.h"
#include "sarn/streams/SarnException.h"

#include <memory>

namespace Sarn {

namespace {

constexpr unsigned SMALLEST_VD_INSTANCE = 31;
constexpr unsigned SMALLEST_WIRE = 10;

const GlobalAddress& internalCaller()
{
    return defaultInternalAddress();
}

// Sets each configured value (names first, then ids), validation off; a failure names the value.
void applySVValues(OstObject& object, const OstObjectSettings& settings)
{
    for (const auto& [key, value] : settings.getSVValues()) {
        try {
            const unsigned short svId = key.byName ? object.findSV(key.name, internalCaller(), true)
                                                   : static_cast<unsigned short>(key.id);
            object.findSV(svId, internalCaller())->setValueFromOstValue(value, internalCaller(), false);
        } catch (SarnException& e) {
            e.addText(value.getDebugInfo());
            throw;
        }
    }
}

void writeCount(OstStream& stream, std::size_t count)
{
    if (count > 0xFFFFFFFFu) {
        throw OstStreamWriteException();
    }
    stream.writeOstULong(static_cast<unsigned>(count));
}

} // namespace

Configuration::Configuration(unsigned short nodeAddress, const OstString& name, bool createMissing)
    : createMissing(createMissing)
    , nodeAddress(nodeAddress)
    , name(name)
{}

void Configuration::activate(Node& node, ApplyFlags* flags)
{
    try {
        for (ConfigVDInstance& instance : vdInstances) {
            activateVD(node, instance, flags);
        }
    } catch (SarnException& e) {
        e.addText("IN FILE : " + sourceName);
        throw;
    }
}

void Configuration::activateVD(Node& node, ConfigVDInstance& instance, ApplyFlags* flags)
{
    try {
        if (!node.hasVD(instance.vdId, internalCaller())) {
            if (!createMissing) {
                throw SarnException("Cannot create vd in config");
            }
            const OstString vdName = instance.vdId == 0 ? OstString("Node") : instance.name;
            std::unique_ptr<VD> vd(instance.settings.hasStructure()
                                       ? VDFactory::createVD(instance.vdId, instance.classId, vdName,
                                                             instance.settings.getStructure())
                                       : VDFactory::createVD(instance.vdId, instance.classId, vdName));
            node.addVD(vd.get());
            VD& added = *vd.release();
            if (flags != nullptr) {
                instance.settings.setApplyFlags(*flags);
            }
            added.init(instance.settings);
            if (instance.vdId == 0) {
                node.addDefaultNodeAttributes(instance.settings);
            }
        }
        VD& vd = node.findVD(instance.vdId, internalCaller());
        vd.addWires(instance.wires);
        vd.addInstancePermissions(instance.settings.getUserPermissions());
        applySVValues(vd, instance.settings);
        for (ConfigObjectInstance& child : instance.children) {
            if (flags != nullptr) {
                child.settings.setApplyFlags(*flags);
            }
            addChildObject(vd, child, node);
        }
    } catch (SarnException& e) {
        e.addText(instance.debugInfo);
        throw;
    }
}

void Configuration::merge(Node& node)
{
    const bool saved = createMissing;
    createMissing = false;
    try {
        activate(node, nullptr);
    } catch (...) {
        createMissing = saved;
        throw;
    }
    createMissing = saved;
}

void Configuration::addChildObject(OstObject& parent, const ConfigObjectInstance& instance, Node& node)
{
    try {
        VD& vd = node.findVD(parent.getLocalAddress().vdId, internalCaller());
        OstObject* object = nullptr;
        if (vd.hasProcessingObject(instance.objectId, internalCaller())) {
            OstObject* existing = vd.findChildObject(instance.objectId, internalCaller());
            if (existing->getClassId() == instance.classId) {
                existing->addInstancePermissions(instance.settings.getUserPermissions());
                applySVValues(*existing, instance.settings);
                for (const auto& [key, properties] : instance.settings.getAllDAProperties()) {
                    const unsigned daId = key.byName ? existing->findDeviceAbstractionId(key.name) : key.id;
                    existing->findDeviceAbstraction(daId).setInstanceProperties(properties);
                }
                object = existing;
            } else if (!createMissing) {
                throw SarnException("Cannot create object in config");
            } else {
                existing->getParentObject().removeChildPO(instance.objectId);
            }
        }
        if (object == nullptr) {
            if (!createMissing) {
                throw SarnException("Cannot create object in config");
            }
            std::unique_ptr<OstObject> created(
                instance.settings.hasStructure()
                    ? OstObjectFactory::createProcessingObject(instance.objectId, instance.classId,
                                                               instance.name,
                                                               instance.settings.getStructure())
                    : OstObjectFactory::createProcessingObject(instance.objectId, instance.classId,
                                                               instance.name, true));
            parent.addChildPO(created.get());
            object = created.release();
            object->init(instance.settings);
        }
        object->addWires(instance.wires);
        for (const ConfigObjectInstance& child : instance.children) {
            addChildObject(*object, child, node);
        }
    } catch (SarnException& e) {
        e.addText(instance.debugInfo);
        e.addText(" Failed on child: " + instance.name);
        throw;
    }
}

void Configuration::toXML(OstStringOStream& out) const
{
    out << "<Design Version='1'>" << std::endl;
    out << "\t<Device Name='" << escapeXmlText(name) << "'>" << std::endl;
    for (const ConfigVDInstance& instance : vdInstances) {
        instance.toXML(out, "\t");
    }
    out << "\t</Device>" << std::endl;
    out << "</Design>" << std::endl;
}

void Configuration::serialize(OstStream& stream) const
{
    writeCount(stream, vdInstances.size());
    for (const ConfigVDInstance& instance : vdInstances) {
        stream << instance;
    }
    stream << settings;
    stream.writeOstString(sourceName);
    stream.writeOstUByte(createMissing ? 1 : 0);
    stream.writeOstUWord(nodeAddress);
    stream.writeOstString(name);
    writeCount(stream, wires.size());
    for (const Wire& wire : wires) {
        stream << wire;
    }
}

void Configuration::deserialize(OstStream& stream)
{
    Configuration read;
    unsigned count = stream.readOstULong();
    stream.checkAvailable(count, SMALLEST_VD_INSTANCE);
    for (unsigned i = 0; i < count; ++i) {
        read.vdInstances.emplace_back();
        stream >> read.vdInstances.back();
    }
    stream >> read.settings;
    stream.readOstString(read.sourceName);
    read.createMissing = stream.readOstUByte() != 0;
    read.nodeAddress = stream.readOstUWord();
    stream.readOstString(read.name);
    count = stream.readOstULong();
    stream.checkAvailable(count, SMALLEST_WIRE);
    read.wires.resize(count);
    for (Wire& wire : read.wires) {
        stream >> wire;
    }
    *this = read;
}

} // namespace Sarn
