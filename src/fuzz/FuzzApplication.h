#pragma once

namespace NestraFuzz {

// The set-up of the object layer's fuzz targets: an application object for the models' objects
// and timers, settings in the test locations, and a silent log (the fuzzer provokes millions
// of damaged-file messages).
void startApplication(int* argc, char*** argv);

} // namespace NestraFuzz
