#pragma once

#include "Model/CompressorModel.h"
#include "Model/EqModel.h"

#include <QObject>

namespace Nestra {

// The base model of a mixer strip.
class ChModel : public QObject
{
    Q_OBJECT
    // The strip's own compressor and equaliser models, children of the strip.
    Q_PROPERTY(Nestra::CompressorModel* dynModel READ dynModel CONSTANT)
    Q_PROPERTY(Nestra::EqModel* eqModel READ eqModel CONSTANT)

public:
    explicit ChModel(QObject* parent = nullptr);

    CompressorModel* dynModel() const { return m_dynModel; }
    EqModel* eqModel() const { return m_eqModel; }

    virtual void setSelected(bool selected);
    bool selected() const { return m_selected; }

private:
    CompressorModel* m_dynModel;
    EqModel* m_eqModel;
    bool m_selected = false;
};

} // namespace Nestra
