#include "ostrellibrary/svclasses/SVClasses.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>

namespace ostrellibrary {

namespace {

struct SVClassRow
{
    unsigned short id;
    const char* name;
};

// The SV classes, ascending by id. A reserved range is marked by two rows with the same text, at
// its first and its last id; the ids between them are not in the table.
constexpr SVClassRow rows[] = {
    {0, "SVClassOnOff"},
    {1, "SVClassEQOnOff"},
    {2, "SVClassThreshold"},
    {3, "SVClassRatio"},
    {4, "SVClassKneeSwitch"},
    {5, "SVClassGain"},
    {6, "SVClassPhaseInv"},
    {7, "SVClassPEQFlat"},
    {8, "SVClassPEQShelfType"},
    {9, "SVClassPEQLowShelfFreq"},
    {10, "SVClassPEQHighShelfFreq"},
    {11, "SVClassPEQFreq"},
    {12, "SVClassPEQQ"},
    {13, "SVClassPEQShelfSlope"},
    {14, "SVClassPEQLevel"},
    {15, "SVClassPEQLevelRestore"},
    {16, "SVClassLimOvershoot"},
    {17, "SVClassLimThreshold"},
    {18, "SVClassCompAutoOnOff"},
    {19, "SVClassCompAttack"},
    {20, "SVClassCompHold"},
    {21, "SVClassCompRelease"},
    {22, "SVClassDelayOnOff"},
    {23, "SVClassDelayUnits"},
    {24, "SVClassDelayLength170"},
    {25, "SVClassREMBAAbsThresh"},
    {26, "SVClassREMBALiveLiftOnOff"},
    {27, "SVClassREMBALiveLiftTime"},
    {28, "SVClassREMBATotalNumFilts"},
    {29, "SVClassREMBAOnOff"},
    {30, "SVClassREMBAResetMode"},
    {31, "SVClassREMBAResetEnable"},
    {32, "SVClassREMBAMode"},
    {33, "SVClassREMBAType"},
    {34, "SVClassREMBANumFixed"},
    {35, "SVClassREMBASensitivity"},
    {36, "SVClassXoverLPSlope"},
    {37, "SVClassXoverHPSlope"},
    {39, "SVClassRTAScale"},
    {40, "SVClassXoverLPFreq"},
    {42, "SVClassXoverHPFreq"},
    {43, "SVClassRTAHold"},
    {44, "SVClassAGCTarget"},
    {45, "SVClassAGCGain"},
    {46, "SVClassAGCLowThreshold"},
    {47, "SVClassAGCAttack"},
    {48, "SVClassAGCRelease"},
    {49, "SVClassAGCWindow"},
    {50, "SVClassGateThreshold"},
    {51, "SVClassGateRatio"},
    {52, "SVClassGateAttack"},
    {53, "SVClassGateHold"},
    {54, "SVClassGateRelease"},
    {55, "SVClassGateMaxAtten"},
    {56, "SVClassNotchFlat"},
    {57, "SVClassNotchFreq"},
    {58, "SVClassNotchQ"},
    {59, "SVClassNotchLevel"},
    {60, "SVClassDSHPFreq"},
    {61, "SVClassDSRange"},
    {62, "SVClassDSType"},
    {63, "SVClassDSQ"},
    {64, "SVClassHPFreq"},
    {65, "SVClassMixInput"},
    {66, "SVClassCompGain"},
    {67, "SVClassMixGain"},
    {68, "SVClassCMThreshold"},
    {69, "SVClassCMAttack"},
    {70, "SVClassCMRelease"},
    {71, "SVClassParamEnable"},
    {72, "SVClassNMObjType"},
    {74, "SVClassSelectionControl"},
    {75, "SVClassZCSceneChange"},
    {76, "SVClassPinkNoiseLevel"},
    {77, "SVClassLookUpTablePointer"},
    {78, "SVClassLookUpTableEntry"},
    {79, "SVClassContrast"},
    {80, "SVClassOutputGain"},
    {81, "SVClassGRMeter"},
    {82, "SVClassREMBAFiltP"},
    {83, "SVClassREMBAFiltCutDepth"},
    {84, "SVClassREMBAFiltQ"},
    {85, "SVClassREMBAVirtualHP"},
    {87, "SVClass2stateThrMeter"},
    {88, "SVClass3stateThrMeter"},
    {90, "SVClass5stateThrMeter"},
    {92, "SVClassSubHMasterGain"},
    {93, "SVClassWexaAddress"},
    {94, "SVClassHomeTimeout"},
    {95, "SVClassAnalogOutGain"},
    {96, "SVClassNotchLevelRestore"},
    {97, "SVClassAnalogRtaGain"},
    {98, "SVClassAWarmThresh"},
    {99, "SVClassAWarmAmount"},
    {100, "SVClassCMPageMicMask"},
    {101, "SVClassCMPriorityDepth"},
    {102, "SVClassCMMute"},
    {103, "SVClassCMPageSelect"},
    {104, "SVClassUnknown"},
    {105, "SVClassDiscrete"},
    {106, "SVClassGain"},
    {107, "SVClassDecibels"},
    {108, "SVClassFixedPointDecibels"},
    {109, "SVClassDecibelsOut"},
    {110, "SVClassLevel"},
    {111, "SVClassMute"},
    {112, "SVClassPolarity"},
    {113, "SVClassSwitch"},
    {114, "SVClassGate"},
    {115, "SVClassOnline"},
    {116, "SVClassYesNo"},
    {117, "SVClassDelay"},
    {118, "SVClassCompressorThreshold"},
    {119, "SVClassRatio"},
    {120, "SVClassFilterShape"},
    {121, "SVClassFrequency"},
    {122, "SVClassPercentage"},
    {123, "SVClassPEQFilter"},
    {124, "SVClassFilterSlope"},
    {125, "SVClassFilterWidth"},
    {126, "SVClassNotch"},
    {127, "SVClassPhase"},
    {128, "SVClassSource"},
    {129, "SVClassNoiseType"},
    {130, "SVClassExpanderRatio"},
    {131, "SVClassSpeed"},
    {132, "SVClassCrossoverFilter"},
    {133, "SVClassMatrixGain"},
    {134, "SVClassPan"},
    {135, "SVClassRangedPercentage"},
    {136, "SVClassIPAddress"},
    {137, "SVClassRealTimeClock"},
    {138, "SVClassInputGain"},
    {139, "SVClassCM1Int24"},
    {140, "SVClassCM1Int24Sens"},
    {141, "SVClass2stateDeEsThrMeter"},
    {142, "SVClass2stateAWarmThrMeter"},
    {143, "SVClassAnalogInGain"},
    {144, "SVClassClockSource"},
    {145, "SVClassSrcOnOff"},
    {146, "SVClassFloatGRMeter"},
    {147, "SVClassGEQLevelRestore"},
    {148, "SVClassGEQFlatRestore"},
    {149, "SVClassGEQFc"},
    {150, "SVClassGEQGain"},
    {151, "SVClassGEQGain2"},
    {152, "SVClassCourseFine"},
    {153, "SVClassPhaseAdj"},
    {154, "SVClassRTAInput"},
    {155, "SVClassRTAGain"},
    {156, "SVClassRTARate"},
    {157, "SVClassFloatInMeter"},
    {158, "SVClassFloatOutMeter"},
    {160, "SVClassRTAMeter"},
    {161, "SVClassDelayLength85"},
    {162, "SVClassDelayLength340"},
    {163, "SVClassDelayLength680"},
    {164, "SVClassDelayLength1360"},
    {165, "SVClassPresetMin"},
    {166, "SVClassPresetMax"},
    {167, "SVClassDelayLength0"},
    {168, "SVClassOutputTrim"},
    {169, "SVClassOutputTrimMin"},
    {170, "SVClassOutputTrimMax"},
    {171, "SVClassOutputTrimReset"},
    {172, "SVClassSubHBand1Gain"},
    {173, "SVClassSubHBand2Gain"},
    {174, "SVClassFrontPanelLock"},
    {175, "SVClassInputSelect"},
    {176, "SVClassCurrentSampleRate"},
    {177, "SVClassCurrentClockSource"},
    {178, "SVClassCurrentSrcState"},
    {179, "Vomo reserves 179 - 250"},
    {250, "Vomo reserves 179 - 250"},
    {512, "SVGenericOnOff"},
    {513, "SVStereoMono"},
    {517, "SVString32"},
    {518, "SVPresetBlob"},
    {520, "SVLineVoltage"},
    {530, "SVPresetNr20"},
    {531, "SVGenericBinarySensor"},
    {533, "SVGenericSensorUBYTE"},
    {535, "SVGenericLevelSensorFloat"},
    {546, "SVFader"},
    {550, "SVIOCErrorCount"},
    {553, "SVThermalErrorLevel"},
    {555, "SVInputMode"},
    {556, "SVAnalogSourceSelect"},
    {557, "SVAnalogSignalThreshold"},
    {561, "SVSignalDelayFine"},
    {562, "SVSignalDelayCourse"},
    {564, "SVCompressorRatio"},
    {565, "SVCompressorAttack"},
    {566, "SVCompressorRelease"},
    {567, "SVCompressorSoftKneeWidth"},
    {568, "SVCompressorHysterisis"},
    {572, "SVSignalGeneratorMode"},
    {576, "SVOutputLimiterThreshold"},
    {577, "SVPowerLimiterThreshold"},
    {578, "SVPowerLimiterAttackRelease"},
    {581, "SVLevelMeter"},
    {582, "SVOutputLevelMeter"},
    {583, "SVNominalLoadImpedance"},
    {584, "SLSZLimit"},
    {585, "SLSLoadStatus"},
    {587, "SVFrequency"},
    {588, "SVQ"},
    {589, "SVFilterGain"},
    {591, "SVFilterSlotAssign"},
    {592, "SVGenericPercent"},
    {602, "SVAnalogSignalHoldTime"},
    {603, "SVCompressorHoldTime"},
    {608, "SVSLMFrequency"},
    {609, "SVGenericDWord"},
    {613, "SVAuxInputMode"},
    {614, "SVAuxOutputMode"},
    {615, "SVAutoStandbyThreshold"},
    {616, "SVGenericUBYTE"},
    {617, "SVOutputMode"},
    {618, "SVThermalLimiterStepSize"},
    {622, "SVSLMAcquireMode"},
    {623, "SVSLMSweepResolution"},
    {624, "SVSLMFrequencyTolerance"},
    {625, "SVSLMPassFail"},
    {626, "SVCobraNetBitResolution"},
    {627, "SVCobraNetSourceSelect"},
    {628, "SVCobraNetErrorIndicator"},
    {629, "SVCobraNetEthernetStatus"},
    {630, "SVGenericDWordSensor"},
    {631, "SVCobranetInput8"},
    {635, "SVPresetNr10"},
    {639, "SVCompressorThreshold"},
    {641, "SVFilterType15"},
    {642, "SVFilterType45"},
    {645, "SVLineVoltagePct"},
    {646, "SVGainReduction"},
    {647, "SLSZMonitor"},
    {648, "SVSLMCurveData"},
    {649, "SVSLMCurveNotes"},
    {650, "SVCobraNetSwitchedOutputChannel"},
    {651, "SVCobraNetSourceSelect8"},
    {652, "SVAnalogSourceSelect8"},
    {653, "SVAuxInputMode8"},
    {654, "SVString18"},
    {655, "SVCobraNetLatency"},
    {656, "SVCobraNetSampleRate"},
    {657, "SVListenBusSelect8"},
    {658, "SVPresetSensor10"},
    {659, "SVMixMode"},
    {660, "SVSwitchedOutputChannel"},
    {661, "SVGenericWord"},
    {662, "SVCobraNetRcvChannel"},
    {663, "SVCobraNetGenericULong"},
    {664, "SVCobraNetBundle"},
    {665, "SVFilterTypeEQ"},
    {666, "SVFilterTypeLP"},
    {667, "SVFilterTypeHP"},
    {668, "SVFilterSlope"},
    {669, "SVOutputModeMC"},
    {670, "SVBlob"},
    {671, "SVCobraNetChannelInfo"},
    {672, "SVOutputModeZENTRA"},
    {673, "SVFilterTypeEQZENTRA"},
    {674, "SVFilterTypeLPFZENTRA"},
    {675, "SVLimiterLevel"},
    {676, "SVLimiterSpeed"},
    {677, "SVInputSelect"},
    {678, "SVCobranetInput4"},
    {679, "SVCobraNetSourceSelect4"},
    {680, "SVAnalogSourceSelect4"},
    {681, "SVSwitchedOutputChannel4"},
    {682, "SVListenBusSelect4"},
    {683, "SVFilterTypeHPFZENTRA"},
    {684, "SVCobraNetAddress"},
    {685, "SVFilterGainZentra"},
    {686, "SVOutputLevelMeterZentra"},
    {687, "ZENTRASignalDelay"},
    {688, "SVSynthGain2Zentra"},
    {689, "SVBandPassGainZentra"},
    {690, "SVFaderAttn"},
    {691, "SVOutputModeZentra"},
    {768, "SVClassGain"},
    {769, "SVClassEqFreq"},
    {770, "SVClassEqGain"},
    {771, "SVClassEqQ"},
    {772, "SVClassEqSlope"},
    {773, "SVClassEqType"},
    {774, "SVClassXoverFreq"},
    {775, "SVClassXoverSlopeType"},
    {776, "SVClassXoverGain"},
    {777, "SVClassXoverPhase"},
    {778, "SVClassXoverPolarity"},
    {779, "779 - 799 Reserved for more common SV types"},
    {799, "779 - 799 Reserved for more common SV types"},
    {800, "800 - 899 Reserved for Sarnkit audio objects"},
    {899, "800 - 899 Reserved for Sarnkit audio objects"},
    {900, "SVClassSeconds"},
    {901, "SVClassByte"},
    {902, "SVClassSignedByte"},
    {903, "SVClassSignedWord"},
    {904, "SVClassWord"},
    {905, "SVClassLong"},
    {906, "SVClassUnsignedLong"},
    {907, "SVClassFloat"},
    {908, "SVClassString"},
    {909, "SVClassHex"},
    {910, "SVClassHex8"},
    {911, "SVClassCM1FreeCycles"},
    {912, "SVClassFreeMemory"},
    {913, "SVClassTimeSpan"},
    {914, "SVClassPercentageControl"},
    {915, "SVClassLevelPerSec"},
    {916, "916 - 999 Reserved for Talvo"},
    {999, "916 - 999 Reserved for Talvo"},
    {1000, "1000 - 1049 Reserved for Wendra testing"},
    {1049, "1000 - 1049 Reserved for Wendra testing"},
    {1050, "1050 - 1249 Reserved for AVB"},
    {1249, "1050 - 1249 Reserved for AVB"},
};

std::mutex instanceMutex;

} // namespace

SVClasses* SVClasses::_instance = nullptr;
std::size_t SVClasses::_users = 0;

const STRING SVClasses::NotFound("not found");

SVClasses::SVClasses()
{
    for (const SVClassRow& row : rows) {
        _names.emplace(row.id, STRING(row.name)); // an id already present keeps its first name
    }
}

std::size_t SVClasses::rowCount()
{
    return std::size(rows);
}

void SVClasses::initialize()
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (_instance == nullptr) {
        _instance = new SVClasses();
    }
    ++_users;
}

void SVClasses::uninitialize()
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (_users == 0) {
        return;
    }
    if (--_users == 0) {
        delete _instance;
        _instance = nullptr;
    }
}

SVClasses* SVClasses::instance()
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    return _instance;
}

const STRING& SVClasses::getSVClassName(unsigned short classId) const
{
    const auto found = _names.lower_bound(classId);
    if (found == _names.end() || found->first != classId) {
        return NotFound;
    }
    return found->second;
}

std::size_t SVClasses::copySVClassName(unsigned short classId, char* buffer, std::size_t bufferSize) const
{
    return copyName(getSVClassName(classId), buffer, bufferSize);
}

std::size_t SVClasses::copyName(const STRING& name, char* buffer, std::size_t bufferSize)
{
    const std::size_t needed = name.str().size() + 1;
    if (buffer != nullptr && bufferSize > 0) {
        const std::size_t copied = std::min(needed - 1, bufferSize - 1);
        std::memcpy(buffer, name.str().data(), copied);
        buffer[copied] = '\0';
    }
    return needed;
}

} // namespace ostrellibrary
