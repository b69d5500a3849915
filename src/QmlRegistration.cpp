/*
 * Makes the C++ classes known to QML and to Qt's meta-type system in one call. The first part
 * binds classes to a module, a version and an element name; the second registers pointer types by
 * name, so that they can travel through properties, signals and QVariant. Nothing is instantiated
 * here. The call has to come before any QML that imports these modules is loaded, because an
 * unknown module or element makes loading fail.
 */
#include "QmlRegistration.h"

#include "App/AppAnalytics.h"
#include "App/TarnFirmware.h"
#include "ApplicationState.h"
#include "ApplicationUpdater.h"
#include "ChannelInfo.h"
#include "MixerLink/MixerConnect.h"
#include "Model/lobby/LobbyDeviceListModel.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/loudspeakers/SpeakerListModel.h"
#include "Model/loudspeakers/SpeakerModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/loudspeakers/StringPairList.h"
#include "Model/loudspeakers/TarnFirmwareDeviceList.h"
#include "Model/loudspeakers/TraveskDevice.h"
#include "Model/loudspeakers/TraveskInformation.h"
#include "Model/loudspeakers/VenueNameListModel.h"
#include "Model/mixer/AuxMasterModel.h"
#include "Model/mixer/DiscoveredDeviceListModel.h"
#include "Model/mixer/FXChannel.h"
#include "Model/mixer/FaderPacer.h"
#include "Model/mixer/FxModel.h"
#include "Model/mixer/GlobalFXModel.h"
#include "Model/mixer/GraphicEQModel.h"
#include "Model/mixer/GroupsModel.h"
#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/MasterChModel.h"
#include "Model/mixer/MediaPlayer.h"
#include "Model/mixer/MixOutChannel.h"
#include "Model/mixer/MixerChModel.h"
#include "Model/mixer/MixerModel.h"
#include "Model/mixer/PairModel.h"
#include "Model/mixer/ViewGroupModel.h"
#include "Model/mixer/presets/Preset.h"
#include "Model/mixer/presets/PresetFx.h"
#include "Model/parameters/CompressorModel.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/DynamicController.h"
#include "Model/parameters/EqModel.h"
#include "QmlColors.h"
#include "QmlEnums.h"
#include "ScreenInfo.h"
#include "SpeakerDiagnostics.h"
#include "View/cpp/BrushedRectangle.h"
#include "View/cpp/CompressorGraphItem.h"
#include "View/cpp/PEQGraphItem.h"
#include "View/loudspeakers/PEQGraph.h"

#include <QQmlEngine>

namespace Nestra {

void registerQmlTypes()
{
    // Most types share this module, so one "import DvControls 1.0" brings them in. Renaming it, or
    // an element name below, breaks the QML that uses it, and the C++ build does not notice.
    constexpr const char* dv = "DvControls";

    // An uncreatable type can still be used from QML when C++ hands over an instance, and its
    // enumerations can be read. Writing it as an element fails with the text given here.
    qmlRegisterUncreatableType<ApplicationUpdater>("ApplicationUpdater", 1, 0, "ApplicationUpdater",
                                                   QStringLiteral("Cannot create instance"));
    qmlRegisterUncreatableType<ScreenInfo>("ScreenInfo", 1, 0, "ScreenInfo",
                                           QStringLiteral("Cannot create instance in QML"));
    // Only the provider function is stored at this point. The engine calls it when QML first uses
    // the singleton, so qmlColors is not set by the registration itself.
    qmlRegisterSingletonType<QmlColors>(dv, 1, 0, "QmlColors", singletontype_provider);
    qmlRegisterUncreatableType<QmlEnums>(dv, 1, 0, "QmlEnums",
                                         QStringLiteral("used for referencing enums in qml"));
    qmlRegisterUncreatableType<ChannelInfo>("ChannelInfo", 1, 0, "ChannelInfo", QStringLiteral("Err"));
    // Registered under a module of its own name, so importing DvControls alone does not bring it
    // in. The same holds for the other types here whose first argument is not dv.
    qmlRegisterType<FXChannel>("FXChannel", 1, 0, "FXChannel");
    // A creatable type needs a constructor that can be called without arguments, since the engine
    // builds one object for each element written in QML. Adding a required constructor argument to
    // such a class stops this call from compiling.
    qmlRegisterType<BrushedRectangle>(dv, 1, 0, "BrushedRectangle");
    qmlRegisterType<EqModel>(dv, 1, 0, "EqModel");
    qmlRegisterType<CompressorModel>(dv, 1, 0, "CompressorModel");
    qmlRegisterType<SpeakerModel>(dv, 1, 0, "SpeakerModel");
    qmlRegisterType<SpeakerListModel>(dv, 1, 0, "SpeakerListModel");
    // One system model lives for the whole run; the screens read its MatchMode values.
    qmlRegisterUncreatableType<SpeakersModeModel>(
        dv, 1, 0, "SpeakersModeModel", QStringLiteral("The loudspeaker system is created only in cpp"));
    // MixerModel is also registered as "MixerModel" further down. Both names create the same class
    // with the same properties, but each element is a separate object: Mixer {} and MixerModel {}
    // do not share state.
    qmlRegisterType<MixerModel>(dv, 1, 0, "Mixer");
    // The element name need not match the class: QML writes AppState, while the pointer type below
    // keeps the C++ name ApplicationState*. The names Instruments and DynController differ from
    // their classes in the same way.
    qmlRegisterType<ApplicationState>(dv, 1, 0, "AppState");
    qmlRegisterType<InstrumentBase>(dv, 1, 0, "Instruments");
    // This class has two element names as well, EQGraph here and PEQGraph below, so a change to it
    // affects the QML written with either.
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
    // A different class from PEQGraph, with its own header and its own module; the similar names
    // are not interchangeable in QML.
    qmlRegisterType<PEQGraphItem>("PEQGraphItem", 1, 0, "PEQGraphItem");
    qmlRegisterType<CompressorGraphItem>("CompressorGraphItem", 1, 0, "CompressorGraphItem");
    qmlRegisterType<FxModel>("FxModel", 1, 0, "FxModel");
    // The list models from here on are made in C++ and reach QML as objects, so QML can bind a
    // view to them but cannot create its own.
    qmlRegisterUncreatableType<DiscoveredDeviceListModel>(
        "DiscoveredDeviceListModel", 1, 0, "DiscoveredDeviceListModel",
        QStringLiteral("Cannot create instance of this type!"));
    qmlRegisterUncreatableType<LobbyDeviceListModel>("LobbyDeviceListModel", 1, 0, "LobbyDeviceListModel",
                                                     QStringLiteral("Cannot create instance of this type!"));
    qmlRegisterUncreatableType<LobbySystemDataModel>("LobbySystemDataModel", 1, 0, "LobbySystemDataModel",
                                                     QStringLiteral("Instances are created only in cpp"));
    qmlRegisterUncreatableType<LobbySystemListModel>("LobbySystemListModel", 1, 0, "LobbySystemListModel",
                                                     QStringLiteral("Instances are created only in cpp"));
    // What the next opening of a session with the mixer does, as the list of systems shows it.
    qmlRegisterUncreatableMetaObject(SessionOpenings::staticMetaObject, "LobbySystemListModel", 1, 0,
                                     "SessionOpening", QStringLiteral("An enumeration only"));
    qmlRegisterUncreatableType<FxModel>("FxModel", 1, 0, "FxModel",
                                        QStringLiteral("Instances are created only in cpp"));

    // The names are written without the namespace because moc records a type as it is spelled in a
    // signal, slot or property, and code inside Nestra writes SpeakerModel* and not
    // Nestra::SpeakerModel*. A name that differs from that spelling would not be found when a
    // queued connection or a property looks the type up.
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
    // Registering the same type under the same name again returns the existing id, so the
    // repetition changes nothing.
    qRegisterMetaType<EqModel*>("EqModel*");
    qRegisterMetaType<CompressorModel*>("CompressorModel*");
    qRegisterMetaType<GlobalFXModel*>("GlobalFXModel*");
    qRegisterMetaType<StringPairList*>("StringPairList*");
    qRegisterMetaType<VenueNameListModel*>("VenueNameListModel*");
    qRegisterMetaType<TarnFirmware*>("TarnFirmware*");
    qRegisterMetaType<TarnFirmwareDeviceList*>("TarnFirmwareDeviceList*");
    qRegisterMetaType<SpeakerDiagnostics*>("SpeakerDiagnostics*");
    qRegisterMetaType<Preset*>("Preset*");
    qRegisterMetaType<PresetFx*>("PresetFx*");

    // Only the class itself is registered here, so that QML can name it; instances have to come
    // from C++.
    qmlRegisterUncreatableType<MediaPlayer>("MediaPlayer", 1, 0, "MediaPlayer",
                                            QStringLiteral("Cannot instantiate Media Player type"));

    // These two pointers follow the same naming rule as the block above; the order among the
    // pointer registrations does not matter, as none depends on another.
    qRegisterMetaType<LobbySystemDataModel*>("LobbySystemDataModel*");
    qRegisterMetaType<FxModel*>("FxModel*");
}

} // namespace Nestra
