/*
 * Draws an equaliser's response curves in the scene graph and lets the user shape them with
 * draggable knobs, one per band. The equaliser model holds the truth: a drag is converted from
 * pixels to normalised values and written to it, and the model's signals bring knobs, displayed
 * values and curves up to date. Whether a knob is visible also decides whether its band is drawn
 * and counted in the sum, so the order of hiding, placing and selecting matters throughout. An
 * unbound graph works on a model of its own.
 */
#include "View/loudspeakers/PEQGraph.h"

#include "Model/ApplicationContext.h"
#include "Model/loudspeakers/GroupModel.h"
#include "Model/parameters/DeviceSV.h"
#include "Model/parameters/EqModel.h"
#include "QmlItemFactory.h"

#include <QEvent>
#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>

#include <algorithm>
#include <cmath>

namespace Nestra {

namespace {

constexpr double KnobMoveStep = 0.001; // smaller moves of a dragged knob change nothing

// What the equaliser's edits tell of the application: the application state the screens that
// hold the graph are given ("appState"); none for a graph outside a QML context.
ApplicationContext* applicationContext(const QObject* graph)
{
    const QQmlContext* context = qmlContext(graph);
    return context ? qobject_cast<ApplicationContext*>(
                         context->contextProperty(QStringLiteral("appState")).value<QObject*>())
                   : nullptr;
}

// Connects a signal that the knob component declares to a method of the graph.
void connectKnob(QQuickItem* knob, const char* signal, PEQGraph* graph, const char* method)
{
    // The knob's signals are declared in QML and are known only at run time, so they are looked up
    // by signature. Unless both signatures match, no connection is made and no error is raised.
    const int signalIndex = knob->metaObject()->indexOfSignal(signal);
    const int methodIndex = graph->metaObject()->indexOfMethod(method);
    if (signalIndex >= 0 && methodIndex >= 0) {
        QObject::connect(knob, knob->metaObject()->method(signalIndex), graph,
                         graph->metaObject()->method(methodIndex));
    }
}

QSGGeometryNode* colouredNode(QSGGeometry* geometry, const QColor& color)
{
    auto* material = new QSGFlatColorMaterial;
    material->setColor(color);
    // Without the blending flag the colour's alpha would have no effect and the translucent fills
    // would be opaque.
    material->setFlag(QSGMaterial::Blending);
    auto* node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setMaterial(material);
    // Geometry, material and node all go with the parent node, so nobody else may delete them.
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial | QSGNode::OwnedByParent);
    return node;
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

} // namespace

PEQGraph::PEQGraph(QQuickItem* parent)
    : Graph(parent)
{
    m_x.logScale = 1;
    m_x.min = 20.0f;
    m_x.max = 20000.0f;
    m_x.minor = {20,  30,  40,  50,   60,   70,   80,   90,   100,  200,  300,  400,  500,   600,
                 700, 800, 900, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 20000};
    setYAxisForAmp();
    setShowAxes(true);
    // Knobs stand at pixel positions worked out from the item's size, so each change of size has
    // to place them again.
    connect(this, &QQuickItem::widthChanged, this, &PEQGraph::repostionKnobsForModel);
    connect(this, &QQuickItem::heightChanged, this, &PEQGraph::repostionKnobsForModel);
}

PEQGraph::~PEQGraph() = default;

EqModel* PEQGraph::eqModel() const
{
    return m_boundInternal ? nullptr : m_eqModel.data();
}

GroupModel* PEQGraph::groupModel() const
{
    return m_groupModel;
}

EqModel* PEQGraph::model() const
{
    if (!m_boundInternal) {
        // Null once a bound model has been destroyed, which is why the callers test the result
        // before using it.
        return m_eqModel.data();
    }
    // Most graphs are bound before they first draw; the own model is only made for one that
    // draws unbound.
    if (!m_internalModel) {
        m_internalModel = std::make_unique<EqModel>();
    }
    return m_internalModel.get();
}

bool PEQGraph::isMixerBlock() const
{
    const EqModel* eq = model();
    return eq && eq->eqBlock() == EqModel::MixerBlock;
}

int PEQGraph::selected() const
{
    const EqModel* eq = model();
    return eq ? eq->selectedBand() : -1;
}

QQuickItem* PEQGraph::knob(int band) const
{
    // Takes any number, including the -1 of no selection, and gives null for it. An entry may also
    // be null when its item has been deleted.
    return band >= 0 && band < knobCount() ? m_knobs[band].data() : nullptr;
}

void PEQGraph::setYAxisForRIVO()
{
    m_y.minor.clear();
    m_y.logScale = 0;
    m_y.min = -20.0f;
    m_y.max = 20.0f;
    m_y.minor = {-20, -10, 0, 10, 20};
}

void PEQGraph::setYAxisForAmp()
{
    m_y.minor.clear();
    m_y.logScale = 0;
    m_y.min = -24.0f;
    m_y.max = 24.0f;
    // Lines every 6 from -24 to 24, nine in all, with 0 in the middle.
    for (int db = -24; db <= 24; db += 6) {
        m_y.minor.append(float(db));
    }
}

int PEQGraph::curBand() const
{
    return selected();
}

double PEQGraph::curNormGain() const
{
    return bandGain(selected());
}

double PEQGraph::curNormFreq() const
{
    return bandFreq(selected());
}

double PEQGraph::curNormQ() const
{
    return bandQ(selected());
}

QString PEQGraph::curQString() const
{
    const EqModel* eq = model();
    return eq ? eq->curQString() : QString();
}

double PEQGraph::bandGain(int n) const
{
    const EqModel* eq = model();
    return eq ? eq->getBandGain(n) : 0.0;
}

double PEQGraph::bandFreq(int n) const
{
    const EqModel* eq = model();
    return eq ? eq->getBandFreq(n) : 0.0;
}

double PEQGraph::bandQ(int n) const
{
    const EqModel* eq = model();
    return eq ? eq->getBandQ(n) : 0.0;
}

void PEQGraph::setCurInternalGain(double value)
{
    // These three setters keep a copy for the screens and announce it; they do not write to the
    // model. refreshCurrent fills them from the selected band.
    m_curInternalGain = value;
    emit curInternalGainChanged();
}

void PEQGraph::setCurInternalFreq(double value)
{
    m_curInternalFreq = value;
    emit curInternalFreqChanged();
}

void PEQGraph::setCurInternalFilterType(double value)
{
    m_curInternalFilterType = value;
    emit curInternalFilterTypeChanged();
}

int PEQGraph::numActiveKnobs() const
{
    return int(std::count_if(m_knobs.begin(), m_knobs.end(),
                             [](const QPointer<QQuickItem>& knob) { return knob && knob->isVisible(); }));
}

bool PEQGraph::knobIsVisible(int index) const
{
    const QQuickItem* item = knob(index);
    return item && item->isVisible();
}

void PEQGraph::setIsBypassed(bool value)
{
    // Takes over the state for display and hands it to the knobs. The model's own bypass variable
    // is changed only in bypassAll.
    m_isBypassed = value;
    emit isBypassedChanged();
    for (QQuickItem* item : m_knobs) {
        if (item) {
            item->setProperty("isBypassed", value);
        }
    }
    update();
}

void PEQGraph::setSimpleComposite(bool value)
{
    m_simpleComposite = value;
    // Hides the knobs when the composite view is turned on. Turning it off shows none by itself;
    // they come back when they are next placed or selected.
    if (value) {
        setKnobsVisOff();
    }
}

void PEQGraph::setVisibleRatio(double value)
{
    if (value != m_visibleRatio) {
        m_visibleRatio = value;
        // The knobs follow through the connections makeKnobs set up, so the value is not handed to
        // them here.
        emit visibleRatioChanged();
    }
}

void PEQGraph::setKnobsVisOff()
{
    for (QQuickItem* item : m_knobs) {
        if (item) {
            item->setVisible(false);
        }
    }
}

bool PEQGraph::modelBypassed() const
{
    const EqModel* eq = model();
    return eq && eq->bypassSV().value() != 0.0;
}

void PEQGraph::setEqModel(EqModel* eq)
{
    // The same model again, or none for one that is gone: nothing to do.
    if (!m_boundInternal && (m_eqModel ? m_eqModel == eq : !eq)) {
        return;
    }
    // placeKnobs shows knobs but does not hide them, so those left from the old model have to go
    // first; otherwise they would count as bands of the new one and could be picked as the
    // default.
    setKnobsVisOff();
    if (eq && eq->eqBlock() == EqModel::MixerBlock) {
        setYAxisForRIVO();
    } else {
        setYAxisForAmp();
    }
    if (!m_boundInternal && m_eqModel) {
        // Without this the old model would go on moving the knobs of the new one.
        m_eqModel->disconnect(this);
    }
    m_eqModel = eq;
    m_boundInternal = eq == nullptr;
    // With no model the graph goes over to its own, which is not connected to any signal.
    if (m_boundInternal) {
        update();
        return;
    }
    // Drops connections that may still be there, so that each signal arrives once.
    eq->disconnect(this);
    // A button shows only the curve, so a changed parameter calls for a repaint and not for an
    // update of knobs and values.
    if (m_isButton) {
        connect(eq, &EqModel::eqParameterChanged, this, [this] { update(); });
    } else {
        connect(eq, &EqModel::eqParameterChanged, this, &PEQGraph::updateKnobsAndParameters);
    }
    connect(eq, &EqModel::eqGroupEnableChanged, this, &PEQGraph::modelHasReportedGroupBypassedChange);
    connect(eq, &EqModel::devEqFreqChanged, this, &PEQGraph::modelHasReportedFreqChange);
    connect(eq, &EqModel::devEqGainChanged, this, &PEQGraph::modelHasReportedGainChange);
    connect(eq, &EqModel::devEqQChanged, this, &PEQGraph::modelHasReportedQChange);
    connect(eq, &EqModel::bandSlopeChanged, this, &PEQGraph::redoKnob);
    connect(eq, &EqModel::eqBandChanged, this, &PEQGraph::onEqBandChanged);
    connect(eq, &EqModel::bypassedChanged, this, &PEQGraph::modelHasReportedEqBypassedChange);
    connect(eq, &EqModel::selectedBandChanged, this, &PEQGraph::updateKnobsAndParameters);
    connect(eq, &EqModel::flattenAll, this, &PEQGraph::flattenAll);
    if (!m_columns.empty()) {
        // Called with the unchanged number for its side effects: the columns are emptied, and a
        // mixer block's model computes its coefficients for this number of divisions.
        setHorizontalDivisions(m_horizontalDivisions);
    }
    // The knobs must be made and shown before selectDefaultBand, which looks for a visible one.
    setKnobsForModel();
    emit eqModelChanged();
    selectDefaultBand();
    if (m_isButton) {
        update();
    } else {
        updateKnobsAndParameters();
    }
}

int PEQGraph::defaultBand() const
{
    const EqModel* eq = model();
    if (!eq || m_simpleComposite) {
        return -1;
    }
    // The lowest band with a visible knob, or -1 when there is none; a composite view has no
    // selection at all.
    for (int b = 0; b < eq->numKnobs(); ++b) {
        if (knobIsVisible(b)) {
            return b;
        }
    }
    return -1;
}

void PEQGraph::selectDefaultBand()
{
    const int band = defaultBand();
    if (band != selected()) {
        setCurBand(band);
    }
}

void PEQGraph::setHorizontalDivisions(int divisions)
{
    // The screens set it from the item's width; every column costs two vertices per curve.
    divisions = std::clamp(divisions, 0, MaxHorizontalDivisions);
    if (divisions != m_horizontalDivisions) {
        m_horizontalDivisions = divisions;
        emit horizontalDivisionsChanged();
    }
    EqModel* eq = model();
    if (!eq) {
        return;
    }
    // One column more than divisions, because both ends count: 100 divisions give 101 columns.
    // This runs even when the number is the same, since setEqModel relies on it to start afresh.
    m_columns.assign(size_t(std::max(divisions, 0)) + 1, Column{});
    if (eq->eqBlock() == EqModel::MixerBlock) {
        eq->computeRivoCoeff(divisions);
    }
}

void PEQGraph::makeKnobs(int count)
{
    for (QQuickItem* old : m_knobs) {
        if (old) {
            // Disconnected before it is hidden, so that the change of visibility asks for no
            // repaint. deleteLater leaves the deletion to the event loop, so a handler still
            // running on the old knob ends on a live object.
            old->disconnect(this);
            disconnect(this, nullptr, old, nullptr);
            old->setVisible(false);
            old->deleteLater();
        }
    }
    m_knobs.clear();
    // The knobs come from the engine of the screen the graph is part of.
    QQmlEngine* engine = qmlEngine(this);
    for (int i = 0; i < count; ++i) {
        QQuickItem* item = QmlItemFactory::create(engine, QLatin1String(KnobComponent), this);
        if (!item) {
            // Without the component there is nothing to drag; the curves are still drawn.
            continue;
        }
        item->setParentItem(this);
        item->setProperty("index", i);
        item->setProperty("visibleIndex", true);
        item->setX(0);
        item->setY(0);
        item->setProperty("isCurrent", false);
        // Starts hidden; placeKnobs decides from the band's gain whether it shows.
        item->setVisible(false);
        item->setZ(100);
        item->setProperty("visibleRatio", m_visibleRatio);
        // The item is the context of the connection, so the connection ends with it and the
        // captured pointer is not used afterwards.
        connect(this, &PEQGraph::visibleRatioChanged, item,
                [this, item] { item->setProperty("visibleRatio", m_visibleRatio); });
        appendKnob(item);
    }
}

void PEQGraph::appendKnob(QQuickItem* item)
{
    if (!item) {
        return;
    }
    m_knobs.append(item);
    connectKnob(item, "knobmove(int,double,double)", this, "setInternalParamsFromKnobPos(int,double,double)");
    connectKnob(item, "knobSelect(int)", this, "setCurrentKnob(int)");
    // Visibility decides which bands are drawn, so every change of it needs a repaint.
    connect(item, &QQuickItem::visibleChanged, this, [this] { update(); });
}

void PEQGraph::placeKnob(int band)
{
    if (QQuickItem* item = knob(band)) {
        // Frequency gives the horizontal and gain the vertical position, both read from the model,
        // so a knob shows what the model accepted.
        item->setX(normValToScreenX(bandFreq(band)));
        item->setY(normValToScreenY(bandGain(band)));
    }
}

void PEQGraph::placeKnobs(bool makeThem)
{
    EqModel* eq = model();
    if (!eq) {
        return;
    }
    // Only a different number of bands needs new knobs; a model of the same size takes over the
    // existing ones.
    if (makeThem && knobCount() != eq->numKnobs()) {
        makeKnobs(eq->numKnobs());
    }
    // Placing knobs is no change of the system.
    ApplicationContext* state = applicationContext(this);
    const bool dirty = state && state->modelDirty();
    for (int b = 0; b < eq->numKnobs(); ++b) {
        placeKnob(b);
        QQuickItem* item = knob(b);
        // A gain of 0.5 is the middle of the normalised range, -24 + 0.5 * 48 = 0 on the
        // amplifier's axis, so flat bands stay without a knob. Knobs are only shown here, not
        // hidden.
        if (item && !item->isVisible() && bandGain(b) != 0.5 && !m_simpleComposite) {
            item->setVisible(true);
            item->update();
        }
    }
    if (state) {
        // Puts back the state noted before the loop, so that a system without unsaved changes does
        // not look changed merely because a screen was opened or resized.
        state->makeModelDirty(dirty);
    }
    emit numActiveKnobsChanged();
}

void PEQGraph::setKnobsForModel()
{
    placeKnobs(true);
}

void PEQGraph::repostionKnobsForModel()
{
    placeKnobs(false);
}

void PEQGraph::redoKnob(int band)
{
    QQuickItem* item = knob(band);
    if (!item) {
        return;
    }
    placeKnob(band);
    bool shown;
    // The selected band keeps its knob even when it is flat, or the knob would vanish under the
    // pointer as it is dragged through the middle. Any other band is hidden at 0.5 or 0, and shown
    // at 0.6, say.
    if (band == selected()) {
        shown = !m_simpleComposite;
    } else {
        const double gain = bandGain(band);
        shown = gain != 0.5 && gain != 0.0 && !m_simpleComposite;
    }
    item->setVisible(shown);
    update();
}

void PEQGraph::setCurBand(int band)
{
    EqModel* eq = model();
    if (!eq || band == eq->selectedBand()) {
        return;
    }
    eq->setSelectedBand(band);
    // Called directly because the graph's own model has no signal connected that would do it. The
    // model is changed first, so the handlers of the signals below already read the new band.
    updateKnobsAndParameters();
    emit numActiveKnobsChanged();
    emit curBandChanged(band);
}

void PEQGraph::refreshCurrent(bool freq, bool gain, bool q, bool type)
{
    EqModel* eq = model();
    // The flags pick which of the selected band's values are fetched from the model, so that a
    // report of one parameter does not announce the others.
    const int s = selected();
    if (!eq) {
        return;
    }
    if (freq) {
        setCurInternalFreq(eq->getBandFreq(s));
    }
    if (gain) {
        setCurInternalGain(eq->getBandGain(s));
    }
    if (q) {
        // Written back unchanged, so that the Q text follows.
        eq->setBandQ(s, eq->getBandQ(s), false);
        update();
        emit curNormQChanged();
    }
    if (type) {
        setCurInternalFilterType(eq->getBandFilterType(s));
    }
}

void PEQGraph::updateKnobsAndParameters()
{
    // All knobs lose the mark before one gets it, so at most one is current. With no band selected
    // none is, and the displayed values stay as they were.
    for (QQuickItem* item : m_knobs) {
        if (item) {
            item->setProperty("isCurrent", false);
            if (m_simpleComposite) {
                item->setVisible(false);
            }
        }
    }
    const int s = selected();
    if (QQuickItem* item = knob(s)) {
        item->setProperty("isCurrent", true);
        if (!m_simpleComposite) {
            // Selecting a band shows its knob even when the band is flat, so that there is
            // something to drag.
            item->setVisible(true);
        }
        refreshCurrent(true, true, true, true);
    }
    update();
}

void PEQGraph::setCurrentKnobAtPos(int n, double x)
{
    EqModel* eq = model();
    if (!eq) {
        return;
    }
    const QRectF r = boundingRect();
    // Selected first: the model moves a flat band it selects to the band's home, and the band
    // belongs where the user pressed.
    setCurBand(n);
    // A press outside the item is pulled to its nearest edge. placeKnob then uses the frequency
    // the model holds, which need not be the one asked for.
    eq->setBandFreq(n, screenToNormValX(float(std::clamp(x, r.left(), r.right()))), false);
    placeKnob(n);
}

QQuickItem* PEQGraph::addKnobAtPos(double x, double y)
{
    EqModel* eq = model();
    // Only a press within 1.5 axis units of the zero line adds a knob. Where 10 pixels make one
    // unit, that is 15 pixels above or below the line.
    if (!eq || std::abs(screenToGraphY(float(y))) > 1.5f) {
        return nullptr;
    }
    for (int b = 0; b < eq->numKnobs(); ++b) {
        QQuickItem* item = knob(b);
        // A hidden knob stands for a free band, and the lowest one is taken. When all are visible
        // the loop runs out and the caller gets null.
        if (item && !item->isVisible()) {
            item->setX(x);
            item->setY(graphToScreenY(0));
            setCurrentKnobAtPos(b, x);
            emit numActiveKnobsChanged();
            return item;
        }
    }
    return nullptr;
}

// Turns a dragged knob's proposed position into band values. n is only tested for being negative:
// the edit goes to the selected band, so a knob has to be selected before its moves arrive.
void PEQGraph::setInternalParamsFromKnobPos(int n, double x, double y)
{
    EqModel* eq = model();
    if (n < 0 || !eq) {
        return;
    }
    const int s = selected();
    const QRectF r = boundingRect();
    const bool mixer = isMixerBlock();
    const bool deEsser = mixer && s == 5;
    const bool highPass = mixer && s == EqModel::MixerHighPassBand;
    // The de-esser's knob is held in the lower half of the graph, the others between top and
    // bottom.
    y = std::clamp(y, deEsser ? r.top() + r.height() / 2 : r.top(), r.bottom());
    double right = r.right();
    double left = r.left();
    if (highPass) {
        // The high-pass knob slides along the middle line only: its height is fixed at 0.5 and its
        // range ends at 1 kHz.
        right = r.width() * eq->norm1kHz();
        y = normValToScreenY(0.5);
    } else if (deEsser) {
        // Both limits are shares of the item's width, so the knob stays between 2 kHz and 15 kHz
        // at any size.
        left = r.width() * eq->norm2kHz();
        right = r.width() * eq->norm15kHz();
    }
    x = std::clamp(x, left, right);
    const double nx = screenToNormValX(float(x));
    double ny = screenToNormValY(float(y));
    if (deEsser) {
        // The lower half gives heights from 0 to 0.5, doubled to make the full range of the
        // threshold: 0.25 becomes 0.5.
        ny *= 2.0;
        eq->setDSThreshold(ny, false);
        // The position is normalised over the whole axis, while the de-esser has a frequency scale
        // of its own, so it is converted first.
        eq->setDSFreq(EqModel::dsNormFreqFromNormFreq(nx), false);
        update();
        return;
    }
    bool changed = false;
    // Frequency and gain are tested apart, so a level drag does not write the gain. A move from
    // 0.5000 to 0.5005 is below the step and is dropped.
    if (std::abs(nx - eq->getBandFreq(s)) > KnobMoveStep) {
        eq->setBandFreq(s, nx, false);
        changed = true;
    }
    if (std::abs(ny - eq->getBandGain(s)) > KnobMoveStep) {
        eq->setBandGain(s, ny, false);
        changed = true;
    }
    if (changed) {
        // Knobs do not move themselves: the knob goes where the band now is, which is short of
        // the proposal where a value stops at its state variable's limit.
        placeKnob(s);
        update();
    }
}

void PEQGraph::setCurNormFreq(double f)
{
    EqModel* eq = model();
    const int s = selected();
    QQuickItem* item = knob(s);
    // Needs a knob for the selected band; without a selection the call does nothing. Tiny
    // differences are dropped, which also stops a control that is bound both ways from echoing the
    // value.
    if (!eq || !item || std::abs(f - eq->getBandFreq(s)) < KnobMoveStep) {
        return;
    }
    item->setX(normValToScreenX(f));
    eq->setBandFreq(s, f, false);
    update();
}

void PEQGraph::setCurNormGain(double g)
{
    EqModel* eq = model();
    const int s = selected();
    QQuickItem* item = knob(s);
    if (!eq || !item || std::abs(g - eq->getBandGain(s)) < KnobMoveStep) {
        return;
    }
    // The reverse of the doubling in setInternalParamsFromKnobPos: a threshold of 0.8 stands at
    // 0.4, in the lower half.
    item->setY(normValToScreenY(isMixerBlock() && s == 5 ? g / 2 : g));
    eq->setBandGain(s, g, false);
    update();
}

void PEQGraph::setCurNormQ(float q)
{
    EqModel* eq = model();
    if (!eq) {
        return;
    }
    // Q has no place on the graph, so no knob moves; only the curve and the displayed value
    // change.
    eq->setBandQ(selected(), q, false);
    update();
    emit curNormQChanged();
}

void PEQGraph::setFilterType(double val)
{
    EqModel* eq = model();
    const int s = selected();
    // The range test keeps out the -1 of no selection.
    if (eq && s >= 0 && s < eq->numKnobs()) {
        eq->setBandFilterType(s, val);
        update();
    }
}

void PEQGraph::onGainChanged(int n, float amount)
{
    if (EqModel* eq = model()) {
        // Writes the given band, selected or not, and does not touch the knob here. The Q and
        // frequency versions below work alike.
        eq->setBandGain(n, amount, false);
        update();
    }
}

void PEQGraph::onQChanged(int n, float amount)
{
    if (EqModel* eq = model()) {
        eq->setBandQ(n, amount, false);
        update();
    }
}

void PEQGraph::onFreqChanged(int n, float amount)
{
    if (EqModel* eq = model()) {
        eq->setBandFreq(n, amount, false);
        update();
    }
}

void PEQGraph::modelHasReportedFreqChange(int band)
{
    // The displayed values belong to the selected band, so only a report about that one refreshes
    // them; the knob is redone for any band. The gain and Q reports follow the same pattern.
    if (band == selected()) {
        refreshCurrent(true, false, false, false);
    }
    redoKnob(band);
}

void PEQGraph::modelHasReportedGainChange(int band)
{
    if (band == selected()) {
        refreshCurrent(false, true, false, false);
    }
    redoKnob(band);
}

void PEQGraph::modelHasReportedQChange(int band)
{
    if (band == selected()) {
        refreshCurrent(false, false, true, false);
    }
    redoKnob(band);
}

void PEQGraph::modelHasReportedFilterTypeChange(int band)
{
    if (band == selected()) {
        refreshCurrent(false, false, false, true);
    }
    redoKnob(band);
}

void PEQGraph::modelHasReportedEqBypassedChange()
{
    // The state is read from the bypass variable again, so that both bypass reports lead to the
    // same result.
    setIsBypassed(modelBypassed());
}

void PEQGraph::modelHasReportedGroupBypassedChange()
{
    setIsBypassed(modelBypassed());
}

void PEQGraph::hideAndLevel(int band)
{
    if (QQuickItem* item = knob(band)) {
        item->setVisible(false);
        // Left on the zero line, so that the knob starts level when it is shown again.
        item->setY(graphToScreenY(0));
    }
}

void PEQGraph::flattenBand(int index)
{
    EqModel* eq = model();
    if (index < 0 || !eq) {
        return;
    }
    // A band that already has its default values is not written again.
    if (!eq->isBandDefault(index)) {
        eq->resetBandToDefault(index);
    }
    // Hidden before defaultBand looks for a visible knob, or the band just flattened could be
    // chosen again.
    hideAndLevel(index);
    if (index == selected()) {
        // May be -1 when this was the last visible knob; then nothing is selected.
        const int candidate = defaultBand();
        if (candidate != selected()) {
            setCurBand(candidate);
        }
        emit curBandChanged(candidate);
    }
    update();
}

void PEQGraph::flattenCurBand()
{
    flattenBand(selected());
    emit numActiveKnobsChanged();
    update();
}

void PEQGraph::flattenAll()
{
    EqModel* eq = model();
    if (!eq) {
        return;
    }
    // Every band is reset and hidden before the selection is dropped, so handlers that count the
    // active knobs find none left over.
    for (int b = 0; b < eq->numKnobs(); ++b) {
        eq->resetBandToDefault(b);
        hideAndLevel(b);
    }
    if (selected() != -1) {
        eq->setSelectedBand(-1);
        updateKnobsAndParameters();
        emit numActiveKnobsChanged();
        emit curBandChanged(-1);
    }
    emit numActiveKnobsChanged();
    update();
}

void PEQGraph::bypassAll(bool bypass)
{
    if (EqModel* eq = model()) {
        // Only the state variable is written; the graph's own bypass state follows when the model
        // reports the change.
        eq->bypassSV().setValue(bypass ? 1.0 : 0.0);
    }
    update();
}

void PEQGraph::setGroupModel(GroupModel* group)
{
    if (group == m_groupModel) {
        return;
    }
    // Hidden first for the same reason as in setEqModel: placing the knobs only adds visible ones.
    setKnobsVisOff();
    if (m_groupModel) {
        disconnect(m_groupModel, &QObject::destroyed, this, &PEQGraph::deletingGroupModel);
    }
    m_groupModel = group;
    if (group) {
        connect(group, &QObject::destroyed, this, &PEQGraph::deletingGroupModel);
    }
    setKnobsForModel();
    selectDefaultBand();
    update();
}

bool PEQGraph::eventFilter(QObject*, QEvent* event)
{
    // Returning true swallows the event: the watched objects do not get to see their dynamic
    // property changes, while all other events pass.
    return event->type() == QEvent::DynamicPropertyChange;
}

// Fills the curve values for one drawing and returns false when there is nothing to draw. With n
// bands, entries 0 to n - 1 of a column hold the bands, n the model's overall gain and n + 1 the
// sum of the shown bands; five bands thus use entries 0 to 6.
bool PEQGraph::computeColumns()
{
    EqModel* eq = model();
    const int d = m_horizontalDivisions;
    const int k = knobCount();
    if (d <= 0 || m_columns.empty() || !eq || k == 0) {
        return false;
    }
    // Nothing to draw while every band within the knob count is all zero.
    bool differs = false;
    for (int i = 0; i < k && !differs; ++i) {
        differs = float(eq->getBandGain(i)) != 0.0f || float(eq->getBandFreq(i)) != 0.0f ||
                  float(eq->getBandQ(i)) != 0.0f || eq->getBandFilterType(i) != 0.0;
    }
    if (!differs) {
        return false;
    }
    // A mixer block has five bands with a curve; the de-esser, band 5, is left out. drawTree works
    // out the same n and must agree, as it finds the sum by it.
    const int n = std::min(isMixerBlock() ? 5 : eq->numKnobs(), int(EqModel::MaxResponseBands));
    for (int b = 0; b < n; ++b) {
        eq->computeCoefficients(b);
    }
    const int columns = std::min(d + 1, int(m_columns.size()));
    for (int c = 0; c < columns; ++c) {
        Column& column = m_columns[size_t(c)];
        // bandLog takes no column, so computeGain has to come first for this column. The factor 20
        // brings the model's values to axis units: 0.3 becomes 6.
        column[size_t(n)] = 20.0f * eq->computeGain(c, d);
        for (int b = 0; b < n; ++b) {
            // Cut off at the bottom of the axis, so that a deep notch does not run out of the
            // graph.
            column[size_t(b)] = std::max(20.0f * eq->bandLog(b), m_y.min);
        }
    }
    const bool bypassed = modelBypassed();
    // The last column gets no sum; drawOutline stops one column earlier and does not read it.
    for (int c = 0; c < columns - 1; ++c) {
        Column& column = m_columns[size_t(c)];
        float sum = 0.0f;
        // Under bypass the sum stays 0, which draws a flat line.
        if (!bypassed) {
            for (int b = 0; b < n; ++b) {
                // Hidden bands do not count, except in the composite view, where all knobs are
                // hidden and every band has to.
                if (m_simpleComposite || knobIsVisible(b)) {
                    sum += column[size_t(b)];
                }
            }
        }
        // Two bands of 15 and 12 add up to 27 and are drawn at 24 on the amplifier's axis.
        column[size_t(n) + 1] = std::clamp(sum, m_y.min, m_y.max);
    }
    return true;
}

void PEQGraph::drawHump(QSGNode* root, int entry, const QColor& color) const
{
    const int d = m_horizontalDivisions;
    const float x0 = graphToScreenX(20.0f);
    const float x1 = graphToScreenX(20000.0f);
    const float zero = graphToScreenY(0.0f);
    auto* hump = new QSGNode;
    hump->setFlag(QSGNode::OwnedByParent);

    // Each column gives a pair of points, one on the zero line and one on the curve, and the strip
    // fills the area between: 100 divisions make 202 points.
    auto* fill = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 2 * (d + 1));
    fill->setDrawingMode(QSGGeometry::DrawTriangleStrip);
    QSGGeometry::Point2D* points = fill->vertexDataAsPoint2D();
    for (int c = 0; c <= d; ++c) {
        const float x = x0 + (x1 - x0) * float(c) / float(d);
        points[2 * c].set(x, zero);
        points[2 * c + 1].set(x, graphToScreenY(m_columns[size_t(c)][size_t(entry)]));
    }
    hump->appendChildNode(colouredNode(fill, withAlpha(color, 90)));
    // Added after the fill, so that the line lies on top of it.
    drawOutline(hump, entry, color);
    root->appendChildNode(hump);
}

void PEQGraph::drawOutline(QSGNode* root, int entry, const QColor& color) const
{
    const int d = m_horizontalDivisions;
    const float x0 = graphToScreenX(20.0f);
    const float x1 = graphToScreenX(20000.0f);
    // One point per division, without the last column: with 100 divisions the line ends at 99
    // hundredths of the width.
    auto* line = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), d);
    line->setDrawingMode(QSGGeometry::DrawLineStrip);
    line->setLineWidth(2);
    QSGGeometry::Point2D* points = line->vertexDataAsPoint2D();
    for (int c = 0; c < d; ++c) {
        points[c].set(x0 + (x1 - x0) * float(c) / float(d),
                      graphToScreenY(m_columns[size_t(c)][size_t(entry)]));
    }
    root->appendChildNode(colouredNode(line, color));
}

QSGNode* PEQGraph::drawTree(QSGNode* oldNode)
{
    QSGNode* root = drawAxes(oldNode);
    // Without values only the axes are shown.
    if (!computeColumns()) {
        return root;
    }
    EqModel* eq = model();
    const int n = std::min(isMixerBlock() ? 5 : eq->numKnobs(), int(EqModel::MaxResponseBands));
    const int s = selected();
    if (!m_simpleComposite) {
        for (int b = 0; b < n; ++b) {
            // The selected band is left for last, so that its hump lies over the others.
            if (b != s && knobIsVisible(b)) {
                drawHump(root, b, m_darkerColor);
            }
        }
        if (s >= 0 && s < n && knobIsVisible(s)) {
            drawHump(root, s, m_curveColor);
        }
    }
    m_compCurveColor.setAlpha(150);
    // Entry n + 1 is the clamped sum that computeColumns stored.
    drawOutline(root, n + 1, m_compCurveColor);
    const QRectF r = boundingRect();
    // Both axes run equally far up and down, so half the height is the zero line.
    appendRect(root, QRectF(r.left(), r.height() / 2, r.width(), 1), withAlpha(QColor("#33B5E5"), 150));
    return root;
}

} // namespace Nestra
