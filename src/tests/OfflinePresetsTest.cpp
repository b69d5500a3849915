/*
 * Checks the built-in presets through the two text replies that OfflinePresets produces: a list of
 * names for a kind, and the content of one preset. The main test feeds each name from a list back
 * into the lookup, so the list and the stored presets must agree. The other test covers names and
 * kinds that must yield an empty result and an error text.
 */
#include "MixerLink/OfflinePresets.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

using namespace Nestra;

namespace {

// The order matters, as it is compared with the order of the keys in the preset text: 5 tone keys,
// 4 bands of 3 parameters and 8 dynamics keys, 25 in all.
QStringList channelKeys()
{
    QStringList keys{".eq.easy", ".eq.bass", ".eq.mid", ".eq.treble", ".eq.hpf.freq"};
    for (const char* band : {"b1", "b2", "b3", "b4"}) {
        for (const char* param : {"freq", "q", "gain"}) {
            keys.append(QStringLiteral(".eq.%1.%2").arg(QLatin1String(band), QLatin1String(param)));
        }
    }
    keys << ".dyn.gate"
         << ".dyn.threshold"
         << ".dyn.gain"
         << ".dyn.ratio"
         << ".dyn.softknee"
         << ".dyn.attack"
         << ".dyn.outgain"
         << ".dyn.release";
    return keys;
}

} // namespace

TEST(OfflinePresetsTest, EveryKindListsItsFactoryPresetsAndHoldsEachOne)
{
    const QStringList effectKeys{".par1", ".par2", ".par3", ".par4", ".par5", ".par6"};
    const struct
    {
        const char* kind;
        int count;
        QStringList keys;
    } kinds[] = {{"ch", 25, channelKeys()},
                 {"fxcho", 6, effectKeys},
                 {"fxdel", 8, effectKeys},
                 {"fxrev", 14, effectKeys},
                 {"fxroom", 9, effectKeys}};
    for (const auto& k : kinds) {
        const QString kind = QString::fromLatin1(k.kind);
        SCOPED_TRACE(k.kind);
        QString error;
        const QByteArray list = OfflinePresets::presetList(kind, &error);
        ASSERT_FALSE(list.isEmpty()) << error.toStdString();
        EXPECT_FALSE(list.endsWith('\n'));
        QList<QByteArray> fields = list.split('^');
        // Taking off the two header fields leaves just the preset entries, so the size can be
        // compared with the expected count.
        EXPECT_EQ(fields.takeFirst(), "PRESETLIST");
        EXPECT_EQ(fields.takeFirst(), kind.toLatin1());
        ASSERT_EQ(fields.size(), k.count);
        // Plain byte order, in which capital letters sort before small ones.
        EXPECT_TRUE(std::is_sorted(fields.cbegin(), fields.cend()));

        for (const QByteArray& entry : fields) {
            ASSERT_TRUE(entry.startsWith("f:"));
            const QString name = QString::fromUtf8(entry.mid(2));
            const QByteArray preset = OfflinePresets::preset(kind, name, &error);
            ASSERT_FALSE(preset.isEmpty()) << error.toStdString();
            // For kind "ch" and a preset named X the reply starts with READPRESET^ch^f:X^ and the
            // rest is JSON.
            const QByteArray head = "READPRESET^" + kind.toLatin1() + "^f:" + name.toUtf8() + '^';
            ASSERT_TRUE(preset.startsWith(head)) << preset.constData();
            const QByteArray json = preset.mid(head.size());
            EXPECT_FALSE(json.contains('\n'));
            const QJsonObject values = QJsonDocument::fromJson(json).object();
            // Keys in the listed order, each a real between 0 and 1.
            QStringList keysInOrder;
            // QJsonObject sorts its keys, so the stored order has to be read from the raw text.
            QRegularExpressionMatchIterator matches =
                QRegularExpression(QStringLiteral("\"([^\"]+)\":")).globalMatch(QString::fromUtf8(json));
            while (matches.hasNext()) {
                keysInOrder.append(matches.next().captured(1));
            }
            EXPECT_EQ(keysInOrder, k.keys) << name.toStdString();
            for (const QString& key : k.keys) {
                const QJsonValue value = values.value(key);
                EXPECT_TRUE(value.isDouble() && value.toDouble() >= 0.0 && value.toDouble() <= 1.0)
                    << name.toStdString() << key.toStdString();
            }
        }
    }
}

TEST(OfflinePresetsTest, NamesThatAreNotPlainNamesAreNotLookedUp)
{
    for (const char* name : {"../ch/Piano", "ch/Piano", "", ".."}) {
        QString error;
        EXPECT_TRUE(OfflinePresets::preset(QStringLiteral("ch"), QString::fromUtf8(name), &error).isEmpty());
        EXPECT_TRUE(error.contains(QStringLiteral("not a plain name"))) << name;
    }
    QString error;
    // A well-formed kind without presets fails differently: the error names the resource path of
    // its list.
    EXPECT_TRUE(OfflinePresets::presetList(QStringLiteral("eqch"), &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral(":/Presets/eqch/PresetList.txt")));
}
