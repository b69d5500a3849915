#pragma once

class QSettings;

namespace Nestra {

// Writes the store's pending changes and makes its file readable and writable by the user
// alone: the stores that keep Wi-Fi pass phrases are no business of other accounts.
void makeSettingsFilePrivate(QSettings& settings);

} // namespace Nestra
