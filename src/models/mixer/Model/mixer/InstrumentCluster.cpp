/*
 * Serves the instrument types as the rows of a list model and looks up single instruments in a
 * constant table. The table is turned once into InstrumentInfo objects that all clusters and the
 * static lookups share, while each cluster owns its type rows. Selecting a type collects pointers
 * to the matching shared entries, stores them as the current instruments and then announces the
 * type. The static lookups scan the same entries in table order, so that order decides which entry
 * counts as first.
 */
#include "Model/mixer/InstrumentCluster.h"

#include "Model/mixer/InstrumentBase.h"
#include "Model/mixer/InstrumentInfo.h"

#include <iterator>
#include <memory>
#include <vector>

namespace Nestra {

namespace {

using I = InstrumentBase;
// One instrument of the catalogue: its type, display name, icon name, the colour a strip
// takes with it and the factory channel preset that goes with it (may be empty).
struct Entry
{
    // Holds an InstrumentType value as a plain int; catalogue() casts it back to the enumeration.
    int type;
    int instrument;
    const char* name;
    // The bare icon name, without folder or extension; resStr adds both.
    const char* icon;
    const char* colorCoding;
    // An empty text means that no preset goes with the instrument, as for Mallet and Bells.
    const char* defaultPreset;
};

// By ascending type, each type's instruments in the order the cluster lists them.
constexpr Entry Catalogue[] = {
    {I::Drums, I::Overhead, "Overhead", "Icon_Drum-Overhead", "#98287F", "Drums OH"},
    {I::Drums, I::Tom, "Tom", "Icon_Drum-Tom", "#98287F", "Tom Tom"},
    {I::Drums, I::HiHat, "HiHat", "Icon_Drum-Hi", "#98287F", "Hi Hat"},
    {I::Drums, I::Snare, "Snare", "Icon_Drum-Snare", "#98287F", "Snare Drum 1"},
    {I::Drums, I::Kick, "Kick", "Icon_Drum-Kick", "#98287F", "Kick Drum"},
    {I::Bass, I::UprightBass, "Upright Bass", "Icon_Bass-Upright", "#5A5EA2", "Bass Gtr"},
    {I::Bass, I::ElectricBass, "Electric Bass", "Icon_Bass-Electric", "#5A5EA2", "Bass Gtr"},
    {I::Bass, I::AcousticBass, "Acoustic Bass", "Icon_Bass-Acoustic", "#5A5EA2", "Bass Gtr"},
    {I::Guitar, I::ElectricGuitar, "Electric Guitar", "Icon_Guitar-Electric", "#70b9A9", "Electric Gtr"},
    {I::Guitar, I::AcousticGuitar, "Acoustic Guitar", "Icon_Guitar-Acoustic", "#70b9A9", "Acoustic 1"},
    {I::Vocal, I::Speech, "Speech", "Icon_Vocal-Speech", "#2545A9", "Female Vocal 1"},
    {I::Vocal, I::Background, "Background", "Icon_Vocal-Background", "#2545A9", "BG Vocals"},
    {I::Vocal, I::Female, "Female", "Icon_Vocal-Female", "#2545A9", "Female Vocal 1"},
    {I::Vocal, I::Male, "Male", "Icon_Vocal-male", "#2545A9", "Male Vocal 1"},
    {I::Keyboard, I::Electric, "Electric", "Icon_Keyboard-Electric", "#473985", "Synthesizer"},
    {I::Keyboard, I::Organ, "Organ", "Icon_Keyboard-Organ", "#473985", "Piano"},
    {I::Keyboard, I::Piano, "Piano", "Icon_Keyboard-Piano", "#473985", "Piano"},
    {I::Brass, I::Tuba, "Tuba", "Icon_Brass-Tuba", "#C16C00", "Brass 1"},
    {I::Brass, I::Trombone, "Trombone", "Icon_Brass-Trombone", "#C16C00", "Brass 1"},
    {I::Brass, I::Trumpet, "Trumpet", "Icon_Brass-Trumpet", "#C16C00", "Brass 1"},
    {I::Woodwinds, I::Clarinet, "Clarinet", "Icon_Woodwinds-Clarinet", "#524429", "Female Vocal 1"},
    {I::Woodwinds, I::Saxophone, "Saxophone", "Icon_Woodwinds-Saxophone", "#524429", "Male Vocal 1"},
    {I::Strings, I::Cello, "Cello", "Icon_Strings-Cello", "#626803", "Acoustic 1"},
    {I::Strings, I::Viola, "Viola", "Icon_Strings-Viola", "#626803", "Acoustic 1"},
    {I::Strings, I::Violin, "Violin", "Icon_Strings-Violin", "#626803", "Acoustic 1"},
    {I::Percussion, I::Tambourine, "Tambourine", "Icon_Percussion-Tambourine", "#815184", "Hi Hat"},
    {I::Percussion, I::Metallic, "Metallic", "Icon_Percussion-Gong", "#815184", "Hi Hat"},
    {I::Percussion, I::Mallet, "Mallet", "Icon_Percussion-Mallet", "#815184", ""},
    {I::Percussion, I::Bells, "Bells", "Icon_Percussion-Bells", "#815184", ""},
    {I::Percussion, I::Conga, "Conga", "Icon_Percussion-Congo", "#815184", "Tom Tom"},
    {I::Percussion, I::Bongos, "Bongos", "Icon_Percussion-Bongos", "#815184", "Tom Tom"},
    {I::DJ, I::DJStereo, "DJ (Mono)", "Icon_DJ-DJ", "#6223A3", "Synthesizer"},
    {I::Others, I::LineIN, "Line In", "LineIN", "#5E3947", "Male Vocal 1"},
    {I::Others, I::Ebrin, "Ebrin", "Icon_Others-Mic", "#5E3947", "Male Vocal 1"},
    {I::Others, I::DI, "DI", "Icon_Others-DI", "#5E3947", "Synthesizer"},
    {I::Others, I::Mic, "Mic", "Icon_Others-Mic", "#5E3947", "Male Vocal 1"},
    {I::Others, I::Harmonica, "Harmonica", "Icon_Others-Harmonica", "#5E3947", "Male Vocal 1"},
    {I::Others, I::Accordian, "Accordian", "Icon_Others-Accordian", "#5E3947", "Acoustic 1"},
    {I::Others, I::Mandolin, "Mandolin", "Icon_Others-Mandolin", "#5E3947", "Acoustic 1"},
    {I::Others, I::Ukelele, "Ukelele", "Icon_Others-Ukelele", "#5E3947", "Acoustic 1"},
};

// The type rows: name and the icon names of the normal, active and inactive icon.
struct TypeRow
{
    const char* name;
    const char* icons[3];
};

// The position in this table is the type number, so the rows must follow the order of
// InstrumentType: row 0 stands for InstrNone, row 3 is Guitar and row 11 is Others. Adding or
// moving a type in the enumeration needs the same change here, or names and icons shift to the
// wrong types.
constexpr TypeRow TypeRows[] = {
    {"CLOSE", {"CloseIcon", "CloseIcon", "CloseIcon"}},
    {"Drums", {"Icon_InsDrumsActive", "Icon_InsDrumsActive", "Icon_InsDrumsInactive"}},
    {"Bass", {"Icon_InsBassActive", "Icon_InsBassActive", "Icon_InsBassInactive"}},
    {"Guitar", {"Icon_InsGuitarActive", "Icon_InsGuitarActive", "Icon_InsGuitarInactive"}},
    {"Vocal", {"Icon_InsVocalActive", "Icon_InsVocalActive", "Icon_InsVocalInactive"}},
    {"Keyboard", {"Icon_InsKeyboardActive", "Icon_InsKeyboardActive", "Icon_InsKeyboardInactive"}},
    {"Brass", {"Icon_InsBrassActive", "Icon_InsBrassActive", "Icon_InsBrassInactive"}},
    {"Woodwinds", {"Icon_InsWoodwindsActive", "Icon_InsWoodwindsActive", "Icon_InsWoodwindsInactive"}},
    {"Strings", {"Icon_InsStringActive", "Icon_InsStringActive", "Icon_InsStringsInactive"}},
    {"Percussion", {"Icon_InsPercussionActive", "Icon_InsPercussionActive", "Icon_InsPercussionInactive"}},
    {"DJ", {"Icon_InsDJLineActive", "Icon_InsDJLineActive", "Icon_InsDJlineInactive"}},
    {"Others", {"Icon_InsOthersActive", "Icon_InsOthersActive", "Icon_InsOthersInactive"}},
};

// The catalogue's entries, in the table's order; made once, on first use, and kept for
// the life of the process. Entries have no icons of their own for the type rows' states.
const std::vector<std::unique_ptr<InstrumentInfo>>& catalogue()
{
    // Initialising a local static runs the lambda once, even if several threads arrive together.
    // The vector is const afterwards, so the raw pointers handed out from it stay valid until the
    // statics are destroyed at exit.
    static const std::vector<std::unique_ptr<InstrumentInfo>> entries = [] {
        std::vector<std::unique_ptr<InstrumentInfo>> made;
        const QString noIcon = InstrumentCluster::resStr(QString());
        for (const Entry& entry : Catalogue) {
            // The entries get no parent here: the unique_ptr is their sole owner. Giving one a
            // parent later would lead to it being deleted twice.
            made.push_back(std::make_unique<InstrumentInfo>(
                I::InstrumentType(entry.type), I::Instrument(entry.instrument), QString::fromUtf8(entry.name),
                InstrumentCluster::resStr(QString::fromLatin1(entry.icon)), noIcon, noIcon,
                QString::fromLatin1(entry.colorCoding), QString::fromUtf8(entry.defaultPreset)));
        }
        return made;
    }();
    return entries;
}

// Collects the type's entries in table order, without passing on ownership. For Bass the list is
// Upright, Electric and Acoustic Bass; a type without entries, such as InstrNone or -1, gives an
// empty list.
QList<QObject*> instrumentsOf(int type)
{
    QList<QObject*> list;
    for (const auto& entry : catalogue()) {
        if (entry->instrumentType() == type) {
            list.append(entry.get());
        }
    }
    return list;
}

} // namespace

InstrumentCluster::InstrumentCluster(QObject* parent)
    : QAbstractListModel(parent)
{
    // The loop index doubles as the type, which is what makes row i hold type i. The rows carry
    // UnKnown as their instrument, and no colour or preset.
    for (int type = 0; type < int(std::size(TypeRows)); ++type) {
        const TypeRow& row = TypeRows[type];
        m_types.append(new InstrumentInfo(I::InstrumentType(type), I::UnKnown, QString::fromLatin1(row.name),
                                          resStr(QString::fromLatin1(row.icons[0])),
                                          resStr(QString::fromLatin1(row.icons[1])),
                                          resStr(QString::fromLatin1(row.icons[2])), QString(), QString()));
        // Parenting the row to the model lets QObject delete it together with the model; m_types
        // itself holds plain pointers and frees nothing.
        m_types.last()->setParent(this);
    }
}

InstrumentCluster::~InstrumentCluster() = default;

int InstrumentCluster::rowCount(const QModelIndex& parent) const
{
    // A list has no nested rows, so a valid parent, which is one of the rows, reports 0 children.
    return parent.isValid() ? 0 : m_types.size();
}

QVariant InstrumentCluster::data(const QModelIndex& index, int role) const
{
    // Rows are checked at both ends because at() requires an index within the list.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_types.size()) {
        return {};
    }
    const InstrumentInfo* row = m_types.at(index.row());
    switch (role) {
    case InstrumentTypeRole:
        return int(row->instrumentType());
    case InstrumentNameRole:
        return row->instrumentName();
    case NormalIconRole:
        return row->instrumentIconNormal();
    case ActiveIconRole:
        return row->instrumentIconActive();
    case InactiveIconRole:
        return row->instrumentIconInactive();
    default:
        return {};
    }
}

QHash<int, QByteArray> InstrumentCluster::roleNames() const
{
    return {
        {InstrumentTypeRole, "instrumentType"},       {InstrumentNameRole, "instrumentName"},
        {NormalIconRole, "instrumentNormalIcon"},     {ActiveIconRole, "instrumentActiveIcon"},
        {InactiveIconRole, "instrumentInActiveIcon"},
    };
}

void InstrumentCluster::setSelectedInstrumentType(int selectedInstrumentType)
{
    if (selectedInstrumentType == m_selectedInstrumentType) {
        return;
    }
    m_selectedInstrumentType = selectedInstrumentType;
    // The list is replaced before the type is announced, so a handler of
    // selectedInstrumentTypeChanged already reads the new type's instruments. A handler of
    // instrumentsChanged likewise sees the new type, which is stored above.
    setInstruments(instrumentsOf(selectedInstrumentType));
    emit selectedInstrumentTypeChanged(selectedInstrumentType);
}

void InstrumentCluster::setInstruments(const QList<QObject*>& instruments)
{
    // The lists are compared by pointer and order. Going from -1 to type 0 swaps one empty list
    // for another, so just the type change is announced.
    if (instruments != m_instruments) {
        m_instruments = instruments;
        emit instrumentsChanged(m_instruments);
    }
}

void InstrumentCluster::handleOnboardingStep(const QString& stepID)
{
    // Each step only emits a signal and leaves the selection as it is; other step names are
    // ignored.
    if (stepID == QLatin1String("OB_INSTRUMENT_TYPE")) {
        emit expandInstrumentCluster();
    } else if (stepID == QLatin1String("OB_INSTRUMENT")) {
        emit expandInstrument();
    }
}

// Returns a pointer to a shared catalogue entry, which the caller must not delete. Cello asked
// under InstrNone or Strings gives the Strings entry; Cello under Brass gives null.
const InstrumentInfo* InstrumentCluster::getInstrumentInfo(int instrument, int instrumentType)
{
    if (instrument == I::UnKnown) {
        return nullptr;
    }
    // The catalogue runs by ascending type, so the first match is that of the lowest type.
    for (const auto& entry : catalogue()) {
        // InstrNone acts as a wildcard for the type here, whereas getFirstInstrument answers it
        // with UnKnown.
        if (entry->instrument() == instrument &&
            (instrumentType == I::InstrNone || entry->instrumentType() == instrumentType)) {
            return entry.get();
        }
    }
    return nullptr;
}

// The answer depends on the table order within a type, not on the enumeration values: Brass gives
// Tuba, although Trumpet has the lower value. Reordering the table therefore changes the result.
int InstrumentCluster::getFirstInstrument(int instrumentType)
{
    if (instrumentType == I::InstrNone) {
        return I::UnKnown;
    }
    for (const auto& entry : catalogue()) {
        if (entry->instrumentType() == instrumentType) {
            return entry->instrument();
        }
    }
    return I::UnKnown;
}

QString InstrumentCluster::resStr(const QString& iconName)
{
    if (iconName.isEmpty()) {
        return QString();
    }
    return QStringLiteral("qrc:///Icons/%1.png").arg(iconName);
}

} // namespace Nestra
