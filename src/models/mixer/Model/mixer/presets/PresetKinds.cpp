/*
 * Builds a JSON object for each known preset kind, with that kind's parameter keys, and looks up
 * the factory preset names offered for an instrument type. The key lists are plain constants that
 * buildTemplate joins through a TemplateBuilder. The first call of templateFor runs buildTemplate
 * for each entry of TemplateKinds and keeps the results in a hash, from which that call and later
 * ones are answered. A new kind with keys therefore needs both a branch in buildTemplate and an
 * entry in TemplateKinds; with the branch alone, templateFor still answers with an empty object.
 */
#include "Model/mixer/presets/PresetKinds.h"

#include <QHash>
#include <QJsonValue>

#include <initializer_list>

namespace Nestra {

namespace {

using Keys = std::initializer_list<const char*>;

// An initializer_list only refers to its elements. These lists stay valid because the array behind
// a namespace-scope list lives as long as the list itself. The three Channel lists share no key
// and together give the "ch" template 22 + 7 + 7 = 36 keys.
const Keys ChannelEqKeys{".eq.linked",  ".eq.bypass",  ".eq.prname",  ".eq.prmod",    ".eq.easy",
                         ".eq.bass",    ".eq.mid",     ".eq.treble",  ".eq.lpf.freq", ".eq.hpf.freq",
                         ".eq.b1.freq", ".eq.b1.q",    ".eq.b1.gain", ".eq.b2.freq",  ".eq.b2.q",
                         ".eq.b2.gain", ".eq.b3.freq", ".eq.b3.q",    ".eq.b3.gain",  ".eq.b4.freq",
                         ".eq.b4.q",    ".eq.b4.gain"};
const Keys ChannelDynKeys{".dyn.threshold", ".dyn.gain",    ".dyn.ratio",  ".dyn.softknee",
                          ".dyn.attack",    ".dyn.outgain", ".dyn.release"};
const Keys ChannelGateKeys{".gate.enabled", ".gate.bypass",  ".gate.thresh", ".gate.attack",
                           ".gate.hold",    ".gate.release", ".gate.depth"};
// Differs from ChannelDynKeys in one key: ".dyn.bypass" stands here in place of ".dyn.gain".
const Keys DynBlockKeys{".dyn.bypass", ".dyn.threshold", ".dyn.ratio",  ".dyn.softknee",
                        ".dyn.attack", ".dyn.outgain",   ".dyn.release"};
// The de-esser's four keys belong to this list, so an "eqch" preset carries them along with the
// equaliser bands.
const Keys EqBlockKeys{".eq.linked",    ".eq.bypass",         ".eq.prname",    ".eq.prmod",
                       ".eq.easy",      ".eq.lpf.freq",       ".eq.hpf.freq",  ".eq.b1.freq",
                       ".eq.b1.q",      ".eq.b1.gain",        ".eq.b2.freq",   ".eq.b2.q",
                       ".eq.b2.gain",   ".eq.b3.freq",        ".eq.b3.q",      ".eq.b3.gain",
                       ".eq.b4.freq",   ".eq.b4.q",           ".eq.b4.gain",   ".deesser.enabled",
                       ".deesser.freq", ".deesser.threshold", ".deesser.ratio"};
// Unlike the whole-channel gate list, this one has no ".gate.enabled", so a gate preset's template
// does not hold that key.
const Keys GateBlockKeys{".gate.bypass", ".gate.thresh", ".gate.depth",
                         ".gate.attack", ".gate.hold",   ".gate.release"};
const Keys EffectsKeys{".par1", ".par2", ".par3", ".par4", ".par5", ".par6"};
const Keys MainDynKeys{".dyn.threshold", ".dyn.gain",    ".dyn.ratio",   ".dyn.softknee",
                       ".dyn.attack",    ".dyn.outgain", ".dyn.release", ".dyn.prname"};
const Keys MainRembaKeys{".remba.enabled",  ".remba.fmode", ".remba.cmode",    ".remba.numtotal",
                         ".remba.numfixed", ".remba.logic", ".remba.livelift", ".remba.sensitivity"};
// The band gains are not listed here: the "chm" branch adds them with numbered().
const Keys MainEqKeys{".eq.linked", ".eq.bypass", ".eq.prname", ".eq.prmod", ".tempo"};
const Keys MainGateKeys{".gate.enabled", ".gate.bypass", ".gate.thresh", ".gate.attack", ".gate.hold",
                        ".gate.release", ".gate.depth",  ".gate.prname", ".gate.prmod"};
// One link key, then the same six settings for the left and the right side: 13 keys.
const Keys MainDynSideKeys{".dyn.linked",   ".dyn.l.threshold", ".dyn.l.ratio",   ".dyn.l.softknee",
                           ".dyn.l.attack", ".dyn.l.release",   ".dyn.l.outgain", ".dyn.r.threshold",
                           ".dyn.r.ratio",  ".dyn.r.softknee",  ".dyn.r.attack",  ".dyn.r.release",
                           ".dyn.r.outgain"};
const Keys AmpKeys{".fervox.amp",   ".fervox.bass", ".fervox.cab",   ".fervox.gain",
                   ".fervox.level", ".fervox.mid",  ".fervox.treble"};
// These keys have no leading dot, unlike the parameter keys above, which are written as suffixes.
const Keys InterfaceKeys{"drawRate",
                         "disableRetina",
                         "disableScaling",
                         "disableShadows",
                         "disableVUghost",
                         "disableVUpeak",
                         "patterned",
                         "lanes",
                         "mediaFirst",
                         "disableVUs",
                         "disableVUs2",
                         "pinSlideOut",
                         "pinSlideOutX",
                         "kinetic",
                         "oneFingerScroll",
                         "dimVUs",
                         "vuquantise",
                         "currentViewGroup",
                         "nudge",
                         "lang",
                         "sync",
                         "sync_id",
                         "master_pass",
                         "masterLock",
                         "moremeportrait",
                         "f1func",
                         "f2func",
                         "viewGroups",
                         "me",
                         "meout",
                         "perm_name",
                         "perm_lock"};
const Keys InterfacePermissionKeys{"perm_mvol",  "perm_mfx",      "perm_shows",
                                   "perm_media", "perm_patching", "perm_config"};

// Bands are numbered from 0, so the last key ends in 30.
constexpr int PeakBands = 31;
// Numbered from 1, so the keys run from "perm_aux1" to "perm_aux16".
constexpr int AuxPermissions = 16;

// Collects keys into one object. Both adding methods return the builder itself, so calls can be
// chained, and a key added twice stays a single entry because insert() replaces the earlier value.
class TemplateBuilder
{
public:
    TemplateBuilder& keys(Keys keys)
    {
        for (const char* key : keys) {
            // The match is on the whole key, so ".eq.hpf.freq" and the band frequencies stay null.
            // Null is stored as a value: the key is present in the object, which is how a template
            // shows that the kind has it.
            m_object.insert(QLatin1String(key), key == QLatin1String(".eq.lpf.freq")
                                                    ? QJsonValue(1.0)
                                                    : QJsonValue(QJsonValue::Null));
        }
        return *this;
    }
    // Numbered keys: pattern with "%1" for 0 .. count - 1 (or first .. first + count - 1).
    TemplateBuilder& numbered(std::initializer_list<const char*> patterns, int count, int first = 0)
    {
        // With count 31 and first 0, ".eq.peak.l.%1" gives ".eq.peak.l.0" to ".eq.peak.l.30"; with
        // count 16 and first 1 the numbers run from 1 to 16.
        for (int n = first; n < first + count; ++n) {
            for (const char* pattern : patterns) {
                m_object.insert(QString::fromLatin1(pattern).arg(n), QJsonValue(QJsonValue::Null));
            }
        }
        return *this;
    }
    QJsonObject object() const { return m_object; }

private:
    QJsonObject m_object;
};

// Kinds are compared exactly, case included, and one branch at most applies. Kinds that share a
// branch get equal templates, as the four effects kinds do.
QJsonObject buildTemplate(const QString& kind)
{
    TemplateBuilder t;
    if (kind == QLatin1String("ch")) {
        t.keys(ChannelEqKeys).keys(ChannelDynKeys).keys(ChannelGateKeys);
    } else if (kind == QLatin1String("chm")) {
        t.keys(MainDynKeys).keys(MainRembaKeys).keys(MainEqKeys).keys(MainGateKeys);
        // Adds 2 x 31 = 62 keys to the 8 + 8 + 5 + 9 = 30 from the lists, so "chm" ends up with
        // 92.
        t.numbered({".eq.peak.l.%1", ".eq.peak.r.%1"}, PeakBands);
    } else if (kind == QLatin1String("ferv")) {
        t.keys(AmpKeys);
    } else if (kind == QLatin1String("dynaux") || kind == QLatin1String("dynch")) {
        t.keys(DynBlockKeys);
    } else if (kind == QLatin1String("dynm")) {
        t.keys(MainDynSideKeys);
    } else if (kind == QLatin1String("eqaux")) {
        // A single set of bands with no left and right, and neither a link nor a bypass key.
        t.numbered({".eq.peak.%1"}, PeakBands);
    } else if (kind == QLatin1String("eqch")) {
        t.keys(EqBlockKeys);
    } else if (kind == QLatin1String("eqm")) {
        // The list written in place lives until the end of this statement, long enough for keys()
        // to copy its names into the object.
        t.keys({".eq.linked", ".eq.bypass"}).numbered({".eq.peak.l.%1", ".eq.peak.r.%1"}, PeakBands);
    } else if (kind == QLatin1String("fxcho") || kind == QLatin1String("fxdel") ||
               kind == QLatin1String("fxrev") || kind == QLatin1String("fxroom")) {
        t.keys(EffectsKeys);
    } else if (kind == QLatin1String("gateaux") || kind == QLatin1String("gatech")) {
        t.keys(GateBlockKeys);
    } else if (kind == QLatin1String("ux")) {
        t.keys(InterfaceKeys).numbered({"perm_aux%1"}, AuxPermissions, 1).keys(InterfacePermissionKeys);
    }
    // "data" and unknown kinds: no keys.
    return t.object();
}

// The kinds that have a template of their own keys.
const Keys TemplateKinds{"ch",  "chm",   "ferv",  "dynaux", "dynch",  "dynm",    "eqaux",  "eqch",
                         "eqm", "fxcho", "fxdel", "fxrev",  "fxroom", "gateaux", "gatech", "ux"};

// One row of the offer table. The order of the names is the order in which they are handed out.
struct Offer
{
    int instrumentType;
    Keys names;
};

// Types 1 to 12 have one row each. The empty row of type 12 matters: that type is found and
// offered no names, whereas a type without a row, such as 13, is reported as not found. A name may
// stand in several rows, as "Acoustic 1" does for types 3, 8 and 11.
const Offer Offers[] = {
    {1, {"Drums OH", "Tom Tom", "Hi Hat", "Snare Drum 1", "Snare Drum 2", "Kick Drum"}},
    {2, {"Bass Gtr", "Vtg Bass Gtr"}},
    {3, {"Acoustic 1", "Acoustic 2", "Electric Gtr"}},
    {4, {"Female Vocal 1", "Female Vocal 2", "Male Vocal 1", "Male Vocal 2", "BG Vocals"}},
    {5, {"Piano", "Synthesizer"}},
    {6, {"Brass 1", "Brass 2"}},
    {7, {"Female Vocal 1", "Female Vocal 2", "Male Vocal 1", "Male Vocal 2"}},
    {8, {"Acoustic 1", "Acoustic 2"}},
    {9, {"Hi Hat", "Tom Tom"}},
    {10, {"Synthesizer"}},
    {11,
     {"Acoustic 1", "Acoustic 2", "Female Vocal 1", "Female Vocal 2", "Male Vocal 1", "Male Vocal 2",
      "Synthesizer"}},
    {12, {}},
};

} // namespace

QJsonObject PresetKinds::templateFor(const QString& kind)
{
    // Every preset of a kind starts from the same template: each is built once, the first
    // time any is asked for, and handed out shared (a preset copies it when it writes).
    static const QHash<QString, QJsonObject> templates = [] {
        // Filled inside the initialiser of a local static, which C++ runs once even when several
        // threads arrive together. The hash is const afterwards, so lookups cannot add to it.
        QHash<QString, QJsonObject> built;
        for (const char* known : TemplateKinds) {
            const QString name = QString::fromLatin1(known);
            built.insert(name, buildTemplate(name));
        }
        return built;
    }();
    // A kind that is not in the hash gets a default-constructed object, which is empty.
    return templates.value(kind);
}

// The names list must exist whenever the type has a row, since it is written through without a
// check.
bool PresetKinds::offeredFactoryNames(int instrumentType, QStringList* names)
{
    for (const Offer& offer : Offers) {
        if (offer.instrumentType == instrumentType) {
            // Cleared only once the row is found: a true result replaces whatever the list held,
            // while a false one leaves the caller's list as it was.
            names->clear();
            for (const char* name : offer.names) {
                names->append(QString::fromLatin1(name));
            }
            return true;
        }
    }
    return false;
}

} // namespace Nestra
