#pragma once

#include <QAbstractListModel>
#include <QColor>

#include <array>

namespace Nestra {

// The picture of a 31-band graphic equaliser for the screen that draws and edits it: one
// row per bar with its gain and its fixed colour, a flatness test and the screen's two
// flags. Nothing of it is exchanged with the mixer.
class GraphicEQModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool isBypassed READ isBypassed WRITE setIsBypassed NOTIFY bypassedChanged)
    Q_PROPERTY(bool doDraw READ doDraw WRITE setDoDraw NOTIFY doDrawChanged)
    Q_PROPERTY(bool isFlat READ isFlat NOTIFY isFlatChanged)

public:
    static constexpr int BarCount = 31;
    enum Role
    {
        GainRole = Qt::UserRole + 1,
        BarColorRole,
    };

    explicit GraphicEQModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A bar's gain; 0 for a bar outside 0-30.
    Q_INVOKABLE double gainAt(int bar) const;
    // Bars outside 0-30 are ignored.
    Q_INVOKABLE void setGainAtBar(int x, double gain);
    Q_INVOKABLE void flattenAll();
    // Every gain equals 0 exactly.
    bool isFlat() const;
    static QColor barColor(int bar);

    // Stored and announced on every write.
    void setIsBypassed(bool val);
    bool isBypassed() const { return m_bypassed; }
    void setDoDraw(bool val);
    bool doDraw() const { return m_doDraw; }

signals:
    void bypassedChanged();
    void doDrawChanged();
    void isFlatChanged();

private:
    std::array<double, BarCount> m_gains{};
    bool m_bypassed = false;
    bool m_doDraw = false;
};

} // namespace Nestra
