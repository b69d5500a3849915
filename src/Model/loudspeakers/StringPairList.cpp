#include "Model/loudspeakers/StringPairList.h"

namespace Nestra {

StringPairList::StringPairList(QObject* parent)
    : QObject(parent)
{}

} // namespace Nestra
