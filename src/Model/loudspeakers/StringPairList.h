#pragma once

#include <QObject>

namespace Nestra {

// A list of text pairs for the screens.
class StringPairList : public QObject
{
    Q_OBJECT

public:
    explicit StringPairList(QObject* parent = nullptr);
};

} // namespace Nestra
