#pragma once

#include "sarn/core/DeviceAbstractionInterface.h"

namespace Sarn {

// The device-abstraction interfaces that exist without a definition file.
//
// The four system interfaces every factory registers: one String parameter per channel (the
// property "channels", ULong 1 until an instance sets it) plus, for the sinks, a "p_from"
// parameter of the same size.
//   65000 "SystemSources"  0xFDE80001 "o_sources" (output port)
//   65001 "SystemSinks"    0xFDE90001 "i_sinks" (input port), 0xFDE90002 "p_from"
//   65002 "DSPSources"     0xFDEA0001 "i_sources" (input port)
//   65003 "DSPSinks"       0xFDEB0001 "o_sinks" (output port), 0xFDEB0002 "p_from"
class DA_SystemSourcesInterface : public DeviceAbstractionInterface
{
public:
    static constexpr unsigned TYPE = 65000;
    DA_SystemSourcesInterface();
};

class DA_SystemSinksInterface : public DeviceAbstractionInterface
{
public:
    static constexpr unsigned TYPE = 65001;
    DA_SystemSinksInterface();
};

class DA_DSPSourcesInterface : public DeviceAbstractionInterface
{
public:
    static constexpr unsigned TYPE = 65002;
    DA_DSPSourcesInterface();
};

class DA_DSPSinksInterface : public DeviceAbstractionInterface
{
public:
    static constexpr unsigned TYPE = 65003;
    DA_DSPSinksInterface();
};

// The application's two control interfaces: one Float32 parameter "p_param" sized by the
// properties "width" and "height" (Long 1 each), limits -3.4e38 and 3.4e38, default 0. The sensor
// form (1001 "HVSensorControl", parameter 0x03E90065) reads back, the parameter form (1002
// "HVParamControl", parameter 0x03EA0065) sets. The application adds them after the definition
// files, so they replace a file's interface of the same type.
class DA_HalvenmooSensorInterface : public DeviceAbstractionInterface
{
public:
    static constexpr unsigned TYPE = 1001;
    DA_HalvenmooSensorInterface();
};

class DA_HalvenmoorParamInterface : public DeviceAbstractionInterface
{
public:
    static constexpr unsigned TYPE = 1002;
    DA_HalvenmoorParamInterface();
};

} // namespace Sarn
