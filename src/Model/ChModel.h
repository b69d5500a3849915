#pragma once

#include <QObject>

namespace Nestra {

// The base model of a mixer strip.
class ChModel : public QObject
{
    Q_OBJECT

public:
    explicit ChModel(QObject* parent = nullptr);

    virtual void setSelected(bool selected);
    bool selected() const { return m_selected; }

private:
    bool m_selected = false;
};

} // namespace Nestra
