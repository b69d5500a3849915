#pragma once

namespace Nestra {

// Registers the object layer's types and meta-types with the QML engine, in the order the
// scene's modules expect: "DvControls" 1.0 and one single-type module per class that
// stands alone.
void registerQmlTypes();

} // namespace Nestra
