// Draws the application's stand-in artwork: flat shapes in the stated colours, each at its
// stated size and written under its resource path. The table below is the one place where
// images are added.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>
#include <QVector>
#include <QtMath>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

// Rendering is driven by a table: main paints each row on a fresh image through draw, which turns
// a Shape into strokes and fills scaled from the row's size, then hands the image to writePicture,
// which picks the encoding. GifWriter and UnfilteredPngWriter put two image formats together byte
// by byte where Qt's own writer is missing or makes slower output. Two fixed SVG texts and the
// generated animation follow the table, and they rely on the folders its rows have created. A
// failed write is reported and counted while the run goes on, and the count decides the exit code.
enum class Shape
{
    Splash,
    Circle,
    Ring,
    Cross,
    Check,
    ChevronLeft,
    ChevronRight,
    ChevronUp,
    ChevronDown,
    Gear,
    Rectangle,
    RoundedRectangle,
    Bars,
    Faders,
    Speaker,
    Frame,
    CircledCross,
    Play,
    Pause,
    DashedFrame,
    DashedRing,
    Label,
    FilledLabel,
    Grip,
    VerticalLine,
    Collapse,
    Cabinet,
    SubCabinet,
    Star,
    Headphones,
    MutedSpeaker,
    Pencil,
    GroupedBoxes,
    LinkedRings,
    Badge,
    BadgeRing,
    Caption,
    Arrow,
    Hand,
    HandDrag
};

// One row of the table, filled by position, so a new field belongs at the end with a default or
// every row shifts. The label may be left out and is then null, which suits the shapes that draw
// no text. Caption reads it too, as UTF-8 with line breaks, while the label and badge shapes read
// it as Latin-1.
struct Artwork
{
    // Its suffix also decides the encoding in writePicture, and folders in it are created as
    // needed. Two rows with the same path would leave the later picture on disk.
    const char* path; // below resources/
    // The size in pixels does more than set the canvas: draw takes its line width from the shorter
    // side, and the cabinets are drawn lying down when width exceeds height.
    int width;
    int height;
    Shape shape;
    const char* foreground;
    const char* background;      // "transparent" for none
    const char* label = nullptr; // the letters of Label, FilledLabel, Badge and BadgeRing
};

// The order of rows has no effect on the pictures, as each gets its own image and painter. The
// lying loudspeakers swap the two sizes of the standing ones, 100 x 162 becoming 162 x 100, and
// that alone turns the drawing. A row with a new kind of drawing needs a Shape value and a case in
// draw as well.
const Artwork artworks[] = {
    // drawn at 1024 x 768 and stored at the 70 % the splash screen shows
    {"Icons/Splashscreen.png", 1024, 768, Shape::Splash, "#4dc9ff", "#222222"},
    // check marks of the check boxes
    {"Icons/CheckMark_white.png", 32, 32, Shape::Check, "#ffffff", "transparent"},
    {"Icons/CheckMark.png", 24, 24, Shape::Check, "#9b9b9b", "transparent"},
    {"View/images/checkmark.png", 49, 45, Shape::Check, "#ffffff", "transparent"},
    // main window and top menu bar
    {"Icons/Background.png", 64, 48, Shape::Rectangle, "#0a2240", "transparent"},
    {"Icons/MenuIcon.png", 63, 63, Shape::Bars, "#ffffff", "transparent"},
    {"Icons/Icon_Mixer-Active.png", 66, 66, Shape::Faders, "#50e3c2", "transparent"},
    {"Icons/Icon_FOH-Active.png", 66, 66, Shape::Speaker, "#50e3c2", "transparent"},
    {"Icons/UpArrow.png", 19, 10, Shape::ChevronUp, "#ffffff", "transparent"},
    {"Icons/DownArrow.png", 19, 10, Shape::ChevronDown, "#ffffff", "transparent"},
    {"Icons/Ico_OnlineActive.png", 62, 62, Shape::Ring, "#50e3c2", "transparent"},
    {"Icons/Ico_OnlineInActive.png", 62, 62, Shape::Ring, "#657280", "transparent"},
    {"Icons/Icon_Discovered.png", 37, 37, Shape::Circle, "#50e3c2", "transparent"},
    {"Icons/Icon_MaxView.png", 52, 52, Shape::Frame, "#ffffff", "transparent"},
    {"Icons/Icon_MiniView.png", 52, 52, Shape::Faders, "#ffffff", "transparent"},
    {"Icons/Icon_Cancel.png", 68, 68, Shape::CircledCross, "#ffffff", "transparent"},
    // effects returns, one picture per effect of the engine
    {"Icons/Icon_FX_Reverb.png", 80, 80, Shape::Ring, "#4a90e2", "transparent"},
    {"Icons/Icon_FX_Delay.png", 80, 80, Shape::Bars, "#f5a623", "transparent"},
    {"Icons/Icon_FX_Chorus.png", 80, 80, Shape::Faders, "#9b59b6", "transparent"},
    {"Icons/Icon_FX_Room.png", 80, 80, Shape::Frame, "#50e3c2", "transparent"},
    // multi-select bar and drag-and-drop popup
    {"Icons/Icon_Selected.png", 40, 40, Shape::Circle, "#33b5e5", "transparent"},
    {"Icons/Icon_UnSelected.png", 40, 40, Shape::Ring, "#657280", "transparent"},
    {"Icons/Delete.png", 45, 45, Shape::Cross, "#ffffff", "transparent"},
    {"Icons/Icon_GroupSmall.png", 45, 45, Shape::Bars, "#4fdfbf", "transparent"},
    {"Icons/Pair.png", 45, 45, Shape::LinkedRings, "#4fdfbf", "transparent"},
    {"Icons/Icon_Group.png", 60, 60, Shape::Bars, "#4fdfbf", "transparent"},
    {"Icons/Icon_Pair_popup.png", 60, 60, Shape::Faders, "#4fdfbf", "transparent"},
    {"Icons/Icon_ReplaceChannel.png", 60, 60, Shape::ChevronRight, "#4fdfbf", "transparent"},
    // group, pair and player strips
    {"Icons/Icon_Group_Strip.png", 8, 600, Shape::RoundedRectangle, "#2a5f6b", "transparent"},
    {"Icons/Icon_ExpandGrp.png", 45, 45, Shape::ChevronRight, "#ffffff", "transparent"},
    {"Icons/Icon_CollapseGrp.png", 45, 45, Shape::ChevronLeft, "#ffffff", "transparent"},
    {"Icons/Icon_GroupInactive.png", 60, 60, Shape::Bars, "#657280", "transparent"},
    {"Icons/Icon_Pair-Active.png", 60, 60, Shape::Faders, "#4fdfbf", "transparent"},
    {"Icons/Icon_PairInactive.png", 60, 60, Shape::Faders, "#657280", "transparent"},
    {"Icons/MusicPlayer.png", 60, 60, Shape::Speaker, "#4fdfbf", "transparent"},
    {"Icons/Icon_Play.png", 42, 42, Shape::Play, "#ffffff", "transparent"},
    {"Icons/Icon_Pause.png", 42, 42, Shape::Pause, "#ffffff", "transparent"},
    {"Icons/Icon_Prev.png", 42, 42, Shape::ChevronLeft, "#ffffff", "transparent"},
    {"Icons/Icon_Next.png", 42, 42, Shape::ChevronRight, "#ffffff", "transparent"},
    {"Icons/Icon_RecordEnabled.png", 42, 42, Shape::Circle, "#ff776c", "transparent"},
    {"Icons/Icon_RecordEnabledActive.png", 42, 42, Shape::Circle, "#e8132b", "transparent"},
    {"Icons/Icon_RecordDisabled.png", 42, 42, Shape::Circle, "#657280", "transparent"},
    // input strip: channel action popup and channel preset button
    {"Icons/Edit.png", 45, 45, Shape::Pencil, "#ffffff", "transparent"},
    {"Icons/Grouping.png", 45, 45, Shape::GroupedBoxes, "#ffffff", "transparent"},
    {"Icons/Dynamics.png", 90, 90, Shape::Ring, "#ffffff", "transparent"},
    {"Icons/Path.png", 18, 11, Shape::ChevronDown, "#ffffff", "transparent"},
    // mixer strips: the empty slot, the header, the control column
    {"Icons/EmptyStrip.png", 110, 906, Shape::DashedFrame, "#657280", "transparent"},
    {"Icons/EmptyStripTextBackground.png", 104, 104, Shape::DashedRing, "#657280", "transparent"},
    {"Icons/Icon_Drag.png", 129, 9, Shape::Grip, "#657280", "transparent"},
    {"Icons/Icon_ChannelActions.png", 40, 40, Shape::Bars, "#ffffff", "transparent"},
    {"Icons/Icon_Collapse.png", 30, 30, Shape::Collapse, "#ffffff", "transparent"},
    {"Icons/Splitter.png", 10, 600, Shape::VerticalLine, "#3a6969", "transparent"},
    {"Icons/MuteONIcon.png", 42, 50, Shape::Label, "#9b9b9b", "transparent", "M"},
    {"Icons/MuteOFFIcon.png", 42, 50, Shape::FilledLabel, "#e8453c", "transparent", "M"},
    {"Icons/SoloIcon.png", 42, 42, Shape::Label, "#9b9b9b", "transparent", "S"},
    {"Icons/SoloONIcon.png", 42, 42, Shape::FilledLabel, "#f5a623", "transparent", "S"},
    {"Icons/PhantomOn.png", 7, 7, Shape::Circle, "#ff776c", "transparent"},
    {"Icons/PhantomOff.png", 7, 7, Shape::Circle, "#2e414f", "transparent"},
    // loudspeakers of the layout and the found list: standing, and lying down (_LS) on monitors
    {"Icons/Icons/Icon_TarnF1-Active.png", 100, 162, Shape::Cabinet, "#d9d9d9", "transparent"},
    {"Icons/Icons/Icon_TarnF1-Inactive.png", 100, 162, Shape::Cabinet, "#5b6670", "transparent"},
    {"Icons/Icons/Icon_TarnF2-Active.png", 118, 162, Shape::Cabinet, "#d9d9d9", "transparent"},
    {"Icons/Icons/Icon_TarnF2-Inactive.png", 118, 162, Shape::Cabinet, "#5b6670", "transparent"},
    {"Icons/Icons/Icon_TarnS1-Active.png", 118, 142, Shape::SubCabinet, "#d9d9d9", "transparent"},
    {"Icons/Icons/Icon_TarnS1-Inactive.png", 118, 142, Shape::SubCabinet, "#5b6670", "transparent"},
    {"Icons/Icons/Icon_TarnS2-Active.png", 138, 142, Shape::SubCabinet, "#d9d9d9", "transparent"},
    {"Icons/Icons/Icon_TarnS2-Inactive.png", 138, 142, Shape::SubCabinet, "#5b6670", "transparent"},
    {"Icons/Icons/Icon_TarnF3-Active.png", 142, 278, Shape::Cabinet, "#d9d9d9", "transparent"},
    {"Icons/Icons/Icon_TarnF3-Inactive.png", 142, 278, Shape::Cabinet, "#5b6670", "transparent"},
    {"Icons/Icons/Icon_TarnF4-Active.png", 142, 238, Shape::Cabinet, "#d9d9d9", "transparent"},
    {"Icons/Icons/Icon_TarnF4-Inactive.png", 142, 238, Shape::Cabinet, "#5b6670", "transparent"},
    {"Icons/Icons/Icon_TarnF1-Active_LS.png", 162, 100, Shape::Cabinet, "#d9d9d9", "transparent"},
    {"Icons/Icon_TarnF1-Inactive_LS.png", 162, 100, Shape::Cabinet, "#5b6670", "transparent"},
    {"Icons/Icons/Icon_TarnF2-Active_LS.png", 162, 118, Shape::Cabinet, "#d9d9d9", "transparent"},
    {"Icons/Icon_TarnF2-Inactive_LS.png", 162, 118, Shape::Cabinet, "#5b6670", "transparent"},
    {"Icons/Icons/Icon_TarnS1-Active_LS.png", 142, 118, Shape::SubCabinet, "#d9d9d9", "transparent"},
    {"Icons/Icon_TarnS1-Inactive_LS.png", 142, 118, Shape::SubCabinet, "#5b6670", "transparent"},
    {"Icons/Icons/Icon_TarnS2-Active_LS.png", 142, 138, Shape::SubCabinet, "#d9d9d9", "transparent"},
    {"Icons/Icon_TarnS2-Inactive_LS.png", 142, 138, Shape::SubCabinet, "#5b6670", "transparent"},
    // Loudspeaker channel strip.
    {"Icons/Setting.png", 27, 27, Shape::Gear, "#32b5e4", "transparent"},
    // found-loudspeakers list: the locate mark of the selected loudspeaker
    {"View/images/Locate512.png", 512, 512, Shape::Star, "#2d5a6d", "transparent"},
    // device view: connectors, their selection and discovery lights, the discovery button;
    // the instrument cluster's button and close entry
    {"Icons/Icon_IOSelection.png", 94, 94, Shape::Ring, "#50e3c2", "transparent"},
    {"Icons/Icon_IOHilight.png", 94, 94, Shape::DashedRing, "#f5a623", "transparent"},
    {"Icons/Icon_XLROutput-Green.png", 50, 50, Shape::CircledCross, "#7ed321", "transparent"},
    {"Icons/Icon_XLROutput-Normal.png", 50, 50, Shape::CircledCross, "#9b9b9b", "transparent"},
    {"Icons/Icon_ComboJackInput-Green.png", 48, 48, Shape::Ring, "#7ed321", "transparent"},
    {"Icons/Icon_ComboJackInput-Yellow.png", 48, 48, Shape::Ring, "#f8e71c", "transparent"},
    {"Icons/Icon_ComboJackInput-Normal.png", 48, 48, Shape::Ring, "#9b9b9b", "transparent"},
    {"Icons/Icon_Discovering.png", 56, 56, Shape::Gear, "#50e3c2", "transparent"},
    {"Icons/Icon_Discover.png", 56, 56, Shape::Gear, "#ffffff", "transparent"},
    {"Icons/AddInstrument.png", 75, 75, Shape::FilledLabel, "#50e3c2", "transparent", "+"},
    // older mixer strips: solo and mute symbols, the chevrons that leave a panel
    {"View/images/Solo.png", 26, 26, Shape::Headphones, "#cdcdcd", "transparent"},
    {"View/images/MuteSpeaker.png", 29, 29, Shape::MutedSpeaker, "#dcdcdc", "transparent"},
    {"View/images/LeftChev.png", 25, 25, Shape::ChevronLeft, "#3791b8", "transparent"},
    {"View/images/RightChev.png", 25, 25, Shape::ChevronRight, "#3791b8", "transparent"},
    // the hidden speech balloon over a graph's touch point
    {"Icons/Baloon.png", 64, 64, Shape::RoundedRectangle, "#f1f1f1", "transparent"},
    // lobby and the connect-to-mixer wizard
    {"Icons/Icon_NewMixer.png", 148, 108, Shape::Faders, "#50e3c2", "transparent"},
    {"Icons/Icon_NewDevice.png", 98, 72, Shape::Faders, "#4fdfbf", "transparent"},
    {"Icons/Selected.png", 50, 50, Shape::Check, "#50e3c2", "transparent"},
    {"Icons/Icon_MI-SendSettings.png", 126, 84, Shape::ChevronRight, "#50e3c2", "transparent"},
    {"Icons/Icon_MI-LoadNew.png", 126, 84, Shape::ChevronLeft, "#50e3c2", "transparent"},
    {"Icons/Icon_Mixer-InActive.png", 66, 66, Shape::Faders, "#657280", "transparent"},
    {"Icons/Icon_FOH-InActive.png", 66, 66, Shape::Speaker, "#657280", "transparent"},
    // mixer strips: one picture per instrument, in the colour its strip takes, with a short name
    {"Icons/Icon_Drum-Overhead.png", 100, 100, Shape::Badge, "#98287F", "transparent", "OH"},
    {"Icons/Icon_Drum-Tom.png", 100, 100, Shape::Badge, "#98287F", "transparent", "TOM"},
    {"Icons/Icon_Drum-Hi.png", 100, 100, Shape::Badge, "#98287F", "transparent", "HH"},
    {"Icons/Icon_Drum-Snare.png", 100, 100, Shape::Badge, "#98287F", "transparent", "SN"},
    {"Icons/Icon_Drum-Kick.png", 100, 100, Shape::Badge, "#98287F", "transparent", "KICK"},
    {"Icons/Icon_Bass-Upright.png", 100, 100, Shape::Badge, "#5A5EA2", "transparent", "UPR"},
    {"Icons/Icon_Bass-Electric.png", 100, 100, Shape::Badge, "#5A5EA2", "transparent", "E.BS"},
    {"Icons/Icon_Bass-Acoustic.png", 100, 100, Shape::Badge, "#5A5EA2", "transparent", "A.BS"},
    {"Icons/Icon_Guitar-Electric.png", 100, 100, Shape::Badge, "#70b9A9", "transparent", "E.GT"},
    {"Icons/Icon_Guitar-Acoustic.png", 100, 100, Shape::Badge, "#70b9A9", "transparent", "A.GT"},
    {"Icons/Icon_Vocal-Speech.png", 100, 100, Shape::Badge, "#2545A9", "transparent", "SPCH"},
    {"Icons/Icon_Vocal-Background.png", 100, 100, Shape::Badge, "#2545A9", "transparent", "BGV"},
    {"Icons/Icon_Vocal-Female.png", 100, 100, Shape::Badge, "#2545A9", "transparent", "F.VX"},
    {"Icons/Icon_Vocal-male.png", 100, 100, Shape::Badge, "#2545A9", "transparent", "M.VX"},
    {"Icons/Icon_Keyboard-Electric.png", 100, 100, Shape::Badge, "#473985", "transparent", "SYN"},
    {"Icons/Icon_Keyboard-Organ.png", 100, 100, Shape::Badge, "#473985", "transparent", "ORG"},
    {"Icons/Icon_Keyboard-Piano.png", 100, 100, Shape::Badge, "#473985", "transparent", "PNO"},
    {"Icons/Icon_Brass-Tuba.png", 100, 100, Shape::Badge, "#C16C00", "transparent", "TUBA"},
    {"Icons/Icon_Brass-Trombone.png", 100, 100, Shape::Badge, "#C16C00", "transparent", "TBN"},
    {"Icons/Icon_Brass-Trumpet.png", 100, 100, Shape::Badge, "#C16C00", "transparent", "TPT"},
    {"Icons/Icon_Woodwinds-Clarinet.png", 100, 100, Shape::Badge, "#524429", "transparent", "CLA"},
    {"Icons/Icon_Woodwinds-Saxophone.png", 100, 100, Shape::Badge, "#524429", "transparent", "SAX"},
    {"Icons/Icon_Strings-Cello.png", 100, 100, Shape::Badge, "#626803", "transparent", "VC"},
    {"Icons/Icon_Strings-Viola.png", 100, 100, Shape::Badge, "#626803", "transparent", "VLA"},
    {"Icons/Icon_Strings-Violin.png", 100, 100, Shape::Badge, "#626803", "transparent", "VLN"},
    {"Icons/Icon_Percussion-Tambourine.png", 100, 100, Shape::Badge, "#815184", "transparent", "TAMB"},
    {"Icons/Icon_Percussion-Gong.png", 100, 100, Shape::Badge, "#815184", "transparent", "GONG"},
    {"Icons/Icon_Percussion-Mallet.png", 100, 100, Shape::Badge, "#815184", "transparent", "MAL"},
    {"Icons/Icon_Percussion-Bells.png", 100, 100, Shape::Badge, "#815184", "transparent", "BELL"},
    {"Icons/Icon_Percussion-Congo.png", 100, 100, Shape::Badge, "#815184", "transparent", "CGA"},
    {"Icons/Icon_Percussion-Bongos.png", 100, 100, Shape::Badge, "#815184", "transparent", "BGO"},
    {"Icons/Icon_DJ-DJ.png", 100, 100, Shape::Badge, "#6223A3", "transparent", "DJ"},
    {"Icons/Icon_Others-Mic.png", 100, 100, Shape::Badge, "#5E3947", "transparent", "MIC"},
    {"Icons/Icon_Others-DI.png", 100, 100, Shape::Badge, "#5E3947", "transparent", "DI"},
    {"Icons/Icon_Others-Harmonica.png", 100, 100, Shape::Badge, "#5E3947", "transparent", "HRM"},
    {"Icons/Icon_Others-Accordian.png", 100, 100, Shape::Badge, "#5E3947", "transparent", "ACC"},
    {"Icons/Icon_Others-Mandolin.png", 100, 100, Shape::Badge, "#5E3947", "transparent", "MDL"},
    {"Icons/Icon_Others-Ukelele.png", 100, 100, Shape::Badge, "#5E3947", "transparent", "UKE"},
    {"Icons/LineIN.png", 100, 100, Shape::Badge, "#5E3947", "transparent", "LINE"},
    // instrument cluster: each instrument type lit (its colour) and unlit (grey), and its close entry
    {"Icons/Icon_InsDrumsActive.png", 100, 100, Shape::Badge, "#98287F", "transparent", "DRUM"},
    {"Icons/Icon_InsDrumsInactive.png", 100, 100, Shape::BadgeRing, "#657280", "transparent", "DRUM"},
    {"Icons/Icon_InsBassActive.png", 100, 100, Shape::Badge, "#5A5EA2", "transparent", "BASS"},
    {"Icons/Icon_InsBassInactive.png", 100, 100, Shape::BadgeRing, "#657280", "transparent", "BASS"},
    {"Icons/Icon_InsGuitarActive.png", 100, 100, Shape::Badge, "#70b9A9", "transparent", "GTR"},
    {"Icons/Icon_InsGuitarInactive.png", 100, 100, Shape::BadgeRing, "#657280", "transparent", "GTR"},
    {"Icons/Icon_InsVocalActive.png", 100, 100, Shape::Badge, "#2545A9", "transparent", "VOX"},
    {"Icons/Icon_InsVocalInactive.png", 100, 100, Shape::BadgeRing, "#657280", "transparent", "VOX"},
    {"Icons/Icon_InsKeyboardActive.png", 100, 100, Shape::Badge, "#473985", "transparent", "KEYS"},
    {"Icons/Icon_InsKeyboardInactive.png", 100, 100, Shape::BadgeRing, "#657280", "transparent", "KEYS"},
    {"Icons/Icon_InsBrassActive.png", 100, 100, Shape::Badge, "#C16C00", "transparent", "BRS"},
    {"Icons/Icon_InsBrassInactive.png", 100, 100, Shape::BadgeRing, "#657280", "transparent", "BRS"},
    {"Icons/Icon_InsWoodwindsActive.png", 100, 100, Shape::Badge, "#524429", "transparent", "WW"},
    {"Icons/Icon_InsWoodwindsInactive.png", 100, 100, Shape::BadgeRing, "#657280", "transparent", "WW"},
    {"Icons/Icon_InsStringActive.png", 100, 100, Shape::Badge, "#626803", "transparent", "STR"},
    {"Icons/Icon_InsStringsInactive.png", 100, 100, Shape::BadgeRing, "#657280", "transparent", "STR"},
    {"Icons/Icon_InsPercussionActive.png", 100, 100, Shape::Badge, "#815184", "transparent", "PERC"},
    {"Icons/Icon_InsPercussionInactive.png", 100, 100, Shape::BadgeRing, "#657280", "transparent", "PERC"},
    {"Icons/Icon_InsDJLineActive.png", 100, 100, Shape::Badge, "#6223A3", "transparent", "DJ"},
    {"Icons/Icon_InsDJlineInactive.png", 100, 100, Shape::BadgeRing, "#657280", "transparent", "DJ"},
    {"Icons/Icon_InsOthersActive.png", 100, 100, Shape::Badge, "#5E3947", "transparent", "OTH"},
    {"Icons/Icon_InsOthersInactive.png", 100, 100, Shape::BadgeRing, "#657280", "transparent", "OTH"},
    {"Icons/CloseIcon.png", 100, 100, Shape::CircledCross, "#ffffff", "transparent"},
    // lobby: the three mixer models
    {"Icons/RivoA.png", 200, 120, Shape::Faders, "#d9d9d9", "transparent"},
    {"Icons/RivoB.png", 200, 120, Shape::Faders, "#d9d9d9", "transparent"},
    {"Icons/RivoC.png", 200, 120, Shape::Faders, "#d9d9d9", "transparent"},
    // onboarding tips: the pointer at the item a tip explains, and what the hand does there
    // Onboarding tips (pointing up when not rotated), Wi-Fi set-up and firmware notices.
    // The tip bubble puts the middle of a tip icon's top edge on the item it explains.
    {"Icons/Pointer.png", 100, 100, Shape::Arrow, "#50e3c2", "transparent"},
    {"Icons/Hand.png", 100, 100, Shape::Hand, "#50e3c2", "transparent"},
    {"Icons/Hand_drag.png", 100, 100, Shape::HandDrag, "#50e3c2", "transparent"},
    {"Icons/Icon_Help.png", 60, 60, Shape::Label, "#ffffff", "transparent", "?"},
    {"Icons/Warning.png", 75, 75, Shape::FilledLabel, "#f5a623", "transparent", "!"},
    {"Icons/Tarn_Network.png", 754, 378, Shape::Bars, "#9b9b9b", "#1c1c1c"},
    {"Icons/Network.png", 754, 378, Shape::Bars, "#9b9b9b", "#1c1c1c"},
    // older application screens: the connect button and the tablet's Wi-Fi list of the Wi-Fi
    // set-up pages, the set-up guide's six pictures, the mode icons and mixer pictures of the
    // older top bar and its two icon buttons
    {"View/images/TarnConnectBtn.png", 508, 497, Shape::Caption, "#d9d9d9", "#1c1c1c",
     "Tarn back panel\n\n( ) blue light\n[CONNECT]\n^"},
    {"View/images/MobileWifiDlg.png", 872, 439, Shape::Caption, "#d9d9d9", "#1c1c1c",
     "Settings > Wi-Fi\n\nStage Net\nTarn xx:xx:xx  <\nOffice"},
    {"View/images/SystemSetup1.jpg", 880, 646, Shape::Caption, "#d9d9d9", "#222222",
     "Found loudspeaker -> Left main / Right main / Monitors"},
    {"View/images/SystemSetup2.jpg", 880, 646, Shape::Caption, "#d9d9d9", "#222222",
     "All loudspeakers placed -> Done"},
    {"View/images/SystemSetup3.jpg", 880, 646, Shape::Caption, "#d9d9d9", "#222222", "SYSTEM area -> EQ"},
    {"View/images/SystemSetup4.jpg", 880, 646, Shape::Caption, "#d9d9d9", "#222222",
     "MAINS left / right -> DELAY"},
    {"View/images/SystemSetup5.jpg", 880, 646, Shape::Caption, "#d9d9d9", "#222222",
     "Main loudspeaker -> SETTINGS"},
    {"View/images/SystemSetup6.jpg", 880, 646, Shape::Caption, "#d9d9d9", "#222222", "Monitor -> EQ"},
    {"View/images/SpeakerMode.png", 40, 56, Shape::Speaker, "#ffffff", "transparent"},
    {"View/images/RivoALogo.png", 240, 80, Shape::Caption, "#ffffff", "transparent", "RivoA"},
    {"View/images/RivoBLogo.png", 240, 80, Shape::Caption, "#ffffff", "transparent", "RivoB"},
    {"View/images/RivoCLogo.png", 240, 80, Shape::Caption, "#ffffff", "transparent", "RivoC"},
    {"Icons/Wifi.png", 60, 60, Shape::Ring, "#ffffff", "transparent"},
    {"Icons/Disco.png", 60, 60, Shape::Gear, "#ffffff", "transparent"},
    // the older mixer's instrument picker, one tile picture per instrument kind
    {"View/images/DrumKit.png", 201, 200, Shape::Badge, "#4a90e2", "transparent", "KIT"},
    {"View/images/ElectricGuitar.png", 258, 256, Shape::Badge, "#e8132b", "transparent", "EG"},
    {"View/images/AcousticGuitar.png", 256, 255, Shape::Badge, "#f5a623", "transparent", "AG"},
    {"View/images/ElectricBass.png", 274, 274, Shape::Badge, "#9b59b6", "transparent", "EB"},
    {"View/images/DoubleBass.png", 291, 291, Shape::Badge, "#8b572a", "transparent", "DB"},
    {"View/images/Mandolin.png", 192, 192, Shape::Badge, "#d0a060", "transparent", "MD"},
    {"View/images/Violin.png", 156, 155, Shape::Badge, "#b8642a", "transparent", "VN"},
    {"View/images/Singer.png", 179, 184, Shape::Badge, "#50e3c2", "transparent", "VOX"},
    {"View/images/Keys.png", 239, 239, Shape::Badge, "#d9d9d9", "transparent", "KEY"},
    {"View/images/Trumpet.png", 170, 174, Shape::Badge, "#f8e71c", "transparent", "TP"},
    {"View/images/Sax.png", 136, 195, Shape::Badge, "#e0b040", "transparent", "SAX"},
    {"View/images/Turntable.png", 120, 106, Shape::Badge, "#7ed321", "transparent", "DJ"},
    {"View/images/EightNote.png", 50, 101, Shape::Badge, "#657280", "transparent", "M"},
};

// The hand pressing the loudspeaker's CONNECT button, with a small clock: a vector drawing.
const char* const handWithClockSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"92\" height=\"97\" viewBox=\"0 0 92 97\">\n"
    "  <g fill=\"none\" stroke=\"#50E3C2\" stroke-width=\"3\" stroke-linecap=\"round\" "
    "stroke-linejoin=\"round\">\n"
    "    <path d=\"M30 10 v45 M30 10 a6 6 0 0 1 12 0 v30 M42 38 a6 6 0 0 1 12 0 v6 M54 42 a6 6 0 0 1 "
    "12 0 v6 M66 46 a6 6 0 0 1 12 0 v20 q0 25 -24 28 h-8 q-16 0 -24 -16 l-10 -20 a6 6 0 0 1 10 -6 "
    "l6 8\"/>\n"
    "    <circle cx=\"76\" cy=\"16\" r=\"12\"/>\n"
    "    <path d=\"M76 9 v7 h6\"/>\n"
    "  </g>\n"
    "</svg>\n";

// The older top bar's mixer-mode icon: three faders.
const char* const mixerModeSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"56\" viewBox=\"0 0 48 56\">\n"
    "  <g stroke=\"#ffffff\" stroke-width=\"3\" stroke-linecap=\"round\">\n"
    "    <line x1=\"8\" y1=\"4\" x2=\"8\" y2=\"52\"/>\n"
    "    <line x1=\"24\" y1=\"4\" x2=\"24\" y2=\"52\"/>\n"
    "    <line x1=\"40\" y1=\"4\" x2=\"40\" y2=\"52\"/>\n"
    "  </g>\n"
    "  <g fill=\"#ffffff\">\n"
    "    <rect x=\"2\" y=\"32\" width=\"12\" height=\"7\" rx=\"2\"/>\n"
    "    <rect x=\"18\" y=\"12\" width=\"12\" height=\"7\" rx=\"2\"/>\n"
    "    <rect x=\"34\" y=\"24\" width=\"12\" height=\"7\" rx=\"2\"/>\n"
    "  </g>\n"
    "</svg>\n";

// Strokes an open "V" with the pen the caller has set. The path points right, and the angle turns
// it clockwise, as Qt's y axis runs down: 90 points down, 180 left, 270 up. Saving and restoring
// the painter keeps the rotation from leaking, which the Collapse shape needs because it calls
// this twice.
void drawChevron(QPainter& painter, const QRectF& box, qreal angle)
{
    painter.save();
    painter.translate(box.center());
    painter.rotate(angle);
    // Half the spread of the arms, from the shorter side, so a turned chevron fits as well as an
    // unturned one. A 19 x 10 picture gives s = 3: a mark 6 long across its opening and 3 deep,
    // before the line width is added.
    const qreal s = qMin(box.width(), box.height()) * 0.3;
    QPainterPath path;
    path.moveTo(-s * 0.5, -s);
    path.lineTo(s * 0.5, 0);
    path.lineTo(-s * 0.5, s);
    painter.drawPath(path);
    painter.restore();
}

// The outline of a hand with its index finger raised, on a 100 x 100 grid: the fingertip at
// the middle of the top edge, the three other fingers folded at the right, the thumb at the
// left and the wrist along the bottom. Creases mark the folded fingers.
QPainterPath pointingHand()
{
    // The outline runs clockwise, starting low on the left side of the index finger. The finger is
    // 14 wide, from x = 43 to x = 57, which centres it on x = 50.
    QPainterPath hand;
    hand.moveTo(43, 60);
    hand.lineTo(43, 11);
    // The arc starts at the left end of the circle, 180 degrees, and a negative sweep goes
    // clockwise over the top to (57, 11). A positive sweep would pass below and cut into the
    // finger. The highest point is (50, 4), which leaves room above it for half the line width.
    hand.arcTo(QRectF(43, 4, 14, 14), 180, -180);
    hand.lineTo(57, 48);
    hand.cubicTo(57, 40, 68, 40, 68, 49);
    hand.cubicTo(68, 43, 78, 43, 78, 51);
    hand.cubicTo(78, 46, 87, 46, 87, 55);
    hand.lineTo(87, 72);
    hand.cubicTo(87, 84, 80, 90, 77, 96);
    hand.lineTo(45, 96);
    hand.cubicTo(41, 90, 37, 86, 33, 80);
    hand.lineTo(21, 66);
    hand.cubicTo(17, 60, 24, 54, 30, 59);
    hand.lineTo(43, 70);
    // Closing draws the last piece, from (43, 70) up to (43, 60), where the thumb meets the
    // finger. It must come before the creases, which would otherwise become part of the outline.
    hand.closeSubpath();
    // Each crease is an open line of its own, starting where two neighbouring fingers meet on the
    // outline and ending at y = 61. If a knuckle curve above is moved, its crease has to move with
    // it.
    for (const QLineF& crease : {QLineF(57, 48, 57, 61), QLineF(68, 49, 68, 61), QLineF(78, 51, 78, 61)}) {
        hand.moveTo(crease.p1());
        hand.lineTo(crease.p2());
    }
    return hand;
}

// A line drawing of `path` (on a 100 x 100 grid) fitted into `box` through `placement`, with a
// line of a 25th of the box.
void drawOutline(QPainter& painter, const QRectF& box, const QPainterPath& path, const QTransform& placement)
{
    const qreal unit = qMin(box.width(), box.height()) / 100.0;
    QTransform onBox;
    // Qt applies the call made last to a point first, so grid points are scaled and then moved to
    // the box's corner. With the calls swapped, the corner offset would be scaled as well.
    onBox.translate(box.left(), box.top());
    onBox.scale(unit, unit);
    painter.save();
    // Starting from the painter's current pen keeps its colour and its round caps and joins; the
    // width alone changes.
    QPen pen = painter.pen();
    pen.setWidthF(4 * unit);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The left factor of a Qt transform product acts first: placement moves things about on the
    // grid, then onBox takes the grid to pixels. Mapping the path instead of setting the transform
    // on the painter keeps the line width out of it, so a hand shrunk by placement has lines as
    // thick as the arrow beside it.
    painter.drawPath((placement * onBox).map(path));
    painter.restore();
}

// A straight arrow from `tail` to `tip`, its two arms `arm` long at 45 degrees to the shaft.
QPainterPath straightArrow(const QPointF& tail, const QPointF& tip, qreal arm)
{
    // The shaft is taken from the tip backwards because setLength and setAngle keep the first
    // point where it is, so both arms stay attached to the tip. Tail and tip must differ, as a
    // line without length has no direction to turn from. With tail (50, 97), tip (50, 4) and arm
    // 19, the arms end near (36.6, 17.4) and (63.4, 17.4).
    const QLineF shaft(tip, tail);
    QLineF first = shaft;
    first.setLength(arm);
    first.setAngle(shaft.angle() + 45);
    QLineF second = first;
    second.setAngle(shaft.angle() - 45);
    QPainterPath arrow;
    arrow.moveTo(tail);
    arrow.lineTo(tip);
    // The head is one line through the tip, arm to tip to arm, so the pen's join rounds the point
    // instead of two separate line ends meeting there.
    arrow.moveTo(first.p2());
    arrow.lineTo(tip);
    arrow.lineTo(second.p2());
    return arrow;
}

// The pointing hand turned to point right, above a downward arrow that starts under its
// fingertip: drag, then drop.
void drawDragHand(QPainter& painter, const QRectF& box)
{
    // Read from the last call up: the grid's centre goes to the origin, the hand shrinks to 62 %,
    // turns a quarter clockwise and lands with its centre at (44, 34). The fingertip (50, 4)
    // becomes (0, -46), then (0, -28.5), then (28.5, 0), and ends at about (72.5, 34), just left
    // of and above the arrow's start.
    QTransform turned;
    turned.translate(44, 34);
    turned.rotate(90);
    turned.scale(0.62, 0.62);
    turned.translate(-50, -50);
    // These points are already in final grid places, so the arrow is drawn with an identity
    // placement. A change to the hand's placement above has to be matched here by eye.
    const QPainterPath drop = straightArrow(QPointF(80, 46), QPointF(80, 95), 14);
    drawOutline(painter, box, pointingHand(), turned);
    drawOutline(painter, box, drop, QTransform());
}

// Builds the outline from 16 equal sectors of 22.5 degrees, the even ones at the tooth radius and
// the odd ones at three quarters of it. It fills with the given colour and leaves the painter's
// pen and brush alone. In a 27 x 27 picture the teeth reach about 12.2 pixels from the centre, the
// gaps 9.1 and the hole 3.6.
void drawGear(QPainter& painter, const QRectF& box, const QColor& colour)
{
    const QPointF c = box.center();
    const qreal outer = qMin(box.width(), box.height()) * 0.45;
    const qreal inner = outer * 0.75;
    QPainterPath path;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        const qreal a0 = (i * M_PI) / teeth;
        const qreal a1 = ((i + 1) * M_PI) / teeth;
        // A sector is the straight chord from p0 to p1. The next sector begins at the same angle
        // but at the other radius, so the line to its p0 becomes the straight side of a tooth.
        const QPointF p0(c.x() + r * qCos(a0), c.y() + r * qSin(a0));
        const QPointF p1(c.x() + r * qCos(a1), c.y() + r * qSin(a1));
        if (i == 0) {
            path.moveTo(p0);
        } else {
            path.lineTo(p0);
        }
        path.lineTo(p1);
    }
    // The last sector ends at the gap radius at angle 0, and closing draws the side up to the
    // first tooth. The hole is added afterwards as a second closed figure.
    path.closeSubpath();
    path.addEllipse(c, outer * 0.3, outer * 0.3);
    // Odd-even filling leaves the inner circle open, as a point in it lies inside two figures. A
    // winding fill could paint over it.
    path.setFillRule(Qt::OddEvenFill);
    painter.fillPath(path, colour);
}

// Sets up a common pen and no brush, then lets the case for the shape change what it needs. Cases
// do not put the painter back as they found it, so the caller must pass a new painter for each
// picture. The background is not touched here: main fills the image before calling.
void draw(QPainter& painter, const Artwork& art)
{
    const QColor fg(art.foreground);
    const QRectF box(0, 0, art.width, art.height);
    // A tenth of the shorter side, but at least one pixel: a 100 x 100 picture gets 10, while a 7
    // x 7 light would get 0.7 and is raised to 1 so that the line does not fade out.
    const qreal stroke = qMax<qreal>(1.0, qMin(art.width, art.height) / 10.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(fg, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // A line lies half on each side of its path. Moving in by a whole line width therefore keeps
    // the stroke within the picture, with half a width to spare along the border.
    const QRectF inset = box.adjusted(stroke, stroke, -stroke, -stroke);

    // There is no default branch, so a Shape without a case here would draw nothing and the plain
    // background would be written.
    switch (art.shape) {
    case Shape::Splash: {
        QFont font = painter.font();
        // Sizes are worked out for the full canvas, before main shrinks the picture to 70 %. At a
        // height of 768 the text is 96 pixels high, and the line below it is 5.12 thick at y =
        // 476.
        font.setPixelSize(art.height / 8);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("Ombrel"));
        painter.setPen(QPen(fg, art.height / 150.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(art.width * 0.3, art.height * 0.62),
                         QPointF(art.width * 0.7, art.height * 0.62));
        break;
    }
    case Shape::Circle:
        // Without this the common pen would widen the disc past the one pixel margin, which is
        // there for the smoothed edge. A 7 x 7 light is thus a disc 5 pixels across.
        painter.setPen(Qt::NoPen);
        painter.setBrush(fg);
        painter.drawEllipse(box.adjusted(1, 1, -1, -1));
        break;
    case Shape::Ring:
        painter.drawEllipse(inset);
        break;
    case Shape::Cross:
        painter.drawLine(inset.topLeft(), inset.bottomRight());
        painter.drawLine(inset.topRight(), inset.bottomLeft());
        break;
    // Starts halfway down the left side, reaches the bottom at 40 % of the width and rises to the
    // top right. Being one path, its corner is rounded by the pen's join.
    case Shape::Check: {
        QPainterPath path;
        path.moveTo(inset.left(), inset.center().y());
        path.lineTo(inset.left() + inset.width() * 0.4, inset.bottom());
        path.lineTo(inset.right(), inset.top());
        painter.drawPath(path);
        break;
    }
    case Shape::ChevronRight:
        drawChevron(painter, box, 0);
        break;
    case Shape::ChevronDown:
        drawChevron(painter, box, 90);
        break;
    case Shape::ChevronLeft:
        drawChevron(painter, box, 180);
        break;
    case Shape::ChevronUp:
        drawChevron(painter, box, 270);
        break;
    case Shape::Arrow:
        // long and thin, its tip at the middle of the top edge
        drawOutline(painter, box, straightArrow(QPointF(50, 97), QPointF(50, 4), 19), QTransform());
        break;
    case Shape::Hand:
        drawOutline(painter, box, pointingHand(), QTransform());
        break;
    case Shape::HandDrag:
        drawDragHand(painter, box);
        break;
    case Shape::Gear:
        drawGear(painter, box, fg);
        break;
    case Shape::Rectangle:
        painter.fillRect(box, fg);
        break;
    // The radius follows the height alone: 64 x 64 gives 16. For the 8 x 600 strip it comes to
    // 150, and Qt limits a radius to half the side, so it is 4 across and the ends taper.
    case Shape::RoundedRectangle:
        painter.setPen(Qt::NoPen);
        painter.setBrush(fg);
        painter.drawRoundedRect(box, art.height / 4.0, art.height / 4.0);
        break;
    case Shape::Bars:
        // The bars sit at a quarter, a half and three quarters of the full height, while their
        // ends respect the inset. A height of 63 puts them at 15.75, 31.5 and 47.25.
        for (int i = 1; i <= 3; ++i) {
            const qreal y = art.height * i / 4.0;
            painter.drawLine(QPointF(inset.left(), y), QPointF(inset.right(), y));
        }
        break;
    case Shape::Faders:
        for (int i = 1; i <= 3; ++i) {
            const qreal x = art.width * i / 4.0;
            // The middle knob sits high at 30 % of the track and the outer two low at 65 %. In a
            // 66 x 66 picture the track runs from 6.6 to 59.4, which puts the knob centres at
            // about 22.4 and 40.9. Each knob is three line widths wide and two high.
            const qreal knob = inset.top() + inset.height() * (i % 2 == 0 ? 0.3 : 0.65);
            painter.drawLine(QPointF(x, inset.top()), QPointF(x, inset.bottom()));
            painter.fillRect(QRectF(x - stroke * 1.5, knob - stroke, stroke * 3, stroke * 2), fg);
        }
        break;
    case Shape::Speaker:
        painter.drawRoundedRect(inset.adjusted(art.width * 0.15, 0, -art.width * 0.15, 0), stroke, stroke);
        // Both radii are taken from the width, so the drivers stay round in a picture that is not
        // square, such as 40 x 56; the height decides just how far down they sit.
        painter.drawEllipse(QPointF(box.center().x(), art.height * 0.62), art.width * 0.17, art.width * 0.17);
        painter.drawEllipse(QPointF(box.center().x(), art.height * 0.27), art.width * 0.06, art.width * 0.06);
        break;
    case Shape::Frame:
        painter.drawRect(inset);
        break;
    case Shape::Cabinet:
    case Shape::SubCabinet: {
        // A cabinet with its drivers along its long side: a tweeter and one or two woofers, or
        // one large woofer for a subwoofer.
        const bool lying = art.width > art.height;
        // Everything below is measured along these two sides instead of width and height, so one
        // set of fractions serves a standing and a lying cabinet. Equal sides count as standing.
        const qreal shortSide = qMin(art.width, art.height);
        const qreal longSide = qMax(art.width, art.height);
        // A thinner line than the common one, 3.6 instead of 10 pixels for a shorter side of 100,
        // as the driver circles lie close together. The inset still comes from the common width.
        painter.setPen(QPen(fg, qMax<qreal>(1.0, shortSide / 28.0)));
        QColor body(fg);
        // 60 of 255 tints the body faintly, so the full-strength outline and drivers in the same
        // colour stay visible on it.
        body.setAlpha(60);
        painter.setBrush(body);
        painter.drawRoundedRect(inset, shortSide * 0.08, shortSide * 0.08);
        painter.setBrush(Qt::NoBrush);
        // A point at fraction along the long side, on the middle line.
        const auto along = [&](qreal fraction) {
            return lying ? QPointF(art.width * fraction, art.height / 2.0)
                         : QPointF(art.width / 2.0, art.height * fraction);
        };
        // A subwoofer is two circles round the middle of the cabinet. Being at 0.5, they need no
        // mirroring when it lies down.
        if (art.shape == Shape::SubCabinet) {
            painter.drawEllipse(along(0.5), shortSide * 0.34, shortSide * 0.34);
            painter.drawEllipse(along(0.5), shortSide * 0.12, shortSide * 0.12);
        } else {
            // The tweeter is 22 % from the top when standing and 78 % from the left when lying:
            // the picture turned a quarter clockwise, its top now at the right.
            painter.drawEllipse(along(lying ? 0.78 : 0.22), shortSide * 0.12, shortSide * 0.12);
            // The proportions choose the number of woofers. For 142 x 278 the limit is 255.6, so
            // it gets two; 142 x 238 stays below it and gets one, as does 100 x 162, whose limit
            // is 180.
            const int woofers = longSide > 1.8 * shortSide ? 2 : 1;
            const qreal radius = shortSide * (woofers == 1 ? 0.3 : 0.26);
            for (int i = 0; i < woofers; ++i) {
                // A single woofer sits at 62 %, a pair at 48 % and 76 %. On a side of 278 the
                // pair's centres are 77.8 apart, just over the 73.8 of two radii, so a larger
                // radius or a closer spacing would make the circles cross.
                const qreal at = woofers == 1 ? 0.62 : 0.48 + 0.28 * i;
                // The fraction is mirrored when lying, as for the tweeter, so the woofers stay at
                // the other end from it.
                const QPointF centre = along(lying ? 1.0 - at : at);
                painter.drawEllipse(centre, radius, radius);
                painter.drawEllipse(centre, shortSide * 0.08, shortSide * 0.08);
            }
        }
        break;
    }
    case Shape::DashedFrame:
        // A fixed two pixel pen replaces the common one, which would be 11 pixels wide for the 110
        // x 906 slot. Qt measures dashes in pen widths, so the pattern changes with this number
        // too.
        painter.setPen(QPen(fg, 2, Qt::DashLine));
        painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), 18, 18);
        break;
    case Shape::DashedRing:
        painter.setPen(QPen(fg, 2, Qt::DashLine));
        painter.drawEllipse(box.adjusted(2, 2, -2, -2));
        break;
    case Shape::Label:
    case Shape::FilledLabel: {
        // Trims the difference between height and width off the top and bottom to make the face
        // square: 42 x 50 has an inset of 33.6 x 41.6 and loses 4 at each end. Rows of these
        // shapes must not be wider than high, or the face would grow past the picture instead.
        const QRectF face =
            inset.adjusted(0, (art.height - art.width) / 2.0, 0, -(art.height - art.width) / 2.0);
        if (art.shape == Shape::FilledLabel) {
            painter.setBrush(fg);
        }
        painter.drawRoundedRect(face, face.width() / 5, face.width() / 5);
        QFont font = painter.font();
        font.setPixelSize(int(face.height() * 0.55));
        font.setBold(true);
        painter.setFont(font);
        // Text takes the pen's colour, so on a face filled with the foreground the letters need
        // white to show. The pen changes after the face is drawn because its outline uses the
        // foreground.
        painter.setPen(art.shape == Shape::FilledLabel ? QColor("#ffffff") : fg);
        painter.drawText(face, Qt::AlignCenter, QString::fromLatin1(art.label));
        break;
    }
    case Shape::Grip:
        painter.setPen(Qt::NoPen);
        painter.setBrush(fg);
        // Five dots at fixed steps of 8 pixels, whatever the picture's width. At 129 wide their
        // centres run from 48.5 to 80.5.
        for (int i = -2; i <= 2; ++i) {
            painter.drawEllipse(QPointF(art.width / 2.0 + i * 8, art.height / 2.0), 2, 2);
        }
        break;
    case Shape::VerticalLine:
        painter.setPen(QPen(fg, 1));
        painter.drawLine(QPointF(art.width / 2.0, 0), QPointF(art.width / 2.0, art.height));
        break;
    case Shape::Collapse:
        // Two chevrons pointing at each other: "> <".
        drawChevron(painter, box.adjusted(-art.width * 0.3, 0, -art.width * 0.3, 0), 0);
        // Shifting both edges by the same amount moves the box without resizing it, so the two
        // chevrons match. In a 30 x 30 picture their centres are at x = 6 and x = 24 and their
        // points at 10.5 and 19.5, which leaves a gap between them.
        drawChevron(painter, box.adjusted(art.width * 0.3, 0, art.width * 0.3, 0), 180);
        break;
    case Shape::CircledCross: {
        painter.drawEllipse(inset);
        // The cross spans the middle 40 % of the circle's box in each direction, so its ends stay
        // well inside the ring: about 15 from the centre in a 68 pixel picture, where the ring's
        // radius is 27.
        const QRectF cross = inset.adjusted(inset.width() * 0.3, inset.height() * 0.3, -inset.width() * 0.3,
                                            -inset.height() * 0.3);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
        break;
    }
    case Shape::Play: {
        // The left margin is larger than the right, which puts the triangle's box 5 % right of
        // centre; its mass lies at its flat left side.
        const QRectF area = inset.adjusted(inset.width() * 0.25, inset.height() * 0.2, -inset.width() * 0.15,
                                           -inset.height() * 0.2);
        QPainterPath path;
        path.moveTo(area.topLeft());
        path.lineTo(area.right(), area.center().y());
        path.lineTo(area.bottomLeft());
        path.closeSubpath();
        painter.fillPath(path, fg);
        break;
    }
    case Shape::Star: {
        // Ten points round the centre, the inner corners at 45 % of the outer radius.
        const int points = 10;
        const qreal outer = qMin(art.width, art.height) * 0.48;
        const qreal inner = outer * 0.45;
        QPainterPath path;
        for (int i = 0; i < points * 2; ++i) {
            const qreal r = (i % 2 == 0) ? outer : inner;
            // Starts straight up, a quarter turn before Qt's zero at the right, and steps by 18
            // degrees, so even corners are outer points and odd ones inner. At 512 x 512 the radii
            // are about 245.8 and 110.6.
            const qreal a = -M_PI / 2 + i * M_PI / points;
            const QPointF p(box.center().x() + r * qCos(a), box.center().y() + r * qSin(a));
            if (i == 0) {
                path.moveTo(p);
            } else {
                path.lineTo(p);
            }
        }
        path.closeSubpath();
        painter.fillPath(path, fg);
        break;
    }
    case Shape::Headphones: {
        // A headband over two ear cups.
        const QRectF band = inset.adjusted(inset.width() * 0.08, inset.height() * 0.05, -inset.width() * 0.08,
                                           inset.height() * 0.45);
        // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the
        // ellipse. The band's box reaches 45 % below the inset on purpose: its middle, where the
        // half arc ends, then lies 75 % of the way down.
        painter.drawArc(band, 0, 180 * 16);
        const qreal cupWidth = inset.width() * 0.22;
        // The cups begin where the arc ends and fill the last quarter down to the bottom, so a
        // change to the band's box moves and resizes them too. They stick out half a line width at
        // each side, level with the outer edge of the band.
        const qreal cupTop = band.center().y();
        const qreal cupHeight = inset.bottom() - cupTop;
        painter.setBrush(fg);
        painter.drawRoundedRect(QRectF(band.left() - stroke / 2, cupTop, cupWidth, cupHeight), stroke,
                                stroke);
        painter.drawRoundedRect(QRectF(band.right() - cupWidth + stroke / 2, cupTop, cupWidth, cupHeight),
                                stroke, stroke);
        break;
    }
    case Shape::MutedSpeaker: {
        // A loudspeaker (a box and a cone) crossed by a diagonal stroke.
        painter.setBrush(fg);
        QPainterPath cone;
        cone.moveTo(inset.left(), inset.top() + inset.height() * 0.35);
        cone.lineTo(inset.left() + inset.width() * 0.25, inset.top() + inset.height() * 0.35);
        cone.lineTo(inset.left() + inset.width() * 0.55, inset.top() + inset.height() * 0.1);
        cone.lineTo(inset.left() + inset.width() * 0.55, inset.top() + inset.height() * 0.9);
        cone.lineTo(inset.left() + inset.width() * 0.25, inset.top() + inset.height() * 0.65);
        cone.lineTo(inset.left(), inset.top() + inset.height() * 0.65);
        cone.closeSubpath();
        painter.drawPath(cone);
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(inset.topLeft(), inset.bottomRight());
        break;
    }
    case Shape::Pencil: {
        // A pencil lying from bottom left to top right: body, tip and the line it draws.
        painter.save();
        painter.translate(box.center());
        // Drawn lying along the x axis and then turned anticlockwise: the negative end, with the
        // tip, goes to the bottom left. The restore below undoes this together with the shift to
        // the centre.
        painter.rotate(-45);
        const qreal length = qMin(art.width, art.height) * 0.8;
        const qreal thick = length * 0.22;
        // The first `thick` of the length is left for the tip. In a 45 x 45 picture the pencil is
        // 36 long and 7.9 thick, so the body runs from about -10.1 to 18 and the tip fills -18 to
        // -10.1.
        const QRectF body(-length / 2 + thick, -thick / 2, length - thick, thick);
        painter.drawRect(body);
        painter.drawLine(QPointF(body.right() - thick * 0.6, body.top()),
                         QPointF(body.right() - thick * 0.6, body.bottom()));
        QPainterPath tip;
        tip.moveTo(body.left(), body.top());
        tip.lineTo(-length / 2, 0);
        tip.lineTo(body.left(), body.bottom());
        painter.drawPath(tip);
        painter.restore();
        break;
    }
    case Shape::GroupedBoxes: {
        // Three small strips held together by a bracket below them: channels made one group.
        painter.setPen(QPen(fg, qMax<qreal>(1.0, stroke * 0.6)));
        // Each box starts 1.75 widths after the one before, so three take 2 x 1.75 + 1 = 4.5
        // widths and end exactly at the inset's right side. Change the 4.5 if the spacing or the
        // number of boxes changes.
        const qreal w = inset.width() / 4.5;
        for (int i = 0; i < 3; ++i) {
            const qreal x = inset.left() + i * w * 1.75;
            painter.drawRect(QRectF(x, inset.top(), w, inset.height() * 0.6));
        }
        painter.setPen(QPen(fg, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath bracket;
        bracket.moveTo(inset.left(), inset.top() + inset.height() * 0.78);
        bracket.lineTo(inset.left(), inset.bottom());
        bracket.lineTo(inset.right(), inset.bottom());
        bracket.lineTo(inset.right(), inset.top() + inset.height() * 0.78);
        painter.drawPath(bracket);
        break;
    }
    case Shape::LinkedRings: {
        // Two links of a chain: two channels joined as a pair.
        const qreal r = inset.width() * 0.26;
        // The centres are 1.4 radii apart, less than two, so the rings overlap like links.
        // Together they span 3.4 radii, about 88 % of the inset's width.
        painter.drawEllipse(QPointF(inset.center().x() - r * 0.7, inset.center().y()), r, r);
        painter.drawEllipse(QPointF(inset.center().x() + r * 0.7, inset.center().y()), r, r);
        break;
    }
    case Shape::Caption: {
        // A framed picture with its caption: what the picture stands for, line by line.
        painter.setPen(QPen(fg, qMax<qreal>(1.0, stroke / 4)));
        painter.drawRect(box.adjusted(2, 2, -2, -2));
        QFont font = painter.font();
        // An empty line counts, as the number of breaks plus one is what the text needs in height.
        const int lines = QString::fromUtf8(art.label).count(QLatin1Char('\n')) + 1;
        // The smaller of two limits: the height shared among the lines with three to spare, and a
        // 22nd of the width. A 508 x 497 picture with five lines allows 62 by height and 23 by
        // width, so it gets 23. Longer lines are wrapped by the flag below, which this count does
        // not foresee.
        font.setPixelSize(int(qMin(art.height / (lines + 3.0), art.width / 22.0)));
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(box.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         QString::fromUtf8(art.label));
        break;
    }
    case Shape::Badge:
    case Shape::BadgeRing: {
        // A disc (or ring) with a short name across it.
        const QRectF face = box.adjusted(2, 2, -2, -2);
        if (art.shape == Shape::Badge) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(fg);
        } else {
            painter.setPen(QPen(fg, stroke * 0.5));
        }
        painter.drawEllipse(face);
        QFont font = painter.font();
        font.setBold(true);
        const QString text = QString::fromLatin1(art.label);
        // Longer names get smaller letters to stay within the disc. With a face 96 high, one or
        // two letters are 38 pixels, three are 28 and four or more are 23; nothing shrinks further
        // for a longer name.
        font.setPixelSize(int(face.height() * (text.size() <= 2 ? 0.4 : text.size() == 3 ? 0.3 : 0.24)));
        painter.setFont(font);
        painter.setPen(art.shape == Shape::Badge ? QColor("#ffffff") : fg);
        painter.drawText(face, Qt::AlignCenter, text);
        break;
    }
    case Shape::Pause: {
        const qreal barWidth = inset.width() * 0.18;
        const qreal top = inset.top() + inset.height() * 0.2;
        const qreal height = inset.height() * 0.6;
        // The left bar covers -1.5 to -0.5 bar widths from the centre and the right one 0.5 to
        // 1.5, so the gap equals one bar.
        painter.fillRect(QRectF(inset.center().x() - barWidth * 1.5, top, barWidth, height), fg);
        painter.fillRect(QRectF(inset.center().x() + barWidth * 0.5, top, barWidth, height), fg);
        break;
    }
    }
}

// The busy animation: a ring of dots above the middle of a transparent 1024 x 768 canvas with
// one bright dot going round, as a looping GIF (the image format cannot write GIF, so the
// few bytes are put together here).
class GifWriter
{
public:
    // Writes everything that comes before the first frame, so a finished object can take frames at
    // once; call addFrame in playing order and then finish. The palette is brought to exactly four
    // entries, because the header announces that size: further colours are dropped and absent ones
    // become black.
    GifWriter(int width, int height, const std::vector<QColor>& palette)
    {
        m_bytes.append("GIF89a");
        put16(width);
        put16(height);
        // With two palette bits this is 0xF1. The low three bits hold the exponent less one, so 1
        // stands for 2 to the power 2, four entries, and a reader skips exactly that many colours
        // to find what follows.
        m_bytes.append(char(0xF0 | (PaletteBits - 1))); // global colour table of 2^PaletteBits entries
        m_bytes.append(char(0));                        // background index
        m_bytes.append(char(0));                        // square pixels
        for (int i = 0; i < (1 << PaletteBits); ++i) {
            const QColor colour = i < int(palette.size()) ? palette[i] : QColor(Qt::black);
            m_bytes.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
        }
        // Loop for ever.
        m_bytes.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    }

    // One frame: the indexed pixels of `area`, shown for `delay` hundredths of a second;
    // index 0 is transparent.
    void addFrame(const std::vector<quint8>& pixels, const QRect& area, int delay)
    {
        // Needs one index for each pixel of `area`, row by row from the top, and an area within
        // the canvas; neither is checked. Lengths are given with these byte strings because a zero
        // byte would end them early elsewhere.
        m_bytes.append("\x21\xF9\x04", 3);
        // Since frames stay in place, a transparent pixel shows what was there before. A frame
        // must therefore repaint each dot that changes: the animation draws all dots every time,
        // which covers the bright one of the frame before.
        m_bytes.append(char((1 << 2) | 1)); // keep the frame, index 0 transparent
        put16(delay);
        m_bytes.append(char(0));
        m_bytes.append(char(0));
        m_bytes.append(char(0x2C));
        put16(area.x());
        put16(area.y());
        put16(area.width());
        put16(area.height());
        m_bytes.append(char(0));
        // Tells the reader how wide the codes start, one bit more than this. It has to agree with
        // the size compress begins with, and both come from the same constant.
        m_bytes.append(char(PaletteBits));
        const QByteArray data = compress(pixels);
        // Data goes out in blocks of at most 255 bytes, each behind its length in one byte: 600
        // bytes become 255, 255 and 90. The loop makes no empty block for a multiple of 255, which
        // matters because a length of zero ends the data, as the byte after the loop does.
        for (int i = 0; i < data.size(); i += 255) {
            const QByteArray block = data.mid(i, 255);
            m_bytes.append(char(block.size())).append(block);
        }
        m_bytes.append(char(0));
    }

    // Adds the closing byte to the stored bytes themselves, so call it once, after the last frame;
    // a frame added later would stand behind the end mark.
    QByteArray finish()
    {
        m_bytes.append(char(0x3B));
        return m_bytes;
    }

private:
    // The one number behind the colour table's size, the starting code width and the clear code.
    // Pixel indices must stay below 2 to this power, here 0 to 3.
    static constexpr int PaletteBits = 2;

    // Low byte first, as GIF wants: 1024 becomes 0x00 0x04. Values beyond 65535 would lose their
    // upper bits without notice.
    void put16(int value) { m_bytes.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF)); }

    // Variable-width LZW as GIF uses it, codes packed from the lowest bit.
    static QByteArray compress(const std::vector<quint8>& pixels)
    {
        // Replaces runs of pixels already met by a single code. The table maps a known run's code
        // and the pixel after it to the code of the longer run. Three pixels of index 0 give 4
        // (clear), 0 and 6, where 6 is the entry made for the pair on the way.
        QByteArray out;
        quint32 bits = 0;
        int bitCount = 0;
        auto write = [&](int code, int size) {
            // New bits go above those still waiting, and full bytes leave from the bottom. The
            // codes 4, 0 and 6 at three bits make 0x184, so 0x84 goes out and one bit waits. At
            // most 7 bits wait and a code has at most 12, so 32 bits are enough.
            bits |= quint32(code) << bitCount;
            bitCount += size;
            while (bitCount >= 8) {
                out.append(char(bits & 0xFF));
                bits >>= 8;
                bitCount -= 8;
            }
        };
        const int clearCode = 1 << PaletteBits;
        int codeSize = PaletteBits + 1;
        // The last code in use. Indices take 0 to 3, clear is 4 and the end mark is 5, so the
        // first table entry is 6.
        int maxCode = clearCode + 1;
        std::map<std::pair<int, int>, int> table;
        write(clearCode, codeSize);
        // No run begun yet: the first pixel only starts one. The pixels must not be empty, or this
        // value would be written as a code.
        int current = -1;
        for (const quint8 pixel : pixels) {
            if (current < 0) {
                current = pixel;
                continue;
            }
            const auto found = table.find({current, pixel});
            if (found != table.end()) {
                current = found->second;
                continue;
            }
            // The known run goes out at the present width, before its extension enters the table.
            // The width may grow just below, and growing it first would put this code out of step
            // with the reader.
            write(current, codeSize);
            table[{current, pixel}] = ++maxCode;
            // Code 8 is the first that does not fit in three bits, and the entry just made can be
            // the very next code written, so the width grows as soon as it exists.
            if (maxCode >= (1 << codeSize)) {
                ++codeSize;
            }
            // Codes may not exceed 12 bits, so at the last one the table starts afresh. The clear
            // code still goes out at the old width, because the reader narrows its codes after
            // reading it; then width and numbering return to their starting values.
            if (maxCode == 4095) {
                write(clearCode, codeSize);
                table.clear();
                codeSize = PaletteBits + 1;
                maxCode = clearCode + 1;
            }
            // The pixel that broke the run begins the next one, also after a clear, as it has not
            // been written yet.
            current = pixel;
        }
        write(current, codeSize);
        write(clearCode, codeSize);
        write(clearCode + 1, PaletteBits + 1);
        // The rest is padded with zero bits to a whole byte; without it the last bits would be
        // lost.
        if (bitCount > 0) {
            out.append(char(bits & 0xFF));
        }
        return out;
    }

    QByteArray m_bytes;
};

// An opaque picture of at most 256 colours goes out with a colour table: the same pixels in a
// quarter of the bytes, which a reader decodes in less than half the time. Other pictures go
// out as drawn.
QImage withExactPalette(const QImage& image)
{
    // In this format a row can be read as QRgb values with plain, unmultiplied colours, whatever
    // format the picture came in.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, int> colours;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // A single pixel that is not opaque sends the picture back unchanged, so callers tell
            // the outcome by the format: Indexed8 means it was converted.
            if (qAlpha(line[x]) != 255) {
                return image;
            }
            // The map serves as a set; its values are not used. Checking the size after each new
            // colour ends the scan at the 257th instead of going over the whole picture, as one
            // byte per pixel can name 256 at most.
            colours.emplace(line[x], 0);
            if (colours.size() > 256) {
                return image;
            }
        }
    }
    QVector<QRgb> table;
    table.reserve(int(colours.size()));
    // The map is ordered by colour value, so the same picture yields the same table on each run.
    for (const auto& colour : colours) {
        table.append(colour.first);
    }
    // Each colour in the picture is in the table, so the nearest entry is the exact one. The flags
    // ask for no dithering, which would mix entries instead.
    return argb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
}

// An opaque picture of more colours goes out as PNG with its rows of red, green and blue bytes
// unfiltered and lightly compressed: a reader only inflates them, in about half the time it
// takes to inflate and undo the filters a general writer picks for each row. The splash
// screen's picture is such a one, decoded before anything else shows.
class UnfilteredPngWriter
{
public:
    // The conversion drops the alpha channel, so the picture must be opaque; writePicture tests
    // this before it comes here.
    explicit UnfilteredPngWriter(const QImage& image)
        : m_image(image.convertToFormat(QImage::Format_RGB888))
    {}

    QByteArray bytes() const
    {
        QByteArray header;
        // PNG numbers have their high byte first, unlike those of the GIF above, so put16's order
        // must not be carried over.
        appendNumber(header, quint32(m_image.width()));
        appendNumber(header, quint32(m_image.height()));
        // Eight bits a sample, red green blue, deflate, no filter method beyond the first, not
        // interlaced.
        header.append("\x08\x02\x00\x00\x00", 5);
        QByteArray rows;
        // Qt pads a row in memory to a multiple of four bytes, so rows are copied one by one at
        // their true length. A picture 5 pixels wide has 15 bytes of colour in a row of 16, and a
        // copied padding byte would shift all rows after it.
        const int rowBytes = m_image.width() * 3;
        rows.reserve((rowBytes + 1) * m_image.height());
        for (int y = 0; y < m_image.height(); ++y) {
            rows.append('\0'); // the row's filter: none
            rows.append(reinterpret_cast<const char*>(m_image.constScanLine(y)), rowBytes);
        }
        // A zlib stream, behind the four bytes of length that qCompress puts first.
        const QByteArray compressed = qCompress(rows, 1).mid(4);
        // The length is given so that exactly these eight bytes are taken. The chunks after it
        // must keep this order: sizes and format, then the pixels, then the empty end chunk.
        QByteArray out("\x89PNG\r\n\x1a\n", 8);
        appendChunk(out, "IHDR", header);
        appendChunk(out, "IDAT", compressed);
        appendChunk(out, "IEND", QByteArray());
        return out;
    }

private:
    // Shifts by 24, 16, 8 and 0 put the high byte first: 716 becomes 00 00 02 CC.
    static void appendNumber(QByteArray& out, quint32 value)
    {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.append(char((value >> shift) & 0xFF));
        }
    }

    // The checksum PNG requires, worked out bit by bit without a table. It starts with all bits
    // set and is inverted at the end; a reader that finds a different value rejects the chunk.
    static quint32 crc32(const QByteArray& bytes)
    {
        quint32 crc = 0xFFFFFFFFu;
        for (const char byte : bytes) {
            // A char may be signed, so without the cast a byte above 0x7F would spread ones over
            // the upper bits.
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit) {
                // The bracket is all ones when the lowest bit is set and zero when it is not, so
                // the constant is mixed in just for a set bit, without a branch.
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
        }
        return crc ^ 0xFFFFFFFFu;
    }

    // The type must have four letters, as four bytes are read from it. The length counts the data
    // alone, while the checksum covers type and data together; for the end chunk the length is 0
    // and the checksum is that of its name.
    static void appendChunk(QByteArray& out, const char* type, const QByteArray& data)
    {
        appendNumber(out, quint32(data.size()));
        const QByteArray typed = QByteArray(type, 4) + data;
        out.append(typed);
        appendNumber(out, crc32(typed));
    }

    QImage m_image;
};

// Looks at the pixels and not at the format, because main draws on images with an alpha channel
// even when the background is solid. It stops at the first pixel that is not opaque.
bool isOpaque(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255) {
                return false;
            }
        }
    }
    return true;
}

// Writes a picture in the format its path's suffix names.
bool writePicture(const QImage& image, const QString& target)
{
    // Tried first, as it gives the smallest result. What is left goes two ways: an opaque PNG with
    // more than 256 colours to the writer above, and all else, such as a transparent icon or a
    // ".jpg" path, to Qt's own writer. The suffix test is case-sensitive, so ".PNG" would take
    // Qt's way.
    const QImage stored = withExactPalette(image);
    if (stored.format() == QImage::Format_Indexed8 || !target.endsWith(QLatin1String(".png")) ||
        !isOpaque(stored)) {
        return stored.save(target);
    }
    QFile file(target);
    return file.open(QIODevice::WriteOnly) && file.write(UnfilteredPngWriter(stored).bytes()) > 0;
}

bool writeBusyAnimation(const QString& target)
{
    const int width = 1024;
    const int height = 768;
    const int dots = 12;
    const QPointF centre(width / 2.0, height / 2.0 - 40);
    // A square of 140 round the ring's centre (512, 344), from (442, 274). The dots reach 50 + 7 =
    // 57 from the centre, so they fit with 13 to spare; a larger ring needs a larger area.
    const QRect area(int(centre.x()) - 70, int(centre.y()) - 70, 140, 140);
    // The order gives the indices used below: 0 is the transparent one, whose black is not shown,
    // 1 the bright dot and 2 the dim ones.
    GifWriter gif(width, height, {QColor(Qt::black), QColor("#33b5e5"), QColor("#1d5f7a")});
    // An empty frame over the whole canvas with no delay comes first; the frames after it cover
    // just the ring's square, which keeps them small.
    gif.addFrame(std::vector<quint8>(size_t(width) * height, 0), QRect(0, 0, width, height), 0);
    // One frame for each position of the bright dot. Twelve frames of 8 hundredths make a turn of
    // 0.96 seconds, and the last leads back to the first.
    for (int frame = 0; frame < dots; ++frame) {
        QImage image(area.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        for (int dot = 0; dot < dots; ++dot) {
            const qreal angle = 2 * M_PI * dot / dots;
            // Moves the centre into the small image, where it is (70, 70). Angles grow clockwise
            // because y runs down, so the bright dot goes round that way, starting at the right.
            const QPointF at = centre - area.topLeft() + QPointF(50 * qCos(angle), 50 * qSin(angle));
            painter.setBrush(QColor(dot == frame ? "#33b5e5" : "#1d5f7a"));
            painter.drawEllipse(at, 7, 7);
        }
        // Painting has to be finished before the pixels are read below.
        painter.end();
        std::vector<quint8> pixels;
        pixels.reserve(size_t(area.width()) * area.height());
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Sorts by opacity and then by blue: the bright colour has 0xE5 and the dim one
                // 0x7A, on either side of 0xA0. Other dot colours need this limit checked again,
                // as nothing else links them to the palette.
                pixels.push_back(qAlpha(pixel) < 128 ? 0 : (qBlue(pixel) > 0xA0 ? 1 : 2));
            }
        }
        gif.addFrame(pixels, area, 8);
    }
    QFile file(target);
    return file.open(QIODevice::WriteOnly) && file.write(gif.finish()) > 0;
}

} // namespace

// Returns 0 when everything was written, 1 when at least one picture failed and 2 for a wrong
// call. A failure does not end the run, so one run names all the pictures that could not be
// written.
int main(int argc, char** argv)
{
    // Needed before fonts and pixmaps are used. It also takes the options meant for Qt, such as
    // the choice of platform, out of argc, which is why the arguments are counted after it.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    for (const Artwork& art : artworks) {
        QImage image(art.width, art.height, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds whatever was in memory, so it must be filled before drawing;
        // "transparent" clears it.
        image.fill(QColor(art.background));
        QPainter painter(&image);
        draw(painter, art);
        // Ends the painting before the image is read or replaced below; the painter would
        // otherwise still be at work on it.
        painter.end();
        // 70 % of 1024 x 768 is 716.8 x 537.6, cut to 716 x 537, which has the same proportions.
        if (art.shape == Shape::Splash) {
            // Scaled as a pixmap, smoothly: the splash screen shows the stored picture as it is.
            const QPixmap drawn = QPixmap::fromImage(image);
            image = drawn
                        .scaled(static_cast<int>(drawn.width() * 0.7), static_cast<int>(drawn.height() * 0.7),
                                Qt::KeepAspectRatio, Qt::SmoothTransformation)
                        .toImage();
        }
        const QString target = root.filePath(QString::fromLatin1(art.path));
        // Creates the whole chain of folders and does nothing when it is there. Its result is not
        // looked at, as a folder that could not be made shows as a failed write just below.
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!writePicture(image, target)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            ++failures;
        }
    }
    // No folder is created for this drawing or the two outputs after it: they rely on the loop
    // above having made "Icons" and "View/images" for its own rows, so they have to stay behind
    // it.
    QFile hand(root.filePath(QStringLiteral("Icons/Hand_with_Clock.svg")));
    if (!hand.open(QIODevice::WriteOnly) || hand.write(handWithClockSvg) < 0) {
        std::fprintf(stderr, "cannot write the hand drawing\n");
        ++failures;
    }
    QFile mixerMode(root.filePath(QStringLiteral("View/images/MixerMode.svg")));
    if (!mixerMode.open(QIODevice::WriteOnly) || mixerMode.write(mixerModeSvg) < 0) {
        std::fprintf(stderr, "cannot write the mixer-mode icon\n");
        ++failures;
    }
    if (!writeBusyAnimation(root.filePath(QStringLiteral("Icons/DiscoveryAnimation.gif")))) {
        std::fprintf(stderr, "cannot write the busy animation\n");
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
