// A model's snapshot by its properties: which properties it holds, and that restoring it writes
// every saved value back (false and 0 included) except an empty text.

#include "Model/parameters/Serializable.h"

#include <QObject>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// A model whose properties each meet a different rule of the selection: shown has no setter,
// transient is not stored, peer is an object pointer and meter is left out by name.
class Sample : public QObject, public Nestra::Serializable
{
    Q_OBJECT
    Q_PROPERTY(bool enabled MEMBER m_enabled)
    Q_PROPERTY(int count MEMBER m_count)
    Q_PROPERTY(double level MEMBER m_level)
    Q_PROPERTY(QString label MEMBER m_label)
    Q_PROPERTY(QString shown READ shown CONSTANT)
    Q_PROPERTY(int transient MEMBER m_transient STORED false)
    Q_PROPERTY(QObject* peer MEMBER m_peer)
    Q_PROPERTY(double meter MEMBER m_meter)

public:
    // QObject itself declares objectName as writable and stored, so only its name here keeps it
    // out.
    static inline const QStringList Excluded = {"objectName", "meter"};

    QVariant serialize() const override
    {
        QVariantMap map;
        qobject2qvariant(this, map, allPropertiesBut(Excluded));
        return map;
    }
    void deserialize(const QVariant& value) override
    {
        qvariant2qobject(value.toMap(), this, allPropertiesBut(Excluded));
    }

    QString shown() const { return QStringLiteral("shown"); }

    bool m_enabled = true;
    int m_count = 7;
    double m_level = -3.5;
    QString m_label = QStringLiteral("Stage");
    int m_transient = 1;
    QObject* m_peer = nullptr;
    double m_meter = -60.0;
};

TEST(Serializable, TheSnapshotHoldsTheWritableStoredValuePropertiesInDeclarationOrder)
{
    Sample sample;
    EXPECT_EQ(sample.allPropertiesBut(Sample::Excluded), (QStringList{"enabled", "count", "level", "label"}));
    // With nothing excluded by name, objectName comes first, as the base class's properties
    // precede Sample's own, and meter returns. The other three stay out whatever the list says.
    EXPECT_EQ(Nestra::Serializable::allPropertiesBut(&sample, {}),
              (QStringList{"objectName", "enabled", "count", "level", "label", "meter"}));

    const QVariantMap saved = sample.serialize().toMap();
    // QVariantMap sorts by key, so the declaration order checked above is lost here.
    EXPECT_EQ(saved.keys(), (QStringList{"count", "enabled", "label", "level"}));
    EXPECT_EQ(saved.value("level").toDouble(), -3.5);
}

TEST(Serializable, RestoringWritesFalseAndZeroButNotAnEmptyText)
{
    struct Case
    {
        const char* key;
        QVariant saved;
        QVariant expected;
    };
    // The expected values of the refused keys are Sample's initial ones, so a write that slipped
    // through would show: transient would read 5 instead of 1.
    const Case cases[] = {
        {"enabled", false, false},
        {"enabled", QVariant("false"), false},
        {"count", 0, 0},
        {"level", 0.0, 0.0},
        {"label", QString(), QStringLiteral("Stage")},
        {"label", QStringLiteral(""), QStringLiteral("Stage")},
        {"label", QStringLiteral("Front"), QStringLiteral("Front")},
        {"objectName", QStringLiteral("renamed"), QString()},
        {"shown", QStringLiteral("other"), QStringLiteral("shown")},
        {"transient", 5, 1},
        {"meter", 0.0, -60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Sample sample;
        // Calling setProperty with an undeclared name would create a dynamic property. The extra
        // key therefore has to be skipped, or the last check would find a valid value.
        sample.deserialize(QVariantMap{{c.key, c.saved}, {"unknown", 3}});
        EXPECT_EQ(sample.property(c.key), c.expected);
        EXPECT_FALSE(sample.property("unknown").isValid());
    }
}

TEST(Serializable, ASnapshotRestoresAnotherModelAndANonMapChangesNothing)
{
    Sample source;
    source.m_enabled = false;
    source.m_count = 0;
    source.m_level = 0.0;
    Sample target;
    target.deserialize(source.serialize());
    EXPECT_FALSE(target.m_enabled);
    EXPECT_EQ(target.m_count, 0);
    EXPECT_EQ(target.m_level, 0.0);
    EXPECT_EQ(target.m_label, "Stage");

    // Neither value converts to a map, so toMap gives an empty one and there is no key to restore.
    target.deserialize(QVariant(42));
    target.deserialize(QVariant(QStringList{"enabled"}));
    EXPECT_FALSE(target.m_enabled);
    EXPECT_EQ(target.m_count, 0);
}

} // namespace

#include "SerializableTest.moc"
