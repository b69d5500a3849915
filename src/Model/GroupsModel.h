#pragma once

#include <QObject>

namespace Nestra {

// The mixer's channel groups.
class GroupsModel : public QObject
{
    Q_OBJECT

public:
    explicit GroupsModel(QObject* parent = nullptr);
};

} // namespace Nestra
