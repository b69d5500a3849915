#pragma once

#include <QObject>

namespace Nestra {

// A view group of mixer channels.
class ViewGroupModel : public QObject
{
    Q_OBJECT

public:
    explicit ViewGroupModel(QObject* parent = nullptr);
};

} // namespace Nestra
