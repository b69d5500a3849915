/*
 * Answers instrument lookups from a constant table built into the program. Both searches scan it
 * from the top and stop at the first match, so the order of the rows is part of the behaviour.
 * They hand out pointers or values from that table and change nothing, so no instance is needed to
 * call them. An icon name found in an entry becomes a loadable URL through resStr.
 */
#include "Model/InstrumentCluster.h"

#include "Model/InstrumentBase.h"

#include <iterator>

namespace Nestra {

namespace {

using I = InstrumentBase;
using Entry = InstrumentCluster::Entry;

// By type, each type's instruments in the order the cluster lists them.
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

} // namespace

// The object holds no catalogue data of its own; the table is shared by the whole process.
InstrumentCluster::InstrumentCluster(QObject* parent)
    : QObject(parent)
{}

// Both the instrument and, unless it is InstrNone, the type must match the same row. Kick with
// Drums or with InstrNone finds the "Kick" row, while Kick with Bass runs through the whole table
// and gives null.
const InstrumentCluster::Entry* InstrumentCluster::getInstrumentInfo(int instrument, int instrumentType)
{
    // UnKnown is turned away before the scan, whatever type is passed with it.
    if (instrument == I::UnKnown) {
        return nullptr;
    }
    // The catalogue runs by ascending type, so the first match is that of the lowest type.
    for (const Entry& entry : Catalogue) {
        if (entry.instrument == instrument &&
            (instrumentType == I::InstrNone || entry.type == instrumentType)) {
            // The pointer leads into the static table: it stays valid for the life of the program
            // and must not be deleted.
            return &entry;
        }
    }
    // Callers have to test for null before they read a name, icon or colour.
    return nullptr;
}

// Row order decides the result: Drums gives Overhead and Bass gives UprightBass, as those rows
// stand first in their type. Moving a row to the top of its type changes what is returned here.
int InstrumentCluster::getFirstInstrument(int instrumentType)
{
    for (const Entry& entry : Catalogue) {
        // InstrNone acts as a wildcard in getInstrumentInfo but matches nothing here.
        if (entry.type == instrumentType && instrumentType != I::InstrNone) {
            return entry.instrument;
        }
    }
    // UnKnown can go straight into getInstrumentInfo, which answers it with null.
    return I::UnKnown;
}

QString InstrumentCluster::resStr(const QString& iconName)
{
    return QStringLiteral("qrc:///Icons/%1.png").arg(iconName);
}

} // namespace Nestra
