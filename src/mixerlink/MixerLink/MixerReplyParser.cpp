/*
 * Splits a mixer line at "^", picks a branch by its command word and turns the rest into calls on
 * the sink. parse() is the entry; a line with three or more fields that no word claims goes to
 * valueLine(), which chooses by the first word of the path. Strip lines fill one MixerStripUpdate:
 * channel() looks the key up in tables that pair it with a Param and a Conversion, and the update
 * is sent only if channel() returns true. Nothing is kept from one line to the next.
 */
#include "MixerLink/MixerReplyParser.h"

#include "MixerLink/MixerWord.h"

#include <QList>

#include <cmath>
#include <iterator>

namespace Nestra {

namespace {

using Param = MixerStripUpdate::Param;
using Notice = MixerStripUpdate::Notice;
using Fields = QList<QByteArray>;

// How a value's text is converted, which also decides the field of MixerStripUpdate that receives
// it: real, on, integer or text.
enum class Conversion
{
    Real,
    Switch,  // any non-zero integer is on
    OnlyOne, // only the integer 1 is on
    Integer,
    Text,
};

// One row of a lookup table: the key as the line spells it, the setter it goes to and the
// conversion of its value. A further plain key needs only a row here and its Param.
struct KeyedParam
{
    const char* key;
    Param param;
    Conversion conversion;
};

// Keys that stand directly after the strip's index, as "mix" in "i.3.mix". Here "mute" is on for 1
// alone, while "solo" is on for 2 as well.
constexpr KeyedParam ChannelKeys[] = {
    {"name", Param::UserName, Conversion::Text},   {"mix", Param::Gain, Conversion::Real},
    {"mute", Param::Mute, Conversion::OnlyOne},    {"solo", Param::Solo, Conversion::Switch},
    {"gain", Param::InputGain, Conversion::Real},  {"pan", Param::Pan, Conversion::Real},
    {"hiz", Param::HiZ, Conversion::Switch},       {"phantom", Param::Phantom, Conversion::Switch},
    {"invert", Param::Invert, Conversion::Switch}, {"mgmask", Param::MuteGroup, Conversion::Integer},
};

constexpr KeyedParam DynamicsKeys[] = {
    {"bypass", Param::DynBypass, Conversion::Switch},
    {"threshold", Param::DynThreshold, Conversion::Real},
    {"ratio", Param::DynRatio, Conversion::Real},
    {"attack", Param::DynAttack, Conversion::Real},
    {"release", Param::DynRelease, Conversion::Real},
    {"outgain", Param::DynGain, Conversion::Real},
    {"softknee", Param::DynSoftKnee, Conversion::Switch},
};

constexpr KeyedParam GateKeys[] = {
    {"bypass", Param::GateBypass, Conversion::Switch}, {"thresh", Param::GateThreshold, Conversion::Real},
    {"attack", Param::GateAttack, Conversion::Real},   {"release", Param::GateRelease, Conversion::Real},
    {"hold", Param::GateHold, Conversion::Real},       {"depth", Param::GateDepth, Conversion::Real},
};

constexpr KeyedParam DeEsserKeys[] = {
    {"threshold", Param::DeEsserThreshold, Conversion::Real},
    {"freq", Param::DeEsserFreq, Conversion::Real},
    {"ratio", Param::DeEsserRatio, Conversion::Real},
    {"enabled", Param::DeEsserEnabled, Conversion::OnlyOne},
};

constexpr KeyedParam EqBandKeys[] = {
    {"freq", Param::EqFreq, Conversion::Real},
    {"gain", Param::EqGain, Conversion::Real},
    {"q", Param::EqQ, Conversion::Real},
};

constexpr KeyedParam AuxSendKeys[] = {
    {"value", Param::AuxSendGain, Conversion::Real},
    {"mute", Param::AuxSendMute, Conversion::Switch},
    {"post", Param::AuxSendPrePost, Conversion::Switch},
};

// The position in this list is the slot reported for a band: "b1" is 0, "hpf" is 4 and "lpf" is 5.
// Reordering it would send values to other bands.
constexpr const char* EqBands[] = {"b1", "b2", "b3", "b4", "hpf", "lpf"};

// Effects sends by engine number: the level and the mute.
constexpr Param FxSendLevels[] = {Param::FxReverb, Param::FxDelay, Param::FxChorus, Param::FxRoom};
// Must keep the engine order of FxSendLevels, since channel() indexes both arrays with the same
// number.
constexpr Param FxSendMutes[] = {Param::FxReverbMute, Param::FxDelayMute, Param::FxChorusMute,
                                 Param::FxRoomMute};

// Compares the whole key, case included, and returns null when no row matches. Taking the array by
// reference lets the compiler supply its length.
template <std::size_t N>
const KeyedParam* find(const KeyedParam (&table)[N], const QByteArray& key)
{
    for (const KeyedParam& entry : table) {
        if (key == entry.key) {
            return &entry;
        }
    }
    return nullptr;
}

// Cuts at the first NUL before decoding, so bytes that follow it in the field do not reach the
// QString.
QString text(const QByteArray& field)
{
    const int nul = field.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? field : field.left(nul));
}

// Falls back to 0 for text that does not parse. Where such a value must leave the model alone,
// numeric() is asked first.
double real(const QByteArray& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0.0;
}

// Accepts whole decimal numbers only: "12" gives 12, while "1.0" and "" give 0.
qint64 integer(const QByteArray& value)
{
    bool ok = false;
    const qint64 number = value.toLongLong(&ok, 10);
    return ok ? number : 0;
}

// Unlike integer(), tells a real 0 from unreadable text. On failure *number is overwritten with 0,
// so a caller has to go by the result and not by the number.
bool readInteger(const QByteArray& value, int* number)
{
    bool ok = false;
    *number = value.toInt(&ok, 10);
    return ok;
}

// Writes just the field that belongs to the conversion; the others keep their defaults, so a
// receiver must pick the field by param.
void convert(MixerStripUpdate& update, Conversion conversion, const QByteArray& value)
{
    switch (conversion) {
    case Conversion::Real:
        update.real = real(value);
        break;
    case Conversion::Switch:
        update.on = integer(value) != 0;
        break;
    case Conversion::OnlyOne:
        update.on = integer(value) == 1;
        break;
    case Conversion::Integer:
        update.integer = integer(value);
        break;
    case Conversion::Text:
        update.text = text(value);
        break;
    }
}

// A value that is no finite number is not the mixer's value: the strip keeps its own
// rather than taking 0, a NaN or an infinity. (A number that is no integer still reads 0
// as a switch.)
bool numeric(Conversion conversion, const QByteArray& value)
{
    // Any text is acceptable, an empty one included; the number check below is for the other
    // conversions.
    if (conversion == Conversion::Text) {
        return true;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number);
}

// Leaves the update untouched when the value is refused. Its param then stays None, and the caller
// may still send it, for the notice alone or with nothing to set.
void set(MixerStripUpdate& update, const KeyedParam& entry, const QByteArray& value)
{
    if (!numeric(entry.conversion, value)) {
        return;
    }
    update.param = entry.param;
    convert(update, entry.conversion, value);
}

// Fills the announcement, which is independent of param: an update can carry a setter, a notice,
// both or neither.
void notice(MixerStripUpdate& update, Notice kind, const QString& param, const QByteArray& value)
{
    update.notice = kind;
    update.noticeParam = param;
    update.noticeValue = text(value);
}

// Builds the parameter name for a notice, with a leading dot: "eq" and "bypass" give ".eq.bypass".
QString dotted(const char* group, const QByteArray& key)
{
    return QLatin1Char('.') + QLatin1String(group) + QLatin1Char('.') + QString::fromUtf8(key);
}

// eq.<key>[.<component>]; returns false when the line does nothing.
bool equaliser(MixerStripUpdate& update, const Fields& rest, const QByteArray& value)
{
    // The caller has made sure that at least one word follows "eq".
    const QByteArray& key = rest.at(0);
    if (key == "bypass") {
        update.param = Param::EqBypass;
        update.on = integer(value) != 0;
        notice(update, Notice::EqParam, dotted("eq", key), value);
        return true;
    }
    // These have no Param; they are only announced.
    if (key == "prname" || key == "prmod" || key == "easy") {
        notice(update, Notice::EqParam, dotted("eq", key), value);
        return true;
    }
    for (int band = 0; band < int(std::size(EqBands)); ++band) {
        if (key == EqBands[band]) {
            // A band needs exactly one component after it: "eq.b2" alone or with a further word is
            // dropped.
            if (rest.size() != 2) {
                return false;
            }
            // For "i.3.eq.b2.freq" with value 1000 this sets EqFreq, real 1000 and slot 1, and the
            // notice names ".eq.b2.freq". An unknown component sets nothing but is still
            // announced.
            if (const KeyedParam* entry = find(EqBandKeys, rest.at(1))) {
                set(update, *entry, value);
                update.slot = band;
            }
            notice(update, Notice::EqParam,
                   dotted("eq", key) + QLatin1Char('.') + QString::fromUtf8(rest.at(1)), value);
            return true;
        }
    }
    return false;
}

// dyn.<key> and gate.<key>: a setter for the known keys, the notice for all but the
// preset name and mode.
bool processor(MixerStripUpdate& update, const Fields& rest, const QByteArray& value, const char* group,
               const KeyedParam* table, std::size_t size, Notice kind)
{
    // Serves both the dynamics and the gate; the table comes as pointer and size because the two
    // differ in length.
    const QByteArray& key = rest.at(0);
    if (key == "prname" || key == "prmod") {
        return false;
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (key == table[i].key) {
            set(update, table[i], value);
            break;
        }
    }
    // Reached for unknown keys and refused values too, so the notice can go out with param None.
    notice(update, kind, dotted(group, key), value);
    return true;
}

// The path after the strip's index: [key, ...].
bool channel(MixerStripUpdate& update, const Fields& rest, const QByteArray& value)
{
    // The order of the tests matters: keys in ChannelKeys need no further word and are settled
    // first, then "aux", "instrument", "stereoIndex" and "vca"; the groups after the tail check
    // read a second word.
    const QByteArray& key = rest.at(0);
    if (const KeyedParam* entry = find(ChannelKeys, key)) {
        set(update, *entry, value);
        return true;
    }
    const Fields tail = rest.mid(1);
    if (key == "aux") {
        // The bus number is read straight into slot. If it is not a whole number, returning false
        // discards the whole update, so the overwritten slot goes nowhere.
        if (rest.size() < 3 || !readInteger(rest.at(1), &update.slot)) {
            return false;
        }
        const KeyedParam* entry = find(AuxSendKeys, rest.at(2));
        if (entry) {
            set(update, *entry, value);
        }
        return entry != nullptr;
    }
    if (key == "instrument") {
        notice(update, Notice::Instrument, QString(), value);
        // The same text is given twice, as text and as noticeValue, with param left at None.
        update.text = update.noticeValue;
        return true;
    }
    // Both are announced through integer instead of noticeValue, and set no parameter.
    if (key == "stereoIndex" || key == "vca") {
        update.notice = key == "vca" ? Notice::Vca : Notice::StereoIndex;
        update.integer = integer(value);
        return true;
    }
    // Guards the tail.at(0) reads in the groups below.
    if (tail.isEmpty()) {
        return false;
    }
    if (key == "deesser") {
        if (const KeyedParam* entry = find(DeEsserKeys, tail.at(0))) {
            set(update, *entry, value);
        }
        notice(update, Notice::EqParam, dotted("deesser", tail.at(0)), value);
        return true;
    }
    if (key == "eq") {
        return equaliser(update, tail, value);
    }
    if (key == "dyn") {
        return processor(update, tail, value, "dyn", DynamicsKeys, std::size(DynamicsKeys), Notice::DynParam);
    }
    if (key == "gate") {
        return processor(update, tail, value, "gate", GateKeys, std::size(GateKeys), Notice::GateParam);
    }
    if (key == "fx") {
        int engine = -1;
        // The range check protects the indexing of the two four-entry arrays. The engine is
        // expressed by the Param itself and not by slot: "fx.2.mute" becomes FxChorusMute.
        if (tail.size() < 2 || !readInteger(tail.at(0), &engine) || engine < 0 || engine > 3) {
            return false;
        }
        if (tail.at(1) == "value") {
            update.param = FxSendLevels[engine];
            update.real = real(value);
            return true;
        }
        if (tail.at(1) == "mute") {
            update.param = FxSendMutes[engine];
            update.on = integer(value) != 0;
            return true;
        }
    }
    return false;
}

// Reports a value of one of the four engines. A short path, an engine outside 0 to 3 or a value
// that is no finite number reports nothing from here.
void effectsEngine(const Fields& path, const QByteArray& value, IMixerReplySink& sink, MixerLineOrigin origin)
{
    int index = -1;
    if (path.size() < 3 || !readInteger(path.at(1), &index) || index < 0 || index > 3) {
        return;
    }
    if (!numeric(Conversion::Real, value)) {
        return;
    }
    const QByteArray& param = path.at(2);
    // A type change is reported twice, the model first: "f.1.fxtype" with 3 calls fxModel(3, 1)
    // and then fxParam("fxtype", 1, 3.0).
    if (param == "fxtype") {
        sink.fxModel(int(integer(value)), index, origin);
    }
    sink.fxParam(QString::fromUtf8(param), index, real(value), origin);
}

// Routes by the first word of the path. The caller guarantees three fields, and split() yields at
// least one word even for an empty path, so the three reads at the top are within bounds.
void valueLine(const QByteArray& line, const Fields& fields, IMixerReplySink& sink, MixerLineOrigin origin)
{
    const Fields path = fields.at(1).split('.');
    const QByteArray& kind = path.at(0);
    const QByteArray& value = fields.at(2);

    // The sink gets the raw line here, as it does for the player, and does its own reading.
    if (kind == "var") {
        sink.varCommand(line);
        return;
    }
    // Announced only when the version calls for the warning; other firmware lines pass without a
    // call.
    if (kind == "firmware" && fields.size() == 3) {
        QString version;
        if (MixerReplyParser::firmwareNeedsWarning(text(value), &version)) {
            sink.firmwareWarning(version);
        }
    }
    if (kind == "p") {
        sink.playerCommand(line, origin);
    } else if (kind == "i" || kind == "hw" || kind == "l") {
        MixerStripUpdate update;
        update.origin = origin;
        update.path = fields.at(1);
        update.value = value;
        // The line-in strip takes no index from the path, so index stays 0. Its key is still the
        // third word, as for the inputs.
        if (kind == "l") {
            update.strip = MixerStripUpdate::Strip::LineIn;
        } else if (path.size() < 2 || !readInteger(path.at(1), &update.index)) {
            return;
        }
        // Words 0 and 1 are the kind and the index; the size check gives channel() the non-empty
        // list it relies on.
        if (path.size() >= 3 && channel(update, path.mid(2), value)) {
            sink.strip(update);
        }
    } else if (kind == "m") {
        // Only the exact path "m.mix" counts, and a value that is not finite leaves the master
        // gain as it was.
        if (path.size() == 2 && path.at(1) == "mix" && numeric(Conversion::Real, value)) {
            sink.masterGain(real(value), origin);
        }
    } else if (kind == "mgmask") {
        // The mask is read as unsigned 64-bit, so bit 63 is usable. Unreadable text is dropped
        // instead of becoming 0, which would be a valid mask with no group set.
        bool ok = false;
        const quint64 mask = value.toULongLong(&ok, 10);
        if (ok) {
            sink.masterMuteAll(mask, origin);
        }
    } else if (kind == "f") {
        // The raw line goes to fxChannelParams() first, on looser conditions: two words are
        // enough, and the value is not checked. effectsEngine() then applies its stricter ones.
        if (path.size() >= 2) {
            sink.fxChannelParams(int(integer(path.at(1))), line, origin);
            effectsEngine(path, value, sink, origin);
        }
    } else if (kind == "a") {
        if (path.size() >= 3) {
            // The control is every word after the bus's index, as the line's path names it.
            sink.auxChannel(int(integer(path.at(1))), QString::fromUtf8(path.mid(2).join('.')), text(value),
                            origin);
        }
    }
}

// Delivers the content of a preset if the answer is complete and of a known kind, then reports the
// read as answered.
void readPreset(const Fields& fields, IMixerReplySink& sink)
{
    if (fields.size() >= 4) {
        // Pairs the wire's kind with the sink's; the four effects kinds share one PresetData
        // value.
        static const struct
        {
            const char* kind;
            IMixerReplySink::PresetData data;
        } kinds[] = {
            {"ch", IMixerReplySink::PresetData::Channel},
            {"eqch", IMixerReplySink::PresetData::Equaliser},
            {"dynch", IMixerReplySink::PresetData::Dynamics},
            {"gate", IMixerReplySink::PresetData::Gate},
            {"fxrev", IMixerReplySink::PresetData::Effects},
            {"fxdel", IMixerReplySink::PresetData::Effects},
            {"fxcho", IMixerReplySink::PresetData::Effects},
            {"fxroom", IMixerReplySink::PresetData::Effects},
        };
        // Lowered because the table is in lower case, so "CH" and "ch" both match.
        const QByteArray kind = fields.at(1).toLower();
        const QByteArray& name = fields.at(2);
        for (const auto& entry : kinds) {
            if (kind == entry.kind) {
                // The name carries a two-character prefix that is cut off; "f:" also sets the last
                // argument. "f:Hall" is passed on as "Hall" with true.
                sink.presetData(entry.data, text(name.mid(2)), text(fields.at(3)), name.startsWith("f:"));
                break;
            }
        }
    }
    // Outside the checks on purpose: an answer that is too short or of an unknown kind must still
    // end the wait for it, since an open read holds back the next.
    sink.presetReadAnswered();
}

// Converts the fields from the given position on. With 0 the command word itself is the first
// entry, which the track and play list sinks receive.
QStringList texts(const Fields& fields, int from)
{
    QStringList list;
    list.reserve(fields.size() - from);
    for (int i = from; i < fields.size(); ++i) {
        list.append(text(fields.at(i)));
    }
    return list;
}

} // namespace

// Text that is not three whole numbers, a dash and a model gives false and leaves *version alone.
// Otherwise *version is written whatever the result, so only the return value tells whether to
// warn.
bool MixerReplyParser::firmwareNeedsWarning(const QString& value, QString* version)
{
    const QStringList parts = value.split(QLatin1Char('-'));
    if (parts.size() < 2 || parts.at(0).isEmpty()) {
        return false;
    }
    const QStringList numbers = parts.at(0).split(QLatin1Char('.'));
    if (numbers.size() != 3) {
        return false;
    }
    int major = 0;
    int build = 0;
    bool ok[3] = {};
    major = numbers.at(0).toInt(&ok[0]);
    // The middle number must parse, yet it plays no part in the decision.
    numbers.at(1).toInt(&ok[1]);
    build = numbers.at(2).toInt(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2]) {
        return false;
    }
    const int threshold = parts.at(1) == QLatin1String("rivoc") ? 6904 : 6445;
    if (version) {
        *version = parts.at(0);
    }
    // The threshold itself still warns: "1.0.6904-rivoc" does, "1.0.6905-rivoc" does not. A major
    // number of 0 warns at any build.
    return major <= 0 || build <= threshold;
}

void MixerReplyParser::parse(const QByteArray& line, IMixerReplySink& sink, MixerLineOrigin origin)
{
    // Matching with the separator keeps a longer word from being taken for a shorter one, and
    // ensures that fields.at(1) exists in the branches that use it.
    const auto starts = [&line](MixerWord word) { return line.startsWith(mixerWordLead(word)); };
    // Dropped before the split, which would be wasted work for lines nobody reads here.
    if (starts(MixerWord::SnapshotList) || starts(MixerWord::Spectrum)) {
        return;
    }
    const Fields fields = line.split('^');
    if (starts(MixerWord::Meters)) {
        sink.meterFrame(fields.at(1));
    } else if (starts(MixerWord::PresetList)) {
        sink.presetNameList(text(fields.at(1)), texts(fields, 2));
    } else if (starts(MixerWord::ReadPreset)) {
        readPreset(fields, sink);
    } else if (starts(MixerWord::PlayListTracks)) {
        sink.tracks(texts(fields, 0));
    } else if (starts(MixerWord::PlayLists)) {
        sink.playLists(texts(fields, 0));
    } else if (line.startsWith(mixerWordSpelling(MixerWord::UpdatePlayList))) {
        // This word and UsbMounts are matched without the separator, so they are recognised with
        // or without fields.
        sink.updatePlayList();
    } else if (starts(MixerWord::Message) && fields.at(1).startsWith("$MOUNT")) {
        sink.usbMounted(line);
    } else if (starts(MixerWord::Message) && fields.at(1).startsWith("$UNMOUNT")) {
        sink.usbUnmounted(line);
    } else if (line.startsWith(mixerWordSpelling(MixerWord::UsbMounts))) {
        sink.usbMounts(line);
    } else if (starts(MixerWord::Message) && fields.at(1).startsWith("[IONEXA]")) {
        // "MSG^[IONEXA].2:Box" splits at the dot into "2:Box" and at the colon into number 2 and
        // name "Box". Without a dot or a colon nothing is reported.
        const Fields parts = fields.at(1).split('.');
        if (parts.size() >= 2) {
            const Fields pieces = parts.at(1).split(':');
            if (pieces.size() >= 2) {
                sink.ioNexaDevice(int(integer(pieces.at(0))), text(pieces.at(1)));
            }
        }
    } else if (fields.size() >= 3) {
        // Has to come last: preset and track lists can have three fields too and would otherwise
        // be read as values.
        valueLine(line, fields, sink, origin);
    }
}

} // namespace Nestra
