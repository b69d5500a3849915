#include "ostrel3/services/ExecuteAlias.h"

namespace Ostrel3 {

namespace {

constexpr const char* noParameters[] = {nullptr};

} // namespace

ExecuteAlias::ExecuteAlias()
    : VarArgsMessage(noParameters)
{}

} // namespace Ostrel3
