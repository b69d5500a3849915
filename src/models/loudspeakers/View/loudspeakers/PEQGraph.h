#pragma once

#include "View/cpp/Graph.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace Nestra {

class DeviceSV;
class EqModel;
class GroupModel;

// The response of a parametric equaliser (EqModel) on the plot base, edited by dragging one
// knob per band. Each shown band is drawn as a filled hump between 0 dB and its curve (the
// selected band brighter), the composite of the shown bands as an outline, and a 0 dB line.
// Across: 20 Hz to 20 kHz, logarithmic. Up: ±24 dB, or ±20 dB for a mixer strip's equaliser.
//
// Knobs are items made from the knob component "qrc:/qml/controls/Knob.qml", one per band; a
// knob's drag changes the selected band's frequency and gain, a change the model reports moves
// and shows or hides the knob. A band at 0 dB has its knob hidden unless it is selected. The
// knobs come from the engine of the graph's own QML context: a graph outside one has none.
// Placing knobs leaves the unsaved-changes mark of the context's application state ("appState")
// as it was.
//
// Without a bound model the graph shows its own empty model. Bound models and the group are
// not owned (guarded). GUI thread, except the drawing on the scene graph's render thread while
// the GUI thread is blocked.
class PEQGraph : public Graph
{
    Q_OBJECT
    Q_PROPERTY(bool isButton READ isButton WRITE setIsButton)
    Q_PROPERTY(Nestra::EqModel* eqModel READ eqModel WRITE setEqModel NOTIFY eqModelChanged)
    Q_PROPERTY(Nestra::GroupModel* groupModel READ groupModel WRITE setGroupModel NOTIFY groupModelChanged)
    Q_PROPERTY(int horizontalDivisions READ horizontalDivisions WRITE setHorizontalDivisions NOTIFY
                   horizontalDivisionsChanged)
    Q_PROPERTY(QColor curveColor READ curveColor WRITE setCurveColor NOTIFY curveColorChanged)
    Q_PROPERTY(QColor darkerColor READ darkerColor WRITE setDarkerColor NOTIFY darkerColorChanged)
    Q_PROPERTY(QColor compCurveColor READ compCurveColor WRITE setCompCurveColor NOTIFY compositeColorChanged)
    Q_PROPERTY(int curBand READ curBand WRITE setCurBand NOTIFY curBandChanged)
    Q_PROPERTY(double curNormGain READ curNormGain WRITE setCurNormGain NOTIFY curNormGainChanged)
    Q_PROPERTY(double curNormFreq READ curNormFreq WRITE setCurNormFreq NOTIFY curNormFreqChanged)
    Q_PROPERTY(double curNormQ READ curNormQ WRITE setCurNormQ NOTIFY curNormQChanged)
    Q_PROPERTY(QString curQString READ curQString NOTIFY curNormQChanged)
    Q_PROPERTY(
        double curInternalGain READ curInternalGain WRITE setCurInternalGain NOTIFY curInternalGainChanged)
    Q_PROPERTY(
        double curInternalFreq READ curInternalFreq WRITE setCurInternalFreq NOTIFY curInternalFreqChanged)
    Q_PROPERTY(double curInternalFilterType READ curInternalFilterType WRITE setCurInternalFilterType NOTIFY
                   curInternalFilterTypeChanged)
    Q_PROPERTY(int numActiveKnobs READ numActiveKnobs NOTIFY numActiveKnobsChanged)
    Q_PROPERTY(bool isBypassed READ isBypassed WRITE setIsBypassed NOTIFY isBypassedChanged)
    Q_PROPERTY(bool simpleComposite READ simpleComposite WRITE setSimpleComposite)
    Q_PROPERTY(double visibleRatio READ visibleRatio WRITE setVisibleRatio NOTIFY visibleRatioChanged)

public:
    enum MyType
    {
        MyFirst = 0,
        MySecond = 1
    };
    Q_ENUM(MyType)

    static constexpr const char* KnobComponent = "qrc:/qml/controls/Knob.qml";
    // Values a column of the table holds: the bands', the model's composite, the drawn one.
    static constexpr int ColumnEntries = 10;
    using Column = std::array<float, ColumnEntries>;

    explicit PEQGraph(QQuickItem* parent = nullptr);
    ~PEQGraph() override;

    bool isButton() const { return m_isButton; }
    void setIsButton(bool value) { m_isButton = value; }
    // The bound model; null once it is gone.
    EqModel* eqModel() const;
    GroupModel* groupModel() const;
    // The most columns a curve is drawn with (a graph wider than any screen).
    static constexpr int MaxHorizontalDivisions = 16384;
    int horizontalDivisions() const { return m_horizontalDivisions; }
    QColor curveColor() const { return m_curveColor; }
    void setCurveColor(const QColor& color) { m_curveColor = color; }
    QColor darkerColor() const { return m_darkerColor; }
    void setDarkerColor(const QColor& color) { m_darkerColor = color; }
    QColor compCurveColor() const { return m_compCurveColor; }
    void setCompCurveColor(const QColor& color) { m_compCurveColor = color; }
    int curBand() const;
    double curNormGain() const;
    double curNormFreq() const;
    double curNormQ() const;
    QString curQString() const;
    double curInternalGain() const { return m_curInternalGain; }
    void setCurInternalGain(double value);
    double curInternalFreq() const { return m_curInternalFreq; }
    void setCurInternalFreq(double value);
    double curInternalFilterType() const { return m_curInternalFilterType; }
    void setCurInternalFilterType(double value);
    int numActiveKnobs() const;
    bool isBypassed() const { return m_isBypassed; }
    void setIsBypassed(bool value);
    bool simpleComposite() const { return m_simpleComposite; }
    // True hides every knob.
    void setSimpleComposite(bool value);
    double visibleRatio() const { return m_visibleRatio; }
    void setVisibleRatio(double value);

    const QList<QPointer<QQuickItem>>& knobs() const { return m_knobs; }
    const std::vector<Column>& columns() const { return m_columns; }
    // Fills the column table from the model as the drawing does; false when nothing would be
    // drawn beyond background and grid.
    bool computeColumns();
    // The first band below the model's band count whose knob is shown; -1 for none.
    int defaultBand() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

    Q_INVOKABLE void setInternalParamsFromKnobPos(int n, double x, double y);
    Q_INVOKABLE void requestUpdatedValues(int) {}
    Q_INVOKABLE void onGainChanged(int n, float amount);
    Q_INVOKABLE void onQChanged(int n, float amount);
    Q_INVOKABLE void onFreqChanged(int n, float amount);

public slots:
    // Shows the first hidden knob at a press within 1.5 dB of the 0 dB line and selects it;
    // null elsewhere or when every knob is shown.
    QQuickItem* addKnobAtPos(double x, double y);
    double bandGain(int n) const;
    double bandFreq(int n) const;
    double bandQ(int n) const;
    void setKnobsForModel();
    void repostionKnobsForModel();
    void flattenCurBand();
    void flattenAll();
    void updateKnobsAndParameters();
    void modelHasReportedEqBypassedChange();
    void modelHasReportedGroupBypassedChange();
    void setEqModel(Nestra::EqModel* model);
    void setGroupModel(Nestra::GroupModel* group);
    void appendKnob(QQuickItem* knob);
    void flattenBand(int index);
    void setCurBand(int band);
    void setCurrentKnob(int n) { setCurBand(n); }
    void redoKnob(int band);
    void modelHasReportedFreqChange(int band);
    void modelHasReportedGainChange(int band);
    void modelHasReportedQChange(int band);
    void modelHasReportedFilterTypeChange(int band);
    void bypassAll(bool bypass);
    void setFilterType(double val);
    void setCurNormFreq(double f);
    void setCurNormGain(double g);
    void setCurNormQ(float q);
    void deletingGroupModel() { setGroupModel(nullptr); }
    void deletingEqModel() { setEqModel(nullptr); }
    bool knobIsVisible(int index) const;
    void setCurrentKnobAtPos(int n, double x);
    void onEqBandChanged(int band, Nestra::DeviceSV*) { redoKnob(band); }
    void setHorizontalDivisions(int divisions);

signals:
    void curBandChanged(int index);
    void curNormQChanged();
    void eqModelChanged();
    void numActiveKnobsChanged();
    void isBypassedChanged();
    void curInternalFreqChanged();
    void curInternalGainChanged();
    void curInternalFilterTypeChanged();
    void visibleRatioChanged();
    void curveColorChanged();
    void darkerColorChanged();
    void curNormGainChanged(float val);
    void curNormFreqChanged(float val);
    void curBandBypassedChanged(float val);
    void compositeColorChanged();
    void groupModelChanged();

protected:
    QSGNode* drawTree(QSGNode* oldNode) override;

private:
    // The model in use: the bound one, or the own one (made on first use); null when the
    // bound one is gone.
    EqModel* model() const;
    bool isMixerBlock() const;
    int selected() const;
    int knobCount() const { return int(m_knobs.size()); }
    QQuickItem* knob(int band) const;
    void setYAxisForRIVO();
    void setYAxisForAmp();
    void makeKnobs(int count);
    void placeKnob(int band);
    void placeKnobs(bool makeThem);
    void setKnobsVisOff();
    void selectDefaultBand();
    void refreshCurrent(bool freq, bool gain, bool q, bool type);
    void hideAndLevel(int band);
    bool modelBypassed() const;
    void drawHump(QSGNode* root, int entry, const QColor& color) const;
    void drawOutline(QSGNode* root, int entry, const QColor& color) const;

    QPointer<EqModel> m_eqModel;
    mutable std::unique_ptr<EqModel> m_internalModel;
    bool m_boundInternal = true;
    QPointer<GroupModel> m_groupModel;
    QList<QPointer<QQuickItem>> m_knobs;
    bool m_isButton = false;
    int m_horizontalDivisions = 0;
    QColor m_curveColor;
    QColor m_darkerColor;
    QColor m_compCurveColor;
    std::vector<Column> m_columns;
    bool m_isBypassed = false;
    double m_curInternalFreq = 0.0;
    double m_curInternalGain = 0.0;
    double m_curInternalFilterType = 0.0;
    bool m_simpleComposite = false;
    double m_visibleRatio = 1.0;
};

} // namespace Nestra
