#include "QmlRegistration.h"

#include "AppAnalytics.h"
#include "ApplicationState.h"
#include "ApplicationUpdater.h"
#include "ChannelInfo.h"
#include "Model/AuxMasterModel.h"
#include "Model/CompressorModel.h"
#include "Model/DeviceSV.h"
#include "Model/DiscoveredDeviceListModel.h"
#include "Model/DynamicController.h"
#include "Model/EqModel.h"
#include "Model/FXChannel.h"
#include "Model/FaderPacer.h"
#include "Model/FxModel.h"
#include "Model/GlobalFXModel.h"
#include "Model/GraphicEQModel.h"
#include "Model/GroupModel.h"
#include "Model/GroupsModel.h"
#include "Model/InstrumentBase.h"
#include "Model/LobbyDeviceListModel.h"
#include "Model/LobbySystemDataModel.h"
#include "Model/LobbySystemListModel.h"
#include "Model/MasterChModel.h"
#include "Model/MediaPlayer.h"
#include "Model/MixOutChannel.h"
#include "Model/MixerChModel.h"
#include "Model/MixerConnect.h"
#include "Model/MixerModel.h"
#include "Model/PEQGraph.h"
#include "Model/PairModel.h"
#include "Model/Preset.h"
#include "Model/PresetFx.h"
#include "Model/SpeakerListModel.h"
#include "Model/SpeakerModel.h"
#include "Model/SpeakersModeModel.h"
#include "Model/StringPairList.h"
#include "Model/TarnFirmware.h"
#include "Model/TraveskDevice.h"
#include "Model/TraveskInformation.h"
#include "Model/ViewGroupModel.h"
#include "QmlColors.h"
#include "QmlEnums.h"
#include "ScreenInfo.h"
#include "SpeakerDiagnostics.h"
#include "View/cpp/BrushedRectangle.h"
#include "View/cpp/CompressorGraphItem.h"
#include "View/cpp/PEQGraphItem.h"

#include <QQmlEngine>

namespace Nestra {

void registerQmlTypes()
{
    constexpr const char* dv = "DvControls";

    qmlRegisterUncreatableType<ApplicationUpdater>("ApplicationUpdater", 1, 0, "ApplicationUpdater",
                                                   QStringLiteral("Cannot create instance"));
    qmlRegisterUncreatableType<ScreenInfo>("ScreenInfo", 1, 0, "ScreenInfo",
                                           QStringLiteral("Cannot create instance in QML"));
    qmlRegisterSingletonType<QmlColors>(dv, 1, 0, "QmlColors", singletontype_provider);
    qmlRegisterUncreatableType<QmlEnums>(dv, 1, 0, "QmlEnums",
                                         QStringLiteral("used for referencing enums in qml"));
    qmlRegisterUncreatableType<ChannelInfo>("ChannelInfo", 1, 0, "ChannelInfo", QStringLiteral("Err"));
    qmlRegisterType<FXChannel>("FXChannel", 1, 0, "FXChannel");
    qmlRegisterType<BrushedRectangle>(dv, 1, 0, "BrushedRectangle");
    qmlRegisterType<EqModel>(dv, 1, 0, "EqModel");
    qmlRegisterType<CompressorModel>(dv, 1, 0, "CompressorModel");
    qmlRegisterType<SpeakerModel>(dv, 1, 0, "SpeakerModel");
    qmlRegisterType<SpeakerListModel>(dv, 1, 0, "SpeakerListModel");
    qmlRegisterType<SpeakersModeModel>(dv, 1, 0, "SpeakersModeModel");
    qmlRegisterType<MixerModel>(dv, 1, 0, "Mixer");
    qmlRegisterType<ApplicationState>(dv, 1, 0, "AppState");
    qmlRegisterType<InstrumentBase>(dv, 1, 0, "Instruments");
    qmlRegisterType<PEQGraph>(dv, 1, 0, "EQGraph");
    qmlRegisterType<MixerChModel>(dv, 1, 0, "MixerChModel");
    qmlRegisterType<MasterChModel>(dv, 1, 0, "MasterChModel");
    qmlRegisterType<MixerModel>(dv, 1, 0, "MixerModel");
    qmlRegisterType<PEQGraph>(dv, 1, 0, "PEQGraph");
    qmlRegisterType<DynamicController>(dv, 1, 0, "DynController");
    qmlRegisterType<GroupsModel>(dv, 1, 0, "GroupsModel");
    qmlRegisterType<GraphicEQModel>(dv, 1, 0, "GraphicEQModel");
    qmlRegisterType<FaderPacer>(dv, 1, 0, "FaderPacer");
    qmlRegisterType<TraveskInformation>(dv, 1, 0, "TraveskInformation");
    qmlRegisterType<SpeakerDiagnostics>(dv, 1, 0, "SpeakerDiagnostics");
    qmlRegisterType<TraveskDevice>(dv, 1, 0, "TraveskDevice");
    qmlRegisterType<DeviceSV>(dv, 1, 0, "DeviceSV");
    qmlRegisterType<StringPairList>(dv, 1, 0, "StringPairList");
    qmlRegisterType<TarnFirmware>(dv, 1, 0, "TarnFirmware");
    qmlRegisterType<PEQGraphItem>("PEQGraphItem", 1, 0, "PEQGraphItem");
    qmlRegisterType<CompressorGraphItem>("CompressorGraphItem", 1, 0, "CompressorGraphItem");
    qmlRegisterType<FxModel>("FxModel", 1, 0, "FxModel");
    qmlRegisterUncreatableType<DiscoveredDeviceListModel>(
        "DiscoveredDeviceListModel", 1, 0, "DiscoveredDeviceListModel",
        QStringLiteral("Cannot create instance of this type!"));
    qmlRegisterUncreatableType<LobbyDeviceListModel>("LobbyDeviceListModel", 1, 0, "LobbyDeviceListModel",
                                                     QStringLiteral("Cannot create instance of this type!"));
    qmlRegisterUncreatableType<LobbySystemDataModel>("LobbySystemDataModel", 1, 0, "LobbySystemDataModel",
                                                     QStringLiteral("Instances are created only in cpp"));
    qmlRegisterUncreatableType<LobbySystemListModel>("LobbySystemListModel", 1, 0, "LobbySystemListModel",
                                                     QStringLiteral("Instances are created only in cpp"));
    qmlRegisterUncreatableType<FxModel>("FxModel", 1, 0, "FxModel",
                                        QStringLiteral("Instances are created only in cpp"));

    qRegisterMetaType<SpeakersModeModel*>("SpeakersModeModel*");
    qRegisterMetaType<SpeakerListModel*>("SpeakerListModel*");
    qRegisterMetaType<SpeakerModel*>("SpeakerModel*");
    qRegisterMetaType<GroupModel*>("GroupModel*");
    qRegisterMetaType<MixerModel*>("MixerModel*");
    qRegisterMetaType<ApplicationState*>("ApplicationState*");
    qRegisterMetaType<MixerChModel*>("MixerChModel*");
    qRegisterMetaType<MasterChModel*>("MasterChModel*");
    qRegisterMetaType<AuxMasterModel*>("AuxMasterModel*");
    qRegisterMetaType<MixerConnect*>("MixerConnect*");
    qRegisterMetaType<EqModel*>("EqModel*");
    qRegisterMetaType<GroupsModel*>("GroupsModel*");
    qRegisterMetaType<ViewGroupModel*>("ViewGroupModel*");
    qRegisterMetaType<PairModel*>("PairModel*");
    qRegisterMetaType<MixOutChannel*>("MixOutChannel*");
    qRegisterMetaType<GraphicEQModel*>("GraphicEQModel*");
    qRegisterMetaType<EqModel*>("EqModel*");
    qRegisterMetaType<CompressorModel*>("CompressorModel*");
    qRegisterMetaType<GlobalFXModel*>("GlobalFXModel*");
    qRegisterMetaType<StringPairList*>("StringPairList*");
    qRegisterMetaType<TarnFirmware*>("TarnFirmware*");
    qRegisterMetaType<SpeakerDiagnostics*>("SpeakerDiagnostics*");
    qRegisterMetaType<Preset*>("Preset*");
    qRegisterMetaType<PresetFx*>("PresetFx*");

    qmlRegisterUncreatableType<MediaPlayer>("MediaPlayer", 1, 0, "MediaPlayer",
                                            QStringLiteral("Cannot instantiate Media Player type"));

    qRegisterMetaType<LobbySystemDataModel*>("LobbySystemDataModel*");
    qRegisterMetaType<FxModel*>("FxModel*");
}

} // namespace Nestra
